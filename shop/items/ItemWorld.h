#pragma once
// What the item kinds read from and hand to the field: the hero's cell, the field's rows,
// the warp markers, the map objects near the hero, the stored boss positions and the
// enchant draw. Defaults reach the real game; tests replace single entries.
#include <functional>
#include <vector>

#include "core/save/WarpSaveData.h"
#include "engine/runtime/Math.h"

namespace game::items {

struct ItemWorld {
    std::function<engine::Vector2Int()> heroCell;
    std::function<int()> fieldRows;               // rows of the stone grid, surface rows included
    std::function<int()> groundHeight;            // surface rows of the map in play
    std::function<engine::Vector2Int()> mapSize;  // [W, H] of the map in play
    std::function<bool()> warpSetEnable;          // no warp marker within 10 units of the hero
    std::function<bool(float)> nearObject;        // a map object closer than this to the hero
    std::function<void(const WarpSaveData&)> showWarpPoint;
    std::function<std::vector<engine::Vector2Int>()> bossPositions;
    // The boss placed at this cell still stands there.
    std::function<bool(engine::Vector2Int)> bossStanding;
    std::function<int(int)> drawEnchant;  // an enchant table row of the rank

    static ItemWorld& Get();
    // Every entry back to the real game's.
    static void Reset();
};

}  // namespace game::items
