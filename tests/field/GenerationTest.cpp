// Building a field: spawn rows by depth, big stones, bosses, surface, frames, storing.
#include <algorithm>
#include <set>

#include "FieldWorld.h"
#include "core/save/MapSaveData.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

// Depths count down from the surface, as H - y, with both ends included. A rate of 1000000 is
// certain, so 300000 is a 30 percent chance.
MapStoneData Row(int stone, int minDepth, int maxDepth, int rate) {
    MapStoneData r;
    r.StoneNumber = stone;
    r.MinDepth = minDepth;
    r.MaxDepth = maxDepth;
    r.SpawnRate = rate;
    return r;
}

// Goes over the underground rows alone and leaves the surface to SetGroundStone. Cells that
// already hold a stone keep it, so bosses and big stones must be laid before this runs.
void FillUnderground(StoneManager& sm, const MapMaster& map) {
    for (int x = 0; x < map.mapSize.x; ++x)
        for (int y = 0; y < map.mapSize.y; ++y) sm.SetStone(x, y);
}

}  // namespace

TEST(Generation, SpawnRowsApplyByDepthAndTheFallbackFillsTheRest) {
    FieldWorld w;
    MapMaster* map = w.IdleMap(30, 50, 4, false);
    // Both rows include depth 10, so the order of the list decides there and the first row wins.
    map->currentMapStoneData = {Row(5, 0, 10, 1000000), Row(7, 10, 40, 1000000)};
    FillUnderground(w.sm(), *map);
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 50; ++y) {
            // Row 40 has depth 10 and gets stone 5, row 39 has depth 11 and gets 7, row 10 has
            // depth 40 and still gets 7, and row 9 has depth 41 and falls to the fallback.
            int depth = 50 - y;
            int expected = depth <= 10 ? 5 : (depth <= 40 ? 7 : StoneManager::FALLBACK_STONE);
            ASSERT_EQ(w.sm().stoneParents.At(x, y).stoneIndexNum, expected) << x << "," << y;
        }
    }
}

TEST(Generation, RareRowFirstAndOnlyDrawnRowsMakeBigStones) {
    FieldWorld w;
    MapMaster* map = w.IdleMap(40, 80, 4, false);
    // Stone 9 is tried first and wins about 30 percent of the draws; what it leaves goes to stone
    // 5, which is expected to stay single in spite of the full big stone rate.
    map->currentMapStoneData = {Row(9, 0, 1000, 300000), Row(5, 0, 1000, 1000000)};
    map->bigStoneRate = 1000000;  // every drawn row tries a big stone
    FillUnderground(w.sm(), *map);
    int bigs = 0, small9 = 0, fives = 0;
    for (const StoneParent& p : w.sm().stoneParents.cells()) {
        if (!p.exists) continue;
        // Counting origins alone makes a 2 x 2 stone count once and not once per cell.
        if (p.isOriginal && p.mySize == 2) {
            ++bigs;
            EXPECT_EQ(p.stoneIndexNum, 9);
            // The fit test asks for y + 2n <= H, so the highest origin is row 76: 76 + 4 = 80. The
            // stone fills rows 76 and 77, and two rows above it stay free of its cells.
            EXPECT_LE(p.myPos.y + 4, 80);  // never closer than its size to the top
        }
        if (p.isOriginal && p.mySize == 1 && p.stoneIndexNum == 9) ++small9;
        if (p.stoneIndexNum == 5) {
            ++fives;
            EXPECT_EQ(p.mySize, 1);
        }
    }
    EXPECT_GT(bigs, 50);
    EXPECT_GT(fives, 500);
    // In column 39, for example, a square of two would need column 40, so a drawn 9 there stays
    // single.
    EXPECT_GT(small9, 0);  // where the square did not fit
    // Every underground cell is filled.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 80; ++y) {
            ASSERT_TRUE(w.sm().stoneParents.At(x, y).exists);
        }
}

