#pragma once
// The status menu's scene data (data/scenes/status.json): the twenty artifact rows, the
// gold price of each accessory slot, the allocation and bomb crafting steps and the number of presets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progression/status/ArtifactRules.h"

namespace game {

struct ArtifactRow {
    std::string kokuinName, kokuinName_en;
    std::string hideTitle, hideTitle_en;
    int64_t kisoValue = 1;
    int MaxLevel = 50;
    bool isToggleDisable = false;
};

struct StatusSceneData {
    std::array<ArtifactRow, artifact::COUNT> artifacts{};
    std::array<int, 10> slotPrices{0, 0, 10'000, 30'000, 100'000, 300'000, 1'000'000, 3'000'000, 10'000'000, 30'000'000};
    std::vector<int64_t> furiwakeSteps{1, 10, 100};
    std::vector<int64_t> bombSteps{1, 10, 100};
    int presetCount = 3;

    // Read from the staged data folder once; built-in values when the file is missing or
    // malformed, and per field when one is out of range (logged).
    static const StatusSceneData& Get();
    static StatusSceneData FromJsonText(const std::string& text, const std::string& source);
};

}  // namespace game
