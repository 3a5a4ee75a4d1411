#pragma once
#include <string>

#include "engine/runtime/Math.h"

namespace game {

// A warp point set by the player.
class WarpSaveData {
public:
    WarpSaveData() = default;
    WarpSaveData(int mapNumber_, engine::Vector2Int setPosition_) : mapNumber(mapNumber_), setPosition(setPosition_) {}

    int mapNumber = 0;
    engine::Vector2Int setPosition{};
    std::string pointName;
    bool isRock = true;
};

}  // namespace game