TEST(Generation, FitTestOfBigStones) {
    FieldWorld w;
    w.IdleMap(20, 30, 4, false);
    struct Case {
        int x, y, n;
        bool fits;
    };
    // Here W is 20 and H is 30. From (0, 26) a square of 2 gives 26 + 4 = 30 and fits, from row 27
    // it gives 31 and does not. The square of 9 at (12, 12) passes in height with 12 + 18 = 30 and
    // fails on width alone with 12 + 9 = 21.
    const Case cases[] = {
        {0, 26, 2, true},
        {0, 27, 2, false},  // y + 2n must not pass H
        {18, 0, 2, true},
        {19, 0, 2, false},  // x + n must not pass W
        {0, 0, 9, true},
        {12, 12, 9, false},
        {-1, 0, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.sm().CanPlaceIrregularObject(c.x, c.y, c.n), c.fits) << c.x << "," << c.y << " n " << c.n;
    }
    // The third argument is a stone number, not a size, so just cell (5, 6) is taken. A square of
    // 2 from (4, 5) covers that cell; one from (6, 6) does not.
    w.sm().SetStone(5, 6, 3);
    EXPECT_FALSE(w.sm().CanPlaceIrregularObject(4, 5, 2));
    EXPECT_TRUE(w.sm().CanPlaceIrregularObject(6, 6, 2));
    // A square that leaves the grid is refused and nothing is written.
    EXPECT_FALSE(w.sm().CreateBigStoneParent(15, 30, 9, 117));
    // The corner (15, 30) lies inside the grid, so it would be filled if cells were written before
    // the whole square was checked.
    EXPECT_FALSE(w.sm().stoneParents.At(15, 30).exists);
}

TEST(Generation, BossesLieInTheirRangeWithRingAndUnbreakableRow) {
    FieldWorld w;
    std::set<int> xs;
    // One FieldWorld serves all runs, so the random sequence goes on and the positions vary; a new
    // one per run would start from the same seed and repeat the first boss.
    for (int run = 0; run < 300; ++run) {
        MapMaster* map = w.IdleMap(60, 300, 4, false);
        // The disabled controller turns no depths into rows, so 240 is already a row here. With a
        // spread of 10 the boss may start in rows 230 to 249.
        map->bossSettings = {BossSettings{150, 296, 295, 240, 3, 10}};
        w.sm().CreateBoss();
        engine::Vector2Int pos = MapSaveModel::Instance()->_loadedData.bossSetPosList.at(0);
        ASSERT_GE(pos.x, 8);
        ASSERT_LT(pos.x, 52);
        ASSERT_GE(pos.y, 230);
        ASSERT_LT(pos.y, 250);
        xs.insert(pos.x);
        const StoneParent& boss = w.sm().stoneParents.At(pos.x, pos.y);
        ASSERT_EQ(boss.stoneIndexNum, 150);
        ASSERT_EQ(boss.mySize, 3);
        EXPECT_EQ(boss.stoneStatus.maxHp, game::StoneManager::stoneTable()->masters[150]._hp);  // a boss's hit points do not grow with size
        // The boss fills pos to pos + 2 in both directions, so its ring runs from pos - 1 to pos +
        // 3. These two checks are opposite corners of that ring.
        EXPECT_EQ(w.sm().stoneParents.At(pos.x - 1, pos.y - 1).stoneIndexNum, 296);
        EXPECT_EQ(w.sm().stoneParents.At(pos.x + 3, pos.y + 3).stoneIndexNum, 296);
        // The unbreakable row is laid where nothing else stands.
        for (int x = 0; x < 60; ++x) {
            const StoneParent& p = w.sm().stoneParents.At(x, 240);
            // The columns of the boss and its ring are left out, because what lies there depends
            // on the draw: a boss at row 240 crosses the row, while one at row 249 has its ring
            // start at 248, above it.
            if (x < pos.x - 1 || x > pos.x + 3) {
                ASSERT_EQ(p.stoneIndexNum, 295) << x;
            }
        }
        // The spawn filling keeps the boss, its ring and the row.
        map->currentMapStoneData = {};
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 300; ++y) w.sm().SetStone(x, y);
        ASSERT_EQ(w.sm().stoneParents.At(pos.x, pos.y).stoneIndexNum, 150);
        ASSERT_EQ(w.sm().stoneParents.At(pos.x + 1, pos.y + 1).originalPos, pos);
        ASSERT_EQ(w.sm().stoneParents.At(pos.x - 1, pos.y).stoneIndexNum, 296);
        ASSERT_EQ(w.sm().stoneParents.At(0, 240).stoneIndexNum, 295);
        ASSERT_EQ(w.sm().stoneParents.At(0, 100).stoneIndexNum, StoneManager::FALLBACK_STONE);
    }
    // Columns 8 to 51 are 44 choices, so 300 runs give each about seven hits if the draw is even.
    // Finding both ends shows that the range is not cut short.
    EXPECT_TRUE(xs.count(8) && xs.count(51));
}

