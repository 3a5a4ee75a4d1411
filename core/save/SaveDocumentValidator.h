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
    // The settings' ranges (those of the settings screen's sliders): volumes 0 to 10, the
    // long-press time 0.3 s to 3 s (at 0 every long press would fire at once).
    static constexpr int VOLUME_MIN = 0;
    static constexpr int VOLUME_MAX = 10;
    static constexpr float NAGAOSHI_MIN = 0.3f;
    static constexpr float NAGAOSHI_MAX = 3.0f;

    // The account record: a player ID of 12 characters of the ID alphabet (else a new one
    // is made), the volumes and the long-press time clamped to their ranges (a long-press
    // time that is no number: the default), crystal and purchase counts
    // not below 0. Returns the number of repairs.
    static int RepairAccount(CommonSaveData& common);

    // The account record (above), then the structure: at most MAX_SLOTS slots and at
    // least one, the slot in play, the equip slot in hand, the preset in use, empty-slot
    // markers, and counters (money, experience, hit points, amounts) not below 0.
    // Returns the number of repairs.
    static int Repair(CommonSaveData& common, std::vector<SaveSlot>& slots);
    // Rows against the loaded tables: drill rows, enchant slots, preset accessories.
    static int RepairRows(std::vector<SaveSlot>& slots, const TableSizes& sizes);
    // Sizes of the loaded tables (all -1 before they are loaded).
    static TableSizes LoadedTableSizes();
};

}  // namespace game
