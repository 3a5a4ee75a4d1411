// The map controllers on the real scene data.
#include "FieldWorld.h"
#include "engine/runtime/Prefab.h"
#include "field/map/FishingPoint.h"
#include "field/map/MapObjectManager.h"

using namespace game;
using fieldtest::FieldWorld;

// One FieldWorld visits the maps in turn, so each is also entered from the one before it and
// anything left over from that map would show in the checks.
TEST(MapScenesData, EveryMapOfTheWorldBuildsWithoutAnError) {
    FieldWorld::LoadMapScenes();
    std::vector<int> maps = MapScenes::MapNumbers();
    // The world's map list: 0 to 59, the race courses, the elf maps, the trip and the vault.
    ASSERT_EQ(maps.size(), 76u);
    FieldWorld w;
    for (int n : maps) {
        SCOPED_TRACE("map " + std::to_string(n));
        // Messages pile up over the visits; clearing them ties an error to the map being entered.
        w.messages.clear();
        MapMaster* map = w.EnterMap(n);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->mapNumber, n);
        EXPECT_FALSE(map->failed55);
        EXPECT_FALSE(map->failed56);
        EXPECT_EQ(w.messages, "");
        const MapSceneData& d = *MapScenes::Find(n);
        EXPECT_EQ(w.sm().stoneParents.width(), d.mapSize.x);
        EXPECT_EQ(w.sm().stoneParents.height(), d.mapSize.y + d.groundHeight);
        // Every cell is filled and the map has spawn rows.
        int missing = 0;
        for (const StoneParent& p : w.sm().stoneParents.cells()) missing += p.exists ? 0 : 1;
        EXPECT_EQ(missing, 0);
        EXPECT_FALSE(map->currentMapStoneData.empty());
        // Each boss setting placed its boss.
        const auto& bosses = MapSaveModel::Instance()->_loadedData.bossSetPosList;
        ASSERT_EQ(bosses.size(), d.bossSettings.size());
        for (size_t b = 0; b < bosses.size(); ++b) {
            // A setting that could not be placed leaves (0, 0) in the list, so the size check
            // alone would not notice it.
            EXPECT_FALSE(bosses[b] == engine::Vector2Int(0, 0)) << "boss " << b;
            EXPECT_EQ(w.sm().stoneParents.At(bosses[b].x, bosses[b].y).stoneIndexNum, d.bossSettings[b].bossStoneNumber);
        }
        // Fishing spots stand on their solid cores.
        auto spots = engine::World::Get().FindObjectsOfType<FishingPoint>();
        EXPECT_EQ(spots.size(), d.fishingPointStatuses.size());
        for (FishingPoint* f : spots) {
            engine::Vector2Int p = f->status.fishingPosition;
            EXPECT_EQ(w.sm().stoneParents.At(p.x, p.y).aliveStatusInt, 3);
            // The scene data holds a depth and the spot a row. The spot's own index picks its
            // setting, so the order in which the objects are found does not matter.
            EXPECT_EQ(p.y, d.mapSize.y - d.fishingPointStatuses[static_cast<size_t>(f->index)].fishingPosition.y);
        }
        if (d.superBigStoneNum >= 0) {
            // The rock is 9 wide and its origin is the lower left cell, so it starts 4 columns
            // left of the middle: on a map 201 wide that is columns 96 to 104.
            const StoneParent& big = w.sm().stoneParents.At(d.mapSize.x / 2 - 4, d.mapSize.y / 2);
            EXPECT_EQ(big.stoneIndexNum, StoneManager::SUPER_BIG_STONE);
            EXPECT_EQ(big.mySize, 9);
        }
        if (n == MapMaster::MAZE_MAP) {
            int walls = 0;
            for (int x = 0; x < 101; ++x)
                for (int y = 0; y < 100; ++y) walls += w.sm().stoneParents.At(x, y).stoneIndexNum == 294 ? 1 : 0;
            // The area counted has 101 x 100 = 10,100 cells, so this asks for roughly half of them
            // to be wall.
            EXPECT_GT(walls, 5000);
            EXPECT_NE(w.sm().stoneParents.At(50, 0).stoneIndexNum, 294);
        }
        if (d.allStoneLight) {
            // The lighter may spread its work over several frames, so it gets time to finish
            // before the levels are read.
            w.game.RunFrames(120);
            auto* lighter = engine::World::Get().FindObjectOfType<MapObjectManager>();
            ASSERT_NE(lighter, nullptr);
            EXPECT_TRUE(lighter->done());
            for (const StoneParent& p : w.sm().stoneParents.cells()) {
                ASSERT_EQ(p.colorCount, 2);
            }
        }
    }
}

