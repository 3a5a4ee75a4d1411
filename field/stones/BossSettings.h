#pragma once

namespace game {

// One boss of a map: the boss stone, the ring of guard stones around it, an optional
// unbreakable row across the map, where (a depth in the scene data, a row once the map
// started) and how far its row may wander.
struct BossSettings {
    int bossStoneNumber = 0;
    int torimakiStoneNumber = 0;
    int DontDestroyStoneNumber = -1;
    int setDepth = 0;
    int bossSize = 1;
    int yRandomize = 0;
};

}  // namespace game
