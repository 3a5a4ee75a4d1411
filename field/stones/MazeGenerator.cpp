/*
 * Carves a winding path through a grid, from the middle of the top row down to two fully open rows
 * at the bottom. The main walk alternates optional sideways runs with downward steps, and each
 * downward step may sprout branches to the left and right. All of them add their cells to one
 * shared path and draw from one generator, so changing the order of draws changes the maze for a
 * given seed.
 */
#include "field/stones/MazeGenerator.h"

#include <chrono>

namespace game {

// The second cell lies across the direction of travel: going sideways from (4, 7) also opens (4,
// 8), going down from it also opens (5, 7).
void MazeGenerator::AddDoubleWidth(Path& path, engine::Vector2Int c, bool horizontal) {
    path.insert(c);
    path.insert(horizontal ? engine::Vector2Int{c.x, c.y + 1} : engine::Vector2Int{c.x + 1, c.y});
}

void MazeGenerator::CreateSideBranch(Path& path, engine::Vector2Int origin, int direction, int width,
                                     engine::Xoshiro256& rng) {
    int x = origin.x;
    int y = origin.y;
    int length = rng.Range(2, 5);
    for (int i = 0; i < length; ++i) {
        x += direction;
        // The branch ends for good at the side of the grid, unlike the main walk, which only skips
        // the blocked step.
        if (x < 0 || x >= width - 1) return;
        AddDoubleWidth(path, {x, y}, true);
        if (rng.Range(0.0f, 1.0f) < 0.2f) {
            y -= 1;
            if (y >= 0) AddDoubleWidth(path, {x, y}, true);
        }
    }
}

MazeGenerator::Path MazeGenerator::GenerateMazePath(engine::Vector2Int gridSize) {
    // The clock supplies the seed here; pass a seed to the other overload to get the same maze
    // again for the same size.
    auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return GenerateMazePath(gridSize, seed);
}

MazeGenerator::Path MazeGenerator::GenerateMazePath(engine::Vector2Int gridSize, uint64_t seed) {
    engine::Xoshiro256 rng(seed);
    const int w = gridSize.x;
    const int h = gridSize.y;
    Path path;
    // A grid under 2 cells either way has no room for the double width and gives an empty path.
    if (w < 2 || h < 2) return path;
    int x = w / 2;
    int y = h - 1;
    AddDoubleWidth(path, {x, y}, true);
    while (y > 2) {
        if (rng.Range(0.0f, 1.0f) < 0.5f) {
            int dir = rng.Range(0, 2) == 0 ? -1 : 1;
            int length = rng.Range(1, 15);
            for (int i = 0; i < length; ++i) {
                int nx = x + dir;
                // In a grid 10 wide nx may reach 8, because the next downward step also opens the
                // column to its right.
                if (nx >= 0 && nx < w - 1) {
                    AddDoubleWidth(path, {nx, y}, true);
                    x = nx;
                }
            }
        }
        int c = rng.Range(1, 3);
        // The depth is tested again inside the run so that it stops at row 2, directly above the
        // open bottom rows, and stays joined to them.
        for (int i = 0; i < c && y > 2; ++i) {
            int ny = y - 1;
            AddDoubleWidth(path, {x, ny}, false);
            if (rng.Range(0.0f, 1.0f) < 0.5f) CreateSideBranch(path, {x, ny}, -1, w, rng);
            if (rng.Range(0.0f, 1.0f) < 0.5f) CreateSideBranch(path, {x, ny}, 1, w, rng);
            y = ny;
        }
    }
    // For a width of 4, i runs from 0 to 2 and opens columns 0 to 3 in rows 0 and 1.
    for (int i = 0; i <= w - 2; ++i) {
        path.insert({i, 0});
        path.insert({i + 1, 0});
        path.insert({i, 1});
        path.insert({i + 1, 1});
    }
    return path;
}

}  // namespace game
