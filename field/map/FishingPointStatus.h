#pragma once
#include <vector>

#include "engine/runtime/Math.h"

namespace game {

// A fishing spot of a map (scene data). fishingPosition.y is a depth in the scene data
// and a row once the map started.
struct FishingPointStatus {
    engine::Vector2Int fishingPosition{};
    int minFishPower = 0;
    std::vector<int> fishList;
    std::vector<int> sozaiList;
};

}  // namespace game
