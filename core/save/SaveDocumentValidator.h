#pragma once
#include <vector>

#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"

namespace game {

// Brings every index and fixed length that a save document (from this device or
// downloaded) gives back to a safe value, with a log line for each repair.
class SaveDocumentValidator {
public:
    // Row counts of the master tables; a count of -1 is not known yet (tables not
    // loaded) and skips the checks against that table.
    struct TableSizes {
        int drillRows = -1;
        int enchantRows = -1;
        int accessoryRows = -1;
    };
    static constexpr int MAX_ACCE_PRESETS = 10;

    // Structure: slots, the slot in play, the equip slot in hand, the preset in use,
    // empty-slot markers. Returns the number of repairs.
    static int Repair(CommonSaveData& common, std::vector<SaveSlot>& slots);
    // Rows against the loaded tables: drill rows, enchant slots, preset accessories.
    static int RepairRows(std::vector<SaveSlot>& slots, const TableSizes& sizes);
    // Sizes of the loaded tables (all -1 before they are loaded).
    static TableSizes LoadedTableSizes();
};

}  // namespace game
