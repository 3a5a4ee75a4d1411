/*
 * Checks how ResourcesMaster works out its limits, picks a return position, cycles its hue and
 * loads its tables step by step. A test with scripted data first creates a MasterResources, whose
 * constructor resets the seams, and only then sets its own seam functions, which would be lost in
 * the other order. The load tests fill the tables with PutAllTables, spoil one if needed, and pass
 * the game to RunLoad, which returns the frame at which each event was first seen. Seams, hooks
 * and settings are static, so they have to be put back before the next test.
 */
#include <gtest/gtest.h>

#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/Time.h"
#include "tests/core/masterdata/MasterTestSupport.h"

namespace game {
namespace {

TEST(ResourcesMasterTest, GoldLimitFollowsTheStoredLevelOfArtifact18) {
    testing::MasterResources res;
    int stored = 0;
    // Only index 18 answers with the level, and kokuinLevel below gives 0 throughout. A limit read
    // from another index or from the wrong function would stay at its base and fail every row
    // above level 0.
    MasterSeams::slot.storedKokuinLevel = [&stored](int i) { return i == 18 ? stored : 0; };
    MasterSeams::slot.kokuinLevel = [](int) { return 0; };  // switched off: must not matter
    struct Case {
        int level;
        int64_t limit;
    };
    // Up to level 29 the rows fit (level + 1) x 10,000,000,000 - 1, so level 1 gives
    // 19,999,999,999. Level 30 adds 100,000,000,000 to level 29, and the ten levels from 30 to 40
    // add that amount ten times.
    const Case cases[] = {
        {0, 9'999'999'999LL},
        {1, 19'999'999'999LL},
        {29, 299'999'999'999LL},
        {30, 399'999'999'999LL},
        {40, 1'399'999'999'999LL},
    };
    for (const auto& c : cases) {
        stored = c.level;
        EXPECT_EQ(ResourcesMaster::GetMaxMoney(), c.limit) << c.level;
        EXPECT_EQ(ResourcesMaster::MaxMoneyFor(c.level), c.limit) << c.level;
    }
    // A corrupt level saturates instead of wrapping.
    EXPECT_EQ(ResourcesMaster::MaxMoneyFor(INT32_MAX), INT64_MAX);
}

TEST(ResourcesMasterTest, HoldingLimitsReadTheSlotAtEveryCall) {
    testing::MasterResources res;
    int artifact9 = 3;
    // Other indexes answer 50 here and 77 below, so a limit that reads the wrong one comes out
    // clearly different. Level 3 of artifact 9 lifts the limit from 1000 to 1300, which is 100 a
    // level.
    MasterSeams::slot.kokuinLevel = [&artifact9](int i) { return i == 9 ? artifact9 : 50; };
    MasterSeams::slot.rareItemAmount = [](int i) { return i == 3 ? 5 : (i == 6 ? 2 : 77); };
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(), 1300);
    artifact9 = 0;  // switched off
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(), 1000);
    EXPECT_EQ(ResourcesMaster::GetDrillMaxAmount(), 250);
    EXPECT_EQ(ResourcesMaster::GetMaxFuriwake(), 1019);
    EXPECT_EQ(ResourcesMaster::GetEnchantMaxAmount(), 999);
    MasterSeams::ResetForTests();  // no slot facts: the base limits
    EXPECT_EQ(ResourcesMaster::GetDrillMaxAmount(), 200);
    EXPECT_EQ(ResourcesMaster::GetMaxMoney(), 9'999'999'999LL);
}

TEST(ResourcesMasterTest, ReturnPositionIsChosenByMapRange) {
    testing::MasterResources res;
    engine::Game game;
    auto* rm = engine::GameObject::Create("rm")->AddComponent<ResourcesMaster>();
    // The entries all differ, entry 2 being (20, 102), so a stored position tells which entry was
    // used.
    for (int i = 0; i < 7; ++i) rm->backPositionList[static_cast<size_t>(i)] = {i * 10, 100 + i};
    int map = 0;
    std::optional<engine::Vector2Int> stored;
    MasterSeams::currentMapNumber = [&map] { return std::optional<int>(map); };
    MasterSeams::slot.setBackVelmoraCavePos = [&stored](engine::Vector2Int p) { stored = p; };
    struct Case {
        int map;
        int entry;  // -1: nothing changes
    };
    // The numbers sit on the edges of the ranges: 1 and 49 share entry 2, and 50 already takes
    // entry 3. 9999 has an entry of its own, while its neighbours 9998 and 10000 store nothing.
    const Case cases[] = {{0, 0}, {1, 2}, {49, 2}, {50, 3}, {99, 3}, {100, 6}, {150, 6}, {199, 6}, {200, 1}, {299, 1}, {300, 5}, {399, 5}, {9999, 4}, {500, -1}, {-1, -1}, {400, -1}, {9998, -1}, {10000, -1}};
    for (const auto& c : cases) {
        map = c.map;
        // Without this, a map that stores nothing would still show the position of the case
        // before.
        stored.reset();
        rm->SetBeforeHeroPos();
        if (c.entry < 0) {
            EXPECT_FALSE(stored.has_value()) << c.map;
        } else {
            ASSERT_TRUE(stored.has_value()) << c.map;
            EXPECT_EQ(*stored, rm->backPositionList[static_cast<size_t>(c.entry)]) << c.map;
        }
    }
}

TEST(ResourcesMasterTest, HueRisesByOnePointFiveASecondAndRestartsAtZero) {
    testing::MasterResources res;
    engine::Game game;
    auto* rm = engine::GameObject::Create("rm")->AddComponent<ResourcesMaster>();
    std::vector<float> hues;
    // About 40 steps of 0.025 lead from 0 to 1, so 90 frames hold two restarts and end before a
    // third.
    for (int i = 0; i < 90; ++i) {
        game.RunFrames(1);
        hues.push_back(rm->floatCount());
    }
    // Each frame adds 0.025 (1.5 x 1/60 s) until the sum passes 1, which gives 0 instead.
    int resets = 0;
    for (size_t i = 1; i < hues.size(); ++i) {
        if (hues[i] == 0.0f) {
            ++resets;
            EXPECT_GT(hues[i - 1] + 0.025f, 1.0f);
        } else {
            EXPECT_NEAR(hues[i] - hues[i - 1], 0.025f, 1e-5f) << i;
            EXPECT_LE(hues[i], 1.0f);
        }
    }
    EXPECT_EQ(resets, 2);  // one cycle lasts about two thirds of a second
}

// Small valid tables for all ten files.
void PutAllTables(testing::MasterResources& res) {
    using testing::FullTable;
    // A table without rows is a load error, so each file gets at least one. The second stone row,
    // index 1, has Category 10 and is the one the load test expects in bossNumberList.
    res.Put(StoneTable::FilePath, FullTable<StoneData>({{{"Category", "0"}, {"Name_en", "Soil"}},
                                                        {{"Category", "10"}, {"Name_en", "King"}}}));
    res.Put(SozaiTable::FilePath, FullTable<SozaiData>({{{"SellValue", "5"}}}));
    res.Put(FishTable::FilePath, FullTable<FishSozaiData>({{{"Size", "3"}}}));
    res.Put(ItemTable::FilePath, FullTable<ItemData>({{{"Value", "1"}}}));
    res.Put(DrillTable::FilePath, FullTable<DrillData>({{{"Mining", "3"}}}));
    res.Put(MapGateTable::FilePath, FullTable<MapGateData>({{{"Rank", "0"}}}));
    res.Put(MapStoneTable::FilePath, FullTable<MapStoneData>({{{"StoneNumber", "1"}}}));
    res.Put(EnchantTable::FilePath, FullTable<EnchantData>({{{"Rank", "2"}}}));
    res.Put(AccessoryTable::FilePath, FullTable<AccessoryData>({{{"MaxLevel", "10"}}}));
    res.Put(RareItemTable::FilePath, FullTable<RareItemData>({{{"Max", "5"}}}));
}

// Notes the frame before handing on to the base Start, so that RunLoad can count from there. -1
// means that Start has not run yet.
class ProbedMaster : public ResourcesMaster {
public:
    int64_t startFrame = -1;
    void Start() override {
        startFrame = engine::Time::frameCount();
        ResourcesMaster::Start();
    }
};

struct Timeline {
    std::map<std::string, int64_t> firstFrame;  // event -> frame it was first seen, counted from Start
};

Timeline RunLoad(engine::Game& game, ProbedMaster*& rm, int frames) {
    Timeline tl;
    // Keeps the first sighting only, because a filled table is seen again on every later frame.
    auto seen = [&](const std::string& what, bool now) {
        if (now && !tl.firstFrame.count(what)) tl.firstFrame[what] = engine::Time::frameCount() - rm->startFrame;
    };
    ResourcesMaster::hooks.heroInit = [&] { seen("hero", true); };
    ResourcesMaster::hooks.commonInit = [&] { seen("common", true); };
    ResourcesMaster::hooks.destroyLoadObject = [&] { seen("cover", true); };
    ResourcesMaster::hooks.owabiInit = [&] { seen("owabi", true); };
    for (int i = 0; i < frames; ++i) {
        game.RunFrames(1);
        if (rm->startFrame < 0) continue;
        // A non-null pointer is not enough: a table is assigned before its load runs, so it counts
        // as loaded only once it has rows.
        seen("stone", rm->stoneTable && !rm->stoneTable->All().empty());
        seen("sozai", rm->sozaiTable && !rm->sozaiTable->All().empty());
        seen("fish", rm->fishTable && !rm->fishTable->All().empty());
        seen("item", rm->itemTable && !rm->itemTable->All().empty());
        seen("drill", rm->drillTable && !rm->drillTable->All().empty());
        seen("gate", rm->mapGateTable && !rm->mapGateTable->All().empty());
        seen("mapStone", rm->mapStoneTable && !rm->mapStoneTable->All().empty());
        seen("enchant", rm->enchantTable && !rm->enchantTable->All().empty());
        seen("accessory", rm->accessoryTable && !rm->accessoryTable->All().empty());
        seen("rare", rm->rareItemTable && !rm->rareItemTable->All().empty());
        seen("loaded", rm->isLoaded);
    }
    // The hooks are static and capture locals of this function by reference, so they must be
    // cleared before it returns.
    ResourcesMaster::hooks = {};
    return tl;
}

TEST(ResourcesMasterTest, LoadRoutineTakesThirteenFramesOneStepAFrame) {
    testing::MasterResources res;
    PutAllTables(res);
    engine::Game game;
    ProbedMaster* rm = engine::GameObject::Create("rm")->AddComponent<ProbedMaster>();
    Timeline tl = RunLoad(game, rm, 30);
    // Start is frame 0. Some frames complete two things, such as item and drill at 5 or hero and
    // common at 9. Comparing the whole map also catches an event that is missing.
    const std::map<std::string, int64_t> expected = {
        {"stone", 2},
        {"sozai", 3},
        {"fish", 4},
        {"item", 5},
        {"drill", 5},
        {"gate", 6},
        {"mapStone", 6},
        {"enchant", 7},
        {"accessory", 8},
        {"rare", 8},
        {"hero", 9},
        {"common", 9},
        {"cover", 10},
        {"owabi", 11},
        {"loaded", 12},
    };
    EXPECT_EQ(tl.firstFrame, expected);
    EXPECT_EQ(rm->stoneTable->bossNumberList, (std::vector<int>{1}));
    EXPECT_EQ(ResourcesMaster::Instance(), rm);
}

TEST(ResourcesMasterTest, AFailingTableStopsTheRoutineAndKeepsEarlierTables) {
    testing::MasterResources res;
    PutAllTables(res);
    // Goes straight into files because Put would use the test key. This text is encrypted under a
    // different key from the one in the settings, so the load fails at the enchant table.
    res.files[EnchantTable::FilePath] = CsvDecryptor::Encrypt("Rank\n2\n", "ZZZZ456789abcdefghijABCDEFGHIJ01", testing::kIv);
    engine::Game game;
    ProbedMaster* rm = engine::GameObject::Create("rm")->AddComponent<ProbedMaster>();
    Timeline tl = RunLoad(game, rm, 30);
    EXPECT_FALSE(rm->isLoaded);
    // Steps count from 1 and may cover two tables: stone 1, sozai 2, fish 3, item and drill 4,
    // gate and mapStone 5, enchant 6.
    EXPECT_EQ(rm->failedStep(), 6);
    for (const char* t : {"stone", "sozai", "fish", "item", "drill", "gate", "mapStone"}) {
        EXPECT_TRUE(tl.firstFrame.count(t)) << t;
    }
    for (const char* t : {"enchant", "accessory", "rare", "hero", "common", "cover", "owabi", "loaded"}) {
        EXPECT_FALSE(tl.firstFrame.count(t)) << t;
    }
    ASSERT_TRUE(rm->enchantTable);  // assigned before its load ran
    EXPECT_FALSE(rm->accessoryTable);
}

// A table that reads no row, or whose header lacks a column of the record, stops the
// load at its step with the reason kept for the load scene (and logged).
TEST(ResourcesMasterTest, AnEmptyTableOrAMissingColumnIsALoadError) {
    struct Case {
        const char* what;
        std::string sozaiText;
        const char* reason;
    };
    // FullTable returns a header line and one row, each ending in a newline. header keeps its
    // newline, so the cases can append lines to it directly.
    std::string full = testing::FullTable<SozaiData>({{{"SellValue", "5"}}});
    std::string header = full.substr(0, full.find('\n') + 1);
    const Case cases[] = {
        {"empty text", "", "empty"},
        {"header only", header, "no row"},
        {"every row with the wrong cell count", header + "1,2\n3\n", "no row"},
        {"a column missing", "SaveNumber,Release\n0,1\n", "lacks the column"},
    };
    for (const auto& c : cases) {
        testing::MasterResources res;
        PutAllTables(res);
        res.Put(SozaiTable::FilePath, c.sozaiText);
        engine::Game game;
        ProbedMaster* rm = engine::GameObject::Create("rm")->AddComponent<ProbedMaster>();
        RunLoad(game, rm, 30);
        EXPECT_FALSE(rm->isLoaded) << c.what;
        EXPECT_EQ(rm->failedStep(), 2) << c.what;
        EXPECT_NE(rm->failureReason().find(SozaiTable::FilePath), std::string::npos) << c.what << ": " << rm->failureReason();
        EXPECT_NE(rm->failureReason().find(c.reason), std::string::npos) << c.what << ": " << rm->failureReason();
        // fish comes one step after sozai, so its table is not even created.
        EXPECT_FALSE(rm->fishTable) << c.what;
    }
    // A line with the wrong cell count is still skipped: the rest loads.
    testing::MasterResources res;
    PutAllTables(res);
    // One good row, a line of only two cells, then the good row again: two rows must remain.
    res.Put(SozaiTable::FilePath, full + "1,2\n" + full.substr(full.find('\n') + 1));
    engine::Game game;
    ProbedMaster* rm = engine::GameObject::Create("rm")->AddComponent<ProbedMaster>();
    RunLoad(game, rm, 30);
    EXPECT_TRUE(rm->isLoaded);
    EXPECT_EQ(rm->failureReason(), "");
    ASSERT_EQ(rm->sozaiTable->All().size(), 2u);
}

TEST(ResourcesMasterTest, LoadsTheStagedDataSetWithTheBuildSettings) {
    // The build encrypted data/LowTable with the settings' key; the game reads it back.
    engine::Settings saved = engine::Settings::Get();
    // No MasterResources here: with the seams at their defaults the tables come from the data
    // directory and the key from settings.json. The settings are therefore saved and put back by
    // hand.
    MasterSeams::ResetForTests();
    auto& s = engine::Settings::Get();
    ASSERT_TRUE(s.LoadFile(std::string(VELMORA_BINARY_DIR) + "/data/settings.json"));
    s.dataDir = std::string(VELMORA_BINARY_DIR) + "/data";
    {
        // The inner block ends the game before the settings are put back.
        engine::Game game;
        ProbedMaster* rm = engine::GameObject::Create("rm")->AddComponent<ProbedMaster>();
        Timeline tl = RunLoad(game, rm, 14);
        EXPECT_EQ(rm->failedStep(), 0);
        EXPECT_TRUE(rm->isLoaded);
        EXPECT_EQ(tl.firstFrame["loaded"], 12);
        EXPECT_FALSE(rm->stoneTable->bossNumberList.empty());
    }
    engine::Settings::Get() = saved;
}

TEST(ResourcesMasterTest, ASecondInstanceDestroysItself) {
    testing::MasterResources res;
    engine::Game game;
    auto* first = engine::GameObject::Create("a")->AddComponent<ResourcesMaster>();
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("b");
    second->AddComponent<ResourcesMaster>();
    game.RunFrames(2);
    EXPECT_EQ(ResourcesMaster::Instance(), first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace game
