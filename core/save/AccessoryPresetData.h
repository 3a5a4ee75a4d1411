#pragma once
#include <array>
#include <string>

namespace game {

// A named set of the ten accessory slots: each an accessory row or -1 for empty.
class AccessoryPresetData {
public:
    static constexpr int SLOT_COUNT = 10;

    std::string presetName = "preset name";
    std::array<int, SLOT_COUNT> acceIndexList{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace game
