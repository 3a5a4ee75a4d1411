/*
 * Saves generated stone fields through the map storage and checks what comes back, cell by cell. A
 * test hands StoneDataSaver a field through the static fieldProvider, and the map file appears a
 * frame later, so frames must be run before looking for it. Reading goes through LoadMapData and
 * then LoadStoneData, which gives no grid when the stored cells do not fit the size or rows asked
 * for. The hooks are static and shared by the tests, so the fixture clears them after each one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/save/MapSaveData.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveModel.h"
#include "core/save/StoneDataSaver.h"
#include "engine/device/Device.h"
#include "tests/core/save/SaveTestSupport.h"

using namespace game;
using engine::Vector2Int;

namespace {

// Both limits are exclusive: stones use rows 0 to 39 and placed blocks 0 to 19. The generator
// draws with % 40 and % 20, and the spoiled cells later use 40 and 20, the first values outside.
constexpr StoneRowLimits kRows{40, 20};

// A field like a generated one: plain stones, empty and solid cells, placed blocks and
// big stones of 2 x 2 and 3 x 3, with light levels.
StoneGrid MakeField(int w, int h, uint32_t seed) {
    StoneGrid g(w, h);
    // One seed gives the same field in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps at 32 bits, and the low 8 bits are dropped because they repeat with a short
    // period. Adding or removing a draw changes the cells that follow.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) g.At(x, y) = StoneCell::Make({x, y}, {x, y}, 1, static_cast<int>(next() % 40), false);
    }
    // Big stones start 5 columns and 7 rows apart and are at most 3 wide, so they cannot overlap.
    // The + 3 test keeps even the larger size inside: with w = 10 the origins are at x = 0 and 5,
    // and a 3-wide stone at 5 ends at 7.
    for (int x = 0; x + 3 <= w; x += 5) {
        for (int y = 0; y + 3 <= h; y += 7) {
            const int n = 2 + static_cast<int>(next() % 2);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) g.At(x + i, y + j) = StoneCell::Make({x + i, y + j}, {x, y}, n, -1, false);
            }
            // The loop above also wrote the origin with row -1, as for a covered cell, so it gets
            // its real row last.
            g.At(x, y) = StoneCell::Make({x, y}, {x, y}, n, static_cast<int>(next() % 40), false);
        }
    }
    for (auto& c : g.cells()) {
        const uint32_t r = next() % 10;
        // Cells of a big stone get just a light level. Making one of them empty or placed would
        // break the block that its origin and covered cells describe together.
        if (!c.isOriginal || c.mySize != 1) {
            c.colorCount = static_cast<int>(next() % 3);
            continue;
        }
        if (r == 0) c = StoneCell::Make(c.myPos, c.myPos, 1, -1, false);  // empty
        if (r == 1) {
            c = StoneCell::Make(c.myPos, c.myPos, 1, -1, false);
            c.aliveStatusInt = 3;  // solid
        }
        if (r == 2) c = StoneCell::Make(c.myPos, c.myPos, 1, static_cast<int>(next() % 20), true);  // placed block
        if (r == 3) c.aliveStatusInt = 1;
        c.colorCount = static_cast<int>(next() % 3);
    }
    return g;
}

// What a restore gives back: light levels are kept only on origins holding a stone.
StoneGrid Expected(StoneGrid g) {
    for (auto& c : g.cells()) {
        if (!(c.isOriginal && c.hasStoneStatus)) c.colorCount = 0;
    }
    return g;
}

// ASSERT leaves this function, not the test that called it, and stops at the first differing cell.
// The sizes are compared first because the loops read b with the bounds of a.
void ExpectSameGrid(const StoneGrid& a, const StoneGrid& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            const StoneCell& p = a.At(x, y);
            const StoneCell& q = b.At(x, y);
            ASSERT_TRUE(p.stoneIndexNum == q.stoneIndexNum && p.aliveStatusInt == q.aliveStatusInt &&
                        p.colorCount == q.colorCount && p.isPutObject == q.isPutObject && p.myPos == q.myPos &&
                        p.originalPos == q.originalPos && p.mySize == q.mySize && p.isOriginal == q.isOriginal &&
                        p.hasStoneStatus == q.hasStoneStatus)
                << "cell " << x << ", " << y;
        }
    }
}

class MapSaveTest : public savetest::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Device::ResetForTests();
        auto* go = engine::GameObject::Create("managers");
        model_ = go->AddComponent<SaveModel>();
        maps_ = go->AddComponent<MapSaveModel>();
        saver_ = go->AddComponent<StoneDataSaver>();
        closed_ = 0;
        MapSaveModel::closeLoadingPanel = [this] { ++closed_; };
    }
    void TearDown() override {
        // By now the test body has ended, and a provider set by Play would point at a grid that no
        // longer exists. The panel hook captures this, so it must not outlive the fixture either.
        StoneDataSaver::fieldProvider = nullptr;
        MapSaveModel::closeLoadingPanel = nullptr;
        engine::Device::ResetForTests();
        SaveFolderTest::TearDown();
    }
    // The field in play for the save now.
    void Play(int mapNumber, const StoneGrid& grid) {
        // The provider keeps a pointer, not a copy, and builds the view when it is called. The
        // grid passed to Play must stay alive until the last save of the test has asked for it.
        const StoneGrid* g = &grid;
        StoneDataSaver::fieldProvider = [mapNumber, g]() -> std::optional<StoneDataSaver::Field> {
            return StoneDataSaver::Field{mapNumber, StoneGridView(*g)};
        };
    }
    std::optional<StoneGrid> Restored(int mapId, int w, int h) { return maps_->LoadMapData(mapId).LoadStoneData(w, h, kRows); }

    SaveModel* model_ = nullptr;
    MapSaveModel* maps_ = nullptr;
    StoneDataSaver* saver_ = nullptr;
    int closed_ = 0;
};

TEST_F(MapSaveTest, HomeMapFieldRoundTrip) {
    const StoneGrid field = MakeField(101, 514, 1);
    model_->GetNowSaveSlot().isChangeStoneData = true;
    Play(0, field);
    saver_->SaveStoneData();
    EXPECT_FALSE(Exists(MapSaveModel::MapFileName(0)));  // written one frame later
    game().RunFrames(1);
    EXPECT_TRUE(Exists(MapSaveModel::MapFileName(0)));
    EXPECT_FALSE(Exists(MapSaveModel::TempMapFileName(0)));
    EXPECT_TRUE(Exists(SaveModel::_saveFileName));  // the document follows the field
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(model_->GetNowSaveSlot().isChangeStoneData);

    // From here on the test acts as a new run. SaveModel comes first because restoring map 0
    // consults the slot's isMapReset. model_ and saver_ still point at components of the earlier
    // run and are not used again.
    Start();
    engine::GameObject::Create("save")->AddComponent<SaveModel>();
    maps_ = engine::GameObject::Create("maps")->AddComponent<MapSaveModel>();
    auto grid = Restored(0, 101, 514);
    ASSERT_TRUE(grid.has_value());
    ExpectSameGrid(*grid, Expected(field));

    // A grid read cell by cell stores the same field.
    MapSaveData byCell;
    byCell.SaveStoneData(StoneGridView(101, 514, [&field](int x, int y, StoneCell& out) {
        out = field.At(x, y);
        return true;
    }));
    MapSaveData byBlock;
    byBlock.SaveStoneData(StoneGridView(field));
    // Equal text means that both ways of feeding a view store the same cells in the same order.
    EXPECT_EQ(byCell.ToJsonText(), byBlock.ToJsonText());
}

TEST_F(MapSaveTest, OlderFilesAndTheOldKeyAreStillRead) {
    const StoneGrid field = MakeField(12, 9, 2);
    MapSaveData d;
    d.SaveStoneData(StoneGridView(field));
    d.bossSetPosList = {{3, 4}, {0, 0}};
    // The record form: one JSON object per cell, under the old key.
    SaveJsonValue j = SaveJsonValue::object();
    j["stoneParentSaveDatas"] = d.stoneParentSaveDatas;
    j["bossSetPosList"] = d.bossSetPosList;
    ASSERT_TRUE(store().Save(MapSaveModel::MapFileName(3), "mapData", j.dump()));
    auto grid = Restored(3, 12, 9);
    ASSERT_TRUE(grid.has_value());
    ExpectSameGrid(*grid, Expected(field));
    EXPECT_EQ(maps_->_loadedData.bossSetPosList, (std::vector<Vector2Int>{{3, 4}, {0, 0}}));
}

TEST_F(MapSaveTest, AFieldThatDoesNotFitTheMapIsGeneratedAnew) {
    const StoneGrid field = MakeField(10, 14, 3);
    MapSaveData good;
    good.SaveStoneData(StoneGridView(field));
    // The untouched data must load first. Otherwise the refusals below could come from a field
    // that never loads.
    ASSERT_TRUE(good.LoadStoneData(10, 14, kRows).has_value());
    EXPECT_FALSE(good.LoadStoneData(10, 15, kRows).has_value());  // the map grew
    EXPECT_FALSE(good.LoadStoneData(14, 10, kRows).has_value());  // same count, other shape
    EXPECT_FALSE(good.LoadStoneData(20, 7, kRows).has_value());

    struct Case {
        const char* what;
        // Cells are stored column by column, cell (x, y) at x * h + y, which is why the height is
        // passed in. With h = 14, cell (4, 4) is entry 60 and (1, 1) is entry 15. The lambdas
        // capture nothing, so they convert to this plain function pointer.
        void (*spoil)(std::vector<StoneParentSaveData>&, int h);
    };
    // Cell (0, 0) is the origin of a big stone, (1, 1) one of its covered cells; (4, 4) a
    // plain cell.
    const Case cases[] = {
        {"row out of range", [](auto& c, int h) { c[4 * h + 4].stoneIndexNum = 40; }},
        {"placed block row out of range", [](auto& c, int h) {
             c[4 * h + 4].isPutObject = true;
             c[4 * h + 4].stoneIndexNum = 20;
         }},
        {"negative row", [](auto& c, int h) { c[4 * h + 4].stoneIndexNum = -5; }},
        {"unknown state", [](auto& c, int h) { c[4 * h + 4].aliveStatusInt = 4; }},
        {"unknown light", [](auto& c, int h) { c[4 * h + 4].colorCount = 3; }},
        {"origin outside", [](auto& c, int h) { c[1 * h + 1].originalPos = {-1, 0}; }},
        {"stone too big", [](auto& c, int) { c[0].mySize = 15; }},
        {"size zero", [](auto& c, int h) { c[4 * h + 4].mySize = 0; }},
        {"points at a covered cell", [](auto& c, int h) { c[4 * h + 4].originalPos = {1, 1}, c[4 * h + 4].isOriginal = false; }},
        {"stored for another place", [](auto& c, int h) { c[4 * h + 4].myPos = {4, 5}; }},
        {"origin flag disagrees", [](auto& c, int h) { c[4 * h + 4].isOriginal = false; }},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so one case's damage cannot cause the next one's refusal.
        MapSaveData bad = good;
        c.spoil(bad.stoneParentSaveDatas, 14);
        EXPECT_FALSE(bad.LoadStoneData(10, 14, kRows).has_value()) << c.what;
    }
    // Damaged packed cells read as no field at all.
    MapSaveData read;
    std::string text = good.ToJsonText();
    // The search text is 9 characters long, so + 12 lands on the fourth character of the packed
    // cells. Flipping its lowest bit changes the content and keeps the length.
    text[text.find("\"cells\":\"") + 12] ^= 0x01;
    read.ReadJsonText(text);
    EXPECT_FALSE(read.LoadStoneData(10, 14, kRows).has_value());
}

TEST_F(MapSaveTest, OnlyMapsBelowFiftyAndTheVaultAreStoredAndOnlyBelowFiftyRead) {
    const StoneGrid field = MakeField(6, 6, 4);
    SaveSlot& slot = model_->GetNowSaveSlot();
    for (int map : {60, 9999}) {
        slot.isChangeStoneData = true;
        Play(map, field);
        saver_->SaveStoneData();
        game().RunFrames(2);
    }
    EXPECT_FALSE(Exists(MapSaveModel::MapFileName(60)));
    EXPECT_TRUE(Exists(MapSaveModel::MapFileName(9999)));
    EXPECT_TRUE(Exists(SaveModel::_saveFileName));
    // Map 60 gets no map file, yet its save still closes the panel, so the count reaches 2.
    EXPECT_EQ(closed_, 2);
    // A file of map 60 (or the vault) is never read back.
    ASSERT_TRUE(MapSaveModel::WriteMapFile(maps_->_loadedData, 60));
    EXPECT_TRUE(maps_->LoadMapData(60).stoneParentSaveDatas.empty());
    EXPECT_TRUE(maps_->LoadMapData(9999).stoneParentSaveDatas.empty());
}

TEST_F(MapSaveTest, MapZeroResetGeneratesOnceThenReadsAgain) {
    const StoneGrid field = MakeField(6, 8, 5);
    MapSaveData d;
    d.SaveStoneData(StoneGridView(field));
    ASSERT_TRUE(MapSaveModel::WriteMapFile(d, 0));
    SaveSlot& slot = model_->GetNowSaveSlot();
    slot.isMapReset = true;
    // The first load after the reset gives no field and clears the flag but leaves the file, so
    // the second load finds it with nothing written in between.
    EXPECT_FALSE(Restored(0, 6, 8).has_value());
    EXPECT_FALSE(slot.isMapReset);
    EXPECT_TRUE(Restored(0, 6, 8).has_value());
    maps_->DeleteMapData(0);
    EXPECT_FALSE(Restored(0, 6, 8).has_value());
}

TEST_F(MapSaveTest, TheOldestFieldStoreIsDeleted) {
    ASSERT_TRUE(store().Save(MapSaveModel::oldMapFile, "mapData", "{}"));
    ASSERT_TRUE(store().Save(MapSaveModel::storeDefaultFile, "mapData", "{}"));
    ASSERT_TRUE(store().Save(MapSaveModel::storeDefaultFile, "other", "kept"));
    // The old file goes as a whole, but the default file loses just its mapData key, since other
    // data can live there under its own keys.
    maps_->DeleteMapKey();
    EXPECT_FALSE(Exists(MapSaveModel::oldMapFile));
    EXPECT_FALSE(store().KeyExists(MapSaveModel::storeDefaultFile, "mapData"));
    EXPECT_EQ(store().Load(MapSaveModel::storeDefaultFile, "other"), "kept");
}

TEST_F(MapSaveTest, EachPendingWriteCarriesItsOwnSnapshot) {
    StoneGrid a = MakeField(8, 8, 6);
    const StoneGrid b = MakeField(8, 8, 7);
    const StoneGrid aAtSave = a;
    maps_->SaveMapDataAsync(StoneGridView(a), 1);
    // In the same frame: the live grid changes, map 2 is loaded and stored.
    a.At(3, 3) = StoneCell::Make({3, 3}, {3, 3}, 1, -1, false);
    // Loading map 2 works on _loadedData while map 1 still waits. A pending write that read from
    // there, or from the live grid, would store the wrong field in map 1.
    maps_->LoadMapData(2);
    maps_->SaveMapDataAsync(StoneGridView(b), 2);
    EXPECT_EQ(maps_->pendingWrites(), 2);
    game().RunFrames(1);
    EXPECT_EQ(maps_->pendingWrites(), 0);
    auto ra = Restored(1, 8, 8);
    auto rb = Restored(2, 8, 8);
    ASSERT_TRUE(ra && rb);
    ExpectSameGrid(*ra, Expected(aAtSave));
    ExpectSameGrid(*rb, Expected(b));
}

TEST_F(MapSaveTest, TheChangeFlagStaysWhenTheMapFileWasNotWritten) {
    const StoneGrid field = MakeField(6, 6, 8);
    SaveSlot& slot = model_->GetNowSaveSlot();
    slot.isChangeStoneData = true;
    Play(4, field);
    saver_->SaveStoneData();
    // The fault is set after the call and before the frame because the write happens in the frame.
    // It strikes once: the retry below succeeds without clearing it.
    store().InjectFault(engine::SaveStore::Step::OpenTemp, engine::SaveStore::Fault::Fail);
    game().RunFrames(1);
    EXPECT_FALSE(Exists(MapSaveModel::MapFileName(4)));
    EXPECT_TRUE(slot.isChangeStoneData);
    EXPECT_EQ(closed_, 1);
    saver_->SaveStoneData();
    game().RunFrames(1);
    EXPECT_TRUE(Exists(MapSaveModel::MapFileName(4)));
    EXPECT_FALSE(slot.isChangeStoneData);
    // Unchanged fields save only the document.
    store().DeleteFile(MapSaveModel::MapFileName(4));
    saver_->SaveStoneData();
    game().RunFrames(1);
    EXPECT_FALSE(Exists(MapSaveModel::MapFileName(4)));
}

TEST_F(MapSaveTest, AnInterruptedMapWriteIsReadFromItsTemporaryFile) {
    const StoneGrid older = MakeField(7, 9, 9);
    const StoneGrid newer = MakeField(7, 9, 10);
    MapSaveData d;
    d.SaveStoneData(StoneGridView(older));
    ASSERT_TRUE(MapSaveModel::WriteMapFile(d, 5));
    d.SaveStoneData(StoneGridView(newer));
    // Killed after the temporary file was whole, before its rename.
    ASSERT_TRUE(store().Save(MapSaveModel::TempMapFileName(5), MapSaveModel::MapKey(5), d.ToJsonText()));
    // Both files hold a whole field now. The temporary one must win, as it is the later save, and
    // it must be gone after the load.
    auto grid = Restored(5, 7, 9);
    ASSERT_TRUE(grid.has_value());
    ExpectSameGrid(*grid, Expected(newer));
    EXPECT_FALSE(Exists(MapSaveModel::TempMapFileName(5)));
}

TEST_F(MapSaveTest, TwoSaveNowsNinetySecondsApartAddNinetySeconds) {
    auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    engine::Device::SetClockForTests([&now] { return now; });
    // Counting starts here, so the clock has to be replaced before. A save adds the time since the
    // last one: 30 after the first, 30 + 90 = 120 after the second.
    saver_->StartClock();
    now += std::chrono::seconds(30);
    saver_->SaveStoneData();
    const float before = model_->GetNowSaveSlot().totalPlayTime;
    EXPECT_FLOAT_EQ(before, 30.0f);
    now += std::chrono::seconds(90);
    saver_->SaveStoneData();
    EXPECT_FLOAT_EQ(model_->GetNowSaveSlot().totalPlayTime - before, 90.0f);
    now -= std::chrono::seconds(500);  // a clock set back adds nothing
    saver_->SaveStoneData();
    EXPECT_FLOAT_EQ(model_->GetNowSaveSlot().totalPlayTime, 120.0f);
}

}  // namespace
