// The maze course's path.
#include <queue>

#include <gtest/gtest.h>

#include "field/stones/MazeGenerator.h"

using game::MazeGenerator;

TEST(Maze, PathRunsFromTheTopToTwoOpenBottomRows) {
    const engine::Vector2Int size{101, 100};
    for (uint64_t seed : {1ull, 2ull, 3ull, 42ull, 1234567ull, 99999999ull}) {
        MazeGenerator::Path path = MazeGenerator::GenerateMazePath(size, seed);
        for (int x = 0; x < size.x; ++x) {
            ASSERT_TRUE(path.count({x, 0}) && path.count({x, 1})) << "seed " << seed << " x " << x;
        }
        // Corridors stay inside the width, two cells wide at most one past the last
        // horizontal step.
        for (engine::Vector2Int c : path) {
            ASSERT_GE(c.x, 0);
            ASSERT_LT(c.x, size.x);
            ASSERT_GE(c.y, 0);
            ASSERT_LE(c.y, size.y);
        }
        // The start cell of the top row reaches the bottom rows through path cells.
        engine::Vector2Int start{size.x / 2, size.y - 1};
        ASSERT_TRUE(path.count(start));
        MazeGenerator::Path seen{start};
        std::queue<engine::Vector2Int> todo;
        todo.push(start);
        bool reached = false;
        while (!todo.empty()) {
            engine::Vector2Int c = todo.front();
            todo.pop();
            if (c.y == 0) reached = true;
            for (engine::Vector2Int d : {engine::Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                engine::Vector2Int n = c + d;
                if (path.count(n) && seen.insert(n).second) todo.push(n);
            }
        }
        EXPECT_TRUE(reached) << "seed " << seed;
        // Not everything is open: the walls are most of the field.
        EXPECT_LT(path.size(), static_cast<size_t>(size.x * size.y / 2)) << "seed " << seed;
    }
    EXPECT_NE(MazeGenerator::GenerateMazePath(size, 1), MazeGenerator::GenerateMazePath(size, 2));
    EXPECT_EQ(MazeGenerator::GenerateMazePath(size, 5), MazeGenerator::GenerateMazePath(size, 5));
}

TEST(Maze, SideBranchStopsAtTheEdges) {
    engine::Xoshiro256 rng(3);
    for (int i = 0; i < 200; ++i) {
        MazeGenerator::Path path;
        MazeGenerator::CreateSideBranch(path, {1, 10}, -1, 10, rng);
        MazeGenerator::CreateSideBranch(path, {8, 10}, 1, 10, rng);
        for (engine::Vector2Int c : path) {
            ASSERT_GE(c.x, 0);
            ASSERT_LE(c.x, 8);  // x + 1 >= w - 1 ends the branch
            ASSERT_LE(c.y, 11);
            ASSERT_GE(c.y, 6);
        }
    }
}
