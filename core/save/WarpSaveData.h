#pragma once
#include <cstdint>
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

    // The record's identity while the game runs, not stored: the warp markers and list
    // rows find their record by it, since adding to the list moves the records and
    // deleting shifts them. A copy keeps it (it is the same point).
    uint64_t handle = NextHandle();

    static uint64_t NextHandle() {
        static uint64_t last = 0;
        return ++last;
    }
};

}  // namespace game
