/*
 * Holds the hero's base values, chosen drills and accessory state, with the defaults of a fresh
 * record.
 */
#pragma once
#include <array>

namespace game {

// The hero record of a slot.
class HeroStatusSaveData {
public:
    static constexpr int STATUS_COUNT = 8;
    static constexpr int EQUIP_SLOT_COUNT = 3;
    static constexpr int ACCESSORY_SLOT_COUNT = 10;

    std::array<int, STATUS_COUNT> kisoStatusList{1, 1, 1, 1, 1, 1, 1, 1};
    int setDrillIndex = 0;  // 0 to 2
    // Holds uniqueId values; 0 stands for no drill, as new drills get a non-zero id.
    std::array<int, EQUIP_SLOT_COUNT> activeDrillUniqueIdList{0, 0, 0};
    std::array<bool, ACCESSORY_SLOT_COUNT> accessoryUnlockList{true, true, false, false, false,
                                                               false, false, false, false, false};
    int currentAccePresetNum = 0;
    int currentHp = 0;

    void ResetKisoStatus();
};

}  // namespace game