// The Colossal Rock of a map that keeps its field, dug out: the field stored at a quit is
// the one the next entry finds, without the rock set into it again.
TEST(MapScenesData, AColossalRockDugOutStaysDugOutOnTheNextEntry) {
    FieldWorld::LoadMapScenes();
    int n = -1;
    // Takes the first map that has a rock and a number below the unstored ones, since other maps
    // would not bring their field back.
    for (int m : MapScenes::MapNumbers())
        if (n < 0 && m < MapSaveModel::FIRST_UNSTORED_MAP && MapScenes::Find(m)->superBigStoneNum >= 0) n = m;
    ASSERT_GE(n, 0) << "no stored map holds a Colossal Rock";
    const MapSceneData& d = *MapScenes::Find(n);
    const int x0 = d.mapSize.x / 2 - 4, y0 = d.mapSize.y / 2;
    FieldWorld w;
    ASSERT_NE(w.EnterMap(n), nullptr);
    ASSERT_EQ(w.sm().stoneParents.At(x0, y0).stoneIndexNum, StoneManager::SUPER_BIG_STONE);
    // All 81 cells are emptied directly, covered ones included, so that none can count as standing
    // later.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) w.sm().stoneParents.At(x0 + i, y0 + j).aliveStatusInt = 2;
    // The write is asynchronous. Entering again before it has finished could miss the dug-out
    // field, hence the frames and the check that nothing is pending.
    MapSaveModel::Instance()->SaveMapDataAsync(w.sm().GridView(), n);
    w.game.RunFrames(10);
    ASSERT_EQ(MapSaveModel::Instance()->pendingWrites(), 0);

    ASSERT_NE(w.EnterMap(n), nullptr);
    int standing = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) standing += w.sm().stoneParents.At(x0 + i, y0 + j).IsStanding() ? 1 : 0;
    EXPECT_EQ(standing, 0) << "cells of the dug-out rock of map " << n << " stand again";
}

TEST(MapScenesData, HeroAndSurfaceObjectArePlacedOnEntry) {
    FieldWorld w;
    // Registers a bare object under the name, so the placing can be checked without the real
    // house.
    engine::Prefabs::Register("HomeHouse", [](engine::GameObject* parent) {
        return engine::GameObject::Create("HomeHouse", parent);
    });
    // Map 0 puts the hero where the save slot says, so the position must be set before entering.
    // Map 5, entered below, puts him in its shaft instead.
    SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = {12, 480};
    w.EnterMap(0);
    EXPECT_EQ(w.hero->transform().position(), engine::Vector3(12, 480, 0));
    engine::GameObject* house = engine::GameObject::Find("HomeHouse");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->transform().position(), engine::Vector3(100.5f, 514, 0));  // over the shaft of the 201-wide home map
    w.EnterMap(5);
    EXPECT_EQ(w.hero->transform().position(), engine::Vector3(30, 302, 0));
    // The hero stands in the open shaft and the window is shown around him.
    EXPECT_EQ(w.sm().stoneParents.At(30, 302).aliveStatusInt, 2);
    EXPECT_TRUE(w.sm().stoneParents.At(30, 299).myStone);
}

TEST(MapScenesData, GateStandsOnlyInMapZeroRingedByGuardStones) {
    FieldWorld w;
    w.EnterMap(0);
    // The gate lies at depth 250 of the 500 underground rows, which is row 250.
    const int row = 500 - 250;
    EXPECT_NE(engine::GameObject::Find("GatePoint"), nullptr);
    for (engine::Vector2Int c : w.sm().GetAroundsPositions(77, row, 1)) {
        EXPECT_EQ(w.sm().stoneParents.At(c.x, c.y).aliveStatusInt, 3);
    }
    // The next ring out is empty, a gap between the solid core and the guard stones beyond it.
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(77, row, 2)) {
        EXPECT_EQ(w.sm().stoneParents.At(c.x, c.y).aliveStatusInt, 2);
    }
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(77, row, 3)) {
        const StoneParent& p = w.sm().stoneParents.At(c.x, c.y);
        EXPECT_EQ(p.stoneIndexNum, MapMaster::GATE_RING_STONE);
        // The guard stones are fully lit on entry although no digging has come near them.
        EXPECT_EQ(p.colorCount, 2);
    }
    w.EnterMap(1);
    // The gate object must go with its scene, so a search after the change finds nothing.
    EXPECT_EQ(engine::GameObject::Find("GatePoint"), nullptr);
}