TEST(Generation, BossSettingsThatDoNotFitAreSkipped) {
    struct Case {
        int width, row, size;
    };
    // The first case is too narrow for its boss, the second has its row above the 204 rows of the
    // grid. The third is refused although -5 with a spread of 10 could still reach row 0 and
    // above.
    for (Case c : {Case{20, 100, 6}, Case{60, 400, 3}, Case{60, -5, 3}}) {
        FieldWorld w;
        MapMaster* map = w.IdleMap(c.width, 200, 4, false);
        map->bossSettings = {BossSettings{150, 296, 295, c.row, c.size, 10}};
        w.sm().CreateBoss();
        // A skipped setting keeps an entry of (0, 0), so positions in the list still match the
        // settings by index.
        EXPECT_EQ(MapSaveModel::Instance()->_loadedData.bossSetPosList.at(0), engine::Vector2Int(0, 0));
        int filled = 0;
        for (const StoneParent& p : w.sm().stoneParents.cells()) filled += p.exists ? 1 : 0;
        // The count is over the whole grid, so the ring and the unbreakable row must be missing
        // too.
        EXPECT_EQ(filled, 0) << "width " << c.width << " row " << c.row;
    }
}

TEST(Generation, SurfaceHasAnOpenShaftAndTheTopRowsAreLitWhereStonesStand) {
    FieldWorld w;
    MapMaster* map = w.IdleMap(61, 40, 5, false);
    map->groundStoneNumber = 0;
    map->currentMapStoneData = {Row(0, 0, 1000, 1000000)};
    // Covers columns 10 and 11 in rows 38 and 39, with its origin at (10, 38).
    w.sm().CreateBigStoneParent(10, 38, 2, 0);  // a big stone reaching the top row
    FillUnderground(w.sm(), *map);
    for (int x = 0; x < 61; ++x)
        for (int y = 40; y < 45; ++y) w.sm().SetGroundStone(x, y);
    w.sm().SetUnderGroundColor();
    for (int x = 0; x < 61; ++x) {
        for (int y = 40; y < 45; ++y) {
            const StoneParent& p = w.sm().stoneParents.At(x, y);
            if (x >= 29 && x <= 31) {
                EXPECT_EQ(p.aliveStatusInt, 2);
                EXPECT_EQ(p.colorCount, 0);
            } else {
                EXPECT_EQ(p.colorCount, 2);
                EXPECT_TRUE(p.stoneIndexNum == 0 || p.stoneIndexNum == 1);
            }
        }
        // Covered cells keep level 0: both columns in row 39, and column 11 in row 38. The origin
        // (10, 38) gets the dimmed level of its own row, so the lit row above does not pass its 2
        // down to it.
        bool covered = (x == 10 || x == 11);
        EXPECT_EQ(w.sm().stoneParents.At(x, 39).colorCount, covered ? 0 : 2) << x;
        EXPECT_EQ(w.sm().stoneParents.At(x, 38).colorCount, x == 11 ? 0 : 1) << x;
    }
}

namespace {

// A started controller for a map without scene data.
MapMaster* StartMap(int number, int w, int h, int g) {
    // The component stays enabled, unlike that of IdleMap, so the next frame starts it.
    auto* go = engine::GameObject::Create("Map");
    auto* map = go->AddComponent<MapMaster>();
    map->mapNumber = number;
    map->mapSize = {w, h};
    map->groundHeight = g;
    map->sceneName = "Map" + std::to_string(number);
    return map;
}

}  // namespace

