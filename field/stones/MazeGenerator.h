#pragma once
#include <cstdint>
#include <set>
#include <utility>

#include "engine/runtime/Math.h"
#include "engine/runtime/Random.h"

namespace game {

// The maze course: a random path of two-cell-wide corridors from the top row down to
// two open bottom rows. It has a random source of its own, seeded from the clock unless
// a seed is given.
class MazeGenerator {
public:
    struct CellLess {
        bool operator()(engine::Vector2Int a, engine::Vector2Int b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };
    using Path = std::set<engine::Vector2Int, CellLess>;

    static Path GenerateMazePath(engine::Vector2Int gridSize);
    static Path GenerateMazePath(engine::Vector2Int gridSize, uint64_t seed);

    // Horizontal: (x, y) and (x, y+1); vertical: (x, y) and (x+1, y).
    static void AddDoubleWidth(Path& path, engine::Vector2Int center, bool horizontal);
    static void CreateSideBranch(Path& path, engine::Vector2Int origin, int direction, int width,
                                 engine::Xoshiro256& rng);
};

}  // namespace game