TEST(MapScenesData, DepthsBecomeRowsOnceOnEveryVisit) {
    FieldWorld w;
    for (int visit = 0; visit < 3; ++visit) {
        MapMaster* map = w.EnterMap(1);
        ASSERT_EQ(map->fishingPointStatuses.size(), 1u);
        // Depth 40 under 314 rows is row 274. Were the shared scene data changed instead of the
        // controller's copy, the next visit would convert again and give 314 - 274 = 40.
        EXPECT_EQ(map->fishingPointStatuses[0].fishingPosition.y, 314 - 40) << "visit " << visit;
        // Despite its name the field holds a row by now.
        EXPECT_EQ(map->bossSettings.at(0).setDepth, 60) << "visit " << visit;
        // Going to another map in between makes the next round load map 1 afresh.
        w.EnterMap(2);
    }
}

TEST(MapScenesData, FishingSpotLeavingTheFieldIsError55AndTheFieldStillBuilds) {
    FieldWorld w;
    FieldWorld::LoadMapScenes();
    // A copy under an unused number, so the real map 1 keeps its own fishing spot.
    MapSceneData d = *MapScenes::Find(1);
    d.mapNumber = 61;
    // The first spot is too close to the left edge for its surroundings to fit. The second, at
    // depth 20, comes to row 314 - 20 = 294.
    d.fishingPointStatuses = {FishingPointStatus{{1, 10}, 0, {}, {}}, FishingPointStatus{{30, 20}, 0, {}, {}}};
    // Must come before EnterMap, which registers the scenes on its first call.
    MapScenes::Add(d);
    w.EnterMap(61);
    MapMaster* map = engine::World::Get().FindObjectOfType<MapMaster>();
    EXPECT_TRUE(map->failed55);
    // An exact match, so the spot that fits must not report anything.
    EXPECT_EQ(w.messages, "error 55\n");
    EXPECT_TRUE(w.sm().isStoneInited);
    // The spot that fits is made, the other leaves no cell changed.
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<FishingPoint>().size(), 1u);
    EXPECT_EQ(w.sm().stoneParents.At(30, 294).aliveStatusInt, 3);
    // Scene data is static and would stay for later tests, among them the one that counts the
    // maps.
    MapScenes::Remove(61);
}

TEST(MapScenesData, MapNameByNumberAndLanguage) {
    FieldWorld w;
    auto* map = engine::GameObject::Create("M")->AddComponent<MapMaster>();
    // The name is asked for directly, so the controller must not start and build a field.
    map->SetEnabled(false);
    map->otherMapName = "地底湖";
    map->otherMapName_en = "Underground Lake";
    struct Case {
        int number;
        bool japanese;
        std::string name;
    };
    // From 50 up the name comes from the controller's own two fields, chosen by language, however
    // large the number is.
    const Case cases[] = {{50, true, "地底湖"}, {50, false, "Underground Lake"}, {9999, false, "Underground Lake"}};
    for (const Case& c : cases) {
        map->mapNumber = c.number;
        FieldHooks::Get().chosenLanguageJapanese = [c] { return c.japanese; };
        EXPECT_EQ(map->MapName(), c.name) << c.number;
    }
    // Below the gate table's rows the gate row's name; none past it below 50.
    map->mapNumber = 3;
    EXPECT_EQ(map->MapName(), w.rm->mapGateTable->masters[3].mapName());
    EXPECT_FALSE(map->MapName().empty());
    // Three rows leave 2 as the last index, so number 3 is now past the end. The table belongs to
    // this FieldWorld, so shrinking it does not reach other tests.
    w.rm->mapGateTable->masters.resize(3);
    EXPECT_EQ(map->MapName(), "");
}

TEST(MapScenesData, WholeFieldLighterYieldsByTime) {
    FieldWorld w;
    w.IdleMap(50, 100);
    // Set by hand, since the idle controller builds nothing that would raise the flag.
    w.sm().isStoneInited = true;
    auto* generous = engine::GameObject::Create("L1")->AddComponent<MapObjectManager>();
    w.game.RunFrames(3);
    EXPECT_TRUE(generous->done());
    EXPECT_EQ(generous->framesUsed(), 1);
    // Back to dark, or the second lighter would pass on the work of the first.
    for (auto& p : w.sm().stoneParents.cells()) p.colorCount = 0;
    auto* strict = engine::GameObject::Create("L2")->AddComponent<MapObjectManager>();
    strict->budgetMicros = 0;  // every column spends the budget
    w.game.RunFrames(60);
    EXPECT_TRUE(strict->done());
    // With no budget it stops after each of the 50 columns, and one more frame finds nothing left
    // and finishes: 50 + 1 = 51.
    EXPECT_EQ(strict->framesUsed(), 51);
    for (auto& p : w.sm().stoneParents.cells()) {
        ASSERT_EQ(p.colorCount, 2);
    }
}
