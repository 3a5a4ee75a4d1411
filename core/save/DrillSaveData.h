#pragma once
#include <array>
#include <string>

namespace game {

// One owned drill. The data fields only: the roll and the computed values are filled by
// the drill workshop's code.
class DrillSaveData {
public:
    static constexpr int STATUS_COUNT = 8;
    static constexpr int ENCHANT_SLOT_COUNT = 5;

    int drillTableNumber = 0;
    std::string drillName;  // Base64 of the UTF-8 nickname; empty shows the row's name
    bool isRock = false;
    int maxDurability = 0;
    float nowDurability = 0.0f;
    int uniqueId = 0;
    int creationIndex = 0;
    int plusAmount = 0;
    bool isNoneDestroy = false;
    int lightAmount = 0;
    int seireLevel = 0;
    int syurikenLevel = 0;
    int expAmount = 0;
    int goldAmount = 0;
    int addVision = 0;
    bool isAddHori8 = false;
    bool isAddHori44 = false;
    std::array<int, STATUS_COUNT> drillKisoStatusList{};
    std::array<int, STATUS_COUNT> calcStatusList{};
    std::array<int, ENCHANT_SLOT_COUNT> enchantNumList{-1, -1, -1, -1, -1};
    bool isSokan = false;
};

}  // namespace game
