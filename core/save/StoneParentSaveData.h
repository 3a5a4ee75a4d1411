#pragma once
#include "engine/runtime/Math.h"

namespace game {

// One stored cell of a field.
class StoneParentSaveData {
public:
    int stoneIndexNum = 0;   // stone row, -1 for none (also on the covered cells of a big stone)
    int aliveStatusInt = 0;  // 0 standing never shown, 1 standing shown, 2 empty, 3 solid
    int colorCount = 0;      // 0 dark, 1 dim, 2 lit; kept only for origin cells holding a stone
    engine::Vector2Int myPos{-1, -1};
    engine::Vector2Int originalPos{-1, -1};  // origin of the stone covering this cell
    int mySize = 0;                          // side of the stone on an origin cell, else 0
    bool isOriginal = false;
    bool isPutObject = false;  // a material block placed by the player
};

}  // namespace game
