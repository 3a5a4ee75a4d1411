// The return positions in map 0 (ResourcesMaster::backPositionList): scene data loaded
// with the maps, written to the slot one second after each field is ready, and a stored
// position outside the grid entering at the map's default.
#include <climits>

#include "FieldWorld.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

// Runs frames until the field's one-second step (the return position) has run.
void RunPastReadyStep(FieldWorld& w) { w.game.RunFrames(90); }

engine::Vector2Int HeroCell(const FieldWorld& w) {
    engine::Vector3 p = w.hero->transform().position();
    return StoneManager::ToCell(p.x, p.y);
}

}  // namespace

TEST(ReturnPositions, AreSceneDataOfMapZeroAndReachResourcesMasterWithTheMaps) {
    FieldWorld w;
    FieldWorld::LoadMapScenes();
    auto list = MapScenes::BackPositions();
    ASSERT_TRUE(list.has_value()) << "Map0.json names no backPositionList";
    // Building any map copies them, whenever ResourcesMaster was made.
    w.rm->backPositionList = {};
    w.EnterMap(5);
    EXPECT_EQ(w.rm->backPositionList, *list);
    EXPECT_EQ((*list)[0], engine::Vector2Int(100, 513)) << "map 0's own entry is the fresh slot's default";
    EXPECT_EQ(SaveSlot().backVelmoraCavePos, engine::Vector2Int(100, 513));
}

TEST(ReturnPositions, EachLiesInMapZerosGridOnAnOpenCell) {
    FieldWorld::LoadMapScenes();
    auto list = MapScenes::BackPositions();
    ASSERT_TRUE(list.has_value());
    for (uint64_t seed : {1ull, 2ull}) {
        FieldWorld w(seed);
        w.EnterMap(0);
        ASSERT_FALSE(w.sm().isInited) << "a generated field";
        for (size_t i = 0; i < list->size(); ++i) {
            engine::Vector2Int c = (*list)[i];
            SCOPED_TRACE("entry " + std::to_string(i) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
            ASSERT_TRUE(w.sm().stoneParents.Contains(c.x, c.y));
            EXPECT_EQ(w.sm().stoneParents.At(c.x, c.y).aliveStatusInt, 2) << "seed " << seed;
        }
    }
}

// The second start: the first field's one-second step stores map 0's own entry, not
// (0, 0); a trip to a gate map stores the gate map's entry, where the hero comes back.
TEST(ReturnPositions, FieldReadyStoresTheEntryOfTheMapLeftAndMapZeroEntersThere) {
    FieldWorld w;
    FieldWorld::LoadMapScenes();
    auto list = *MapScenes::BackPositions();
    SaveSlot& slot = SaveModel::Instance()->GetNowSaveSlot();
    w.EnterMap(0);
    EXPECT_EQ(HeroCell(w), engine::Vector2Int(100, 513));
    RunPastReadyStep(w);
    EXPECT_EQ(slot.backVelmoraCavePos, list[0]);
    w.EnterMap(1);
    RunPastReadyStep(w);
    EXPECT_EQ(slot.backVelmoraCavePos, list[2]);
    w.EnterMap(0);
    EXPECT_EQ(HeroCell(w), list[2]);
    EXPECT_EQ(w.sm().stoneParents.At(list[2].x, list[2].y).aliveStatusInt, 2);
    EXPECT_GT(w.sm().shownCount(), 0) << "the window stands around the hero";
    RunPastReadyStep(w);
    EXPECT_EQ(slot.backVelmoraCavePos, list[0]);
    w.EnterMap(9999);
    RunPastReadyStep(w);
    EXPECT_EQ(slot.backVelmoraCavePos, list[4]);
}

TEST(ReturnPositions, AStoredPositionOutsideTheGridEntersAtTheMapsDefault) {
    const engine::Vector2Int bad[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-1, 513}, {201, 513}, {100, 514}, {100, -1}, {INT_MAX, 0}};
    for (engine::Vector2Int b : bad) {
        SCOPED_TRACE("stored (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")");
        FieldWorld w;
        SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = b;
        MapMaster* map = w.EnterMap(0);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(HeroCell(w), map->DefaultHeroCell());
        EXPECT_EQ(map->DefaultHeroCell(), engine::Vector2Int(100, 512));
        EXPECT_GT(w.sm().shownCount(), 0);
        RunPastReadyStep(w);
        EXPECT_EQ(SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos, engine::Vector2Int(100, 513));
    }
}

// The window code clips to the grid in 64 bits: a hero far outside it shows and clears
// nothing and never walks cells that are not there.
TEST(ReturnPositions, TheWindowAroundAPositionFarOutsideTheGridDoesNothing) {
    FieldWorld w;
    w.IdleMap(30, 40);
    for (float v : {2.2e9f, -2.2e9f, 1e30f}) {
        w.hero->transform().SetPosition({v, v, 0});
        w.sm().CreateStoneOfHeroArounds();
        EXPECT_EQ(w.sm().shownCount(), 0);
        w.sm().CreateStonesAroundPos(v, v);
        w.sm().DisableStoneOfHeroArounds();
        EXPECT_TRUE(w.sm().GetAroundsPositions(INT_MAX, INT_MAX, 26).empty());
        EXPECT_TRUE(w.sm().GetAroundsPositions(INT_MIN, 5, 26).empty());
    }
    // Near a corner: only the cells that lie in the grid.
    EXPECT_EQ(w.sm().GetAroundsPositions(0, 0, 1).size(), 4u);
    w.hero->transform().SetPosition({29, 43, 0});
    w.sm().CreateStoneOfHeroArounds();
    EXPECT_EQ(w.sm().shownCount(), 22 * 22);
}