TEST(Generation, FramesUntilTheFieldIsReady) {
    struct Case {
        int w, h, g, frames;  // one frame, one per 10,000 cells of each filling, one frame
    };
    // Only full ten thousands add a frame. 50 x 500 is 25,000 cells, giving 2, and its 200 surface
    // cells give 0, so 1 + 2 + 0 + 1 = 4. 101 x 500 gives 5 and a total of 7; 40 x 60 gives 0 and
    // a total of 2.
    for (Case c : {Case{50, 500, 4, 4}, Case{101, 500, 14, 7}, Case{40, 60, 4, 2}}) {
        FieldWorld w;
        StartMap(70, c.w, c.h, c.g);
        w.game.RunFrames(1);  // the controller starts and building begins
        ASSERT_FALSE(w.sm().isStoneInited);
        EXPECT_FALSE(w.sm().isInited);
        int frames = w.RunUntilReady();
        EXPECT_EQ(w.sm().readyFrame() - w.sm().buildStartFrame(), c.frames) << c.w << " x " << c.h;
        // Building began in the frame run above, so the frames counted since then equal the
        // distance from start to ready.
        EXPECT_EQ(frames, c.frames);
        // The window is shown when the flag is set.
        EXPECT_GT(w.sm().shownCount(), 0);
    }
}

TEST(Generation, StoredFieldIsRestoredInTwoFramesAndAWronglySizedOneIsRebuilt) {
    struct Case {
        int storedW, storedH;
        bool restored;
    };
    for (Case c : {Case{40, 304, true}, Case{41, 304, false}, Case{40, 300, false}}) {
        FieldWorld w;
        // Build and store a field of the stored size.
        {
            // Four of the stored rows are surface, so the underground height is passed as the
            // stored height less 4.
            MapMaster* map = w.IdleMap(c.storedW, c.storedH - 4, 4);
            // The emptied cell and the lit one mark the stored field, so the checks below can tell
            // it from a newly built one.
            w.sm().SetEmpty(3, 3);
            w.sm().stoneParents.At(4, 4).colorCount = 2;
            MapSaveData data;
            data.SaveStoneData(w.sm().GridView());
            data.bossSetPosList = {{12, 13}};
            ASSERT_TRUE(MapSaveModel::WriteMapFile(data, 7));
            engine::GameObject::Destroy(map->gameObject());
        }
        w.game.RunFrames(1);
        // Set before the controller starts, because a rebuild records the version in the common
        // save data.
        FieldHooks::Get().applicationVersion = [] { return std::string("1.2.3"); };
        StartMap(7, 40, 300, 4);
        w.game.RunFrames(1);
        // The flag is already up after the starting frame when the stored field was accepted, and
        // still down when a new one must be built.
        EXPECT_EQ(w.sm().isInited, c.restored) << c.storedW << " x " << c.storedH;
        w.RunUntilReady();
        // A rebuild of 40 x 300 is 12,000 cells, which adds one frame to the two that a restored
        // field takes.
        EXPECT_EQ(w.sm().readyFrame() - w.sm().buildStartFrame(), c.restored ? 2 : 3);
        EXPECT_EQ(w.sm().stoneParents.width(), 40);
        EXPECT_EQ(w.sm().stoneParents.height(), 304);
        if (c.restored) {
            EXPECT_EQ(w.sm().stoneParents.At(3, 3).aliveStatusInt, 2);
            EXPECT_EQ(w.sm().stoneParents.At(4, 4).colorCount, 2);
            EXPECT_EQ(w.sm().stoneParents.At(5, 5).stoneStatus.hp, w.rm->stoneTable->masters[0]._hp);
            EXPECT_EQ(MapSaveModel::Instance()->_loadedData.bossSetPosList.at(0), engine::Vector2Int(12, 13));
        } else {
            // A new field: surface rows with the shaft.
            EXPECT_EQ(w.sm().stoneParents.At(20, 302).aliveStatusInt, 2);
            EXPECT_EQ(w.sm().stoneParents.At(3, 3).aliveStatusInt, 0);
            EXPECT_EQ(SaveModel::Instance()->commonSaveData.mapCreateVersionCode, "1.2.3");
        }
    }
}
