#pragma once
#include "engine/runtime/Math.h"

namespace game {

// The plain part of one live field cell: what a stored field keeps of it. The field
// manager's cells hold this data (or can produce it) and add their objects, hit points
// and table rows.
struct StoneCell {
    int stoneIndexNum = -1;
    int aliveStatusInt = 0;
    int colorCount = 0;
    bool isPutObject = false;
    engine::Vector2Int myPos{-1, -1};
    engine::Vector2Int originalPos{-1, -1};
    int mySize = 0;
    bool isOriginal = false;
    // An origin cell with a stone row carries hit points (a stone status).
    bool hasStoneStatus = false;

    // The live cell's construction: a cell whose position differs from its origin is a
    // covered cell (no size, not an origin, no placed flag); an origin without a row is
    // empty (status 2); an origin with a row gets its hit points.
    static StoneCell Make(engine::Vector2Int myPos, engine::Vector2Int originalPos, int size, int stoneIndexNum,
                          bool isPutObject) {
        StoneCell c;
        c.stoneIndexNum = stoneIndexNum;
        c.myPos = myPos;
        c.originalPos = originalPos;
        if (!(myPos == originalPos)) return c;
        c.mySize = size;
        c.isOriginal = true;
        c.isPutObject = isPutObject;
        if (stoneIndexNum < 0) {
            c.aliveStatusInt = 2;
        } else {
            c.hasStoneStatus = true;
        }
        return c;
    }
};

}  // namespace game
