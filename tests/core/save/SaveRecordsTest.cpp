/*
 * Checks the counting, limit and lookup rules of the saved records in memory, without writing a
 * save. Rules that depend only on a record or slot run as plain tests on local objects. Limits,
 * stone categories and warp refunds go through RecordsTest, whose tables and save model the
 * records look up by themselves. The accessors that take a row number grow their list when the row
 * is absent, so many tests create data just by asking for it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "tests/core/save/SaveTestSupport.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace game;

namespace {

// A save model and the resources manager with small tables; no frame runs, so the
// tables are only what the test puts there.
class RecordsTest : public savetest::SaveFolderTest {
protected:
    // The base SetUp has to run first: it makes the store and the Game that the objects created
    // below live in.
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("managers");
        res_ = go->AddComponent<ResourcesMaster>();
        res_->stoneTable = std::make_unique<StoneTable>();
        // Row numbers matter to the sums: rows 0 and 4 have category 0, rows 1 and 3 have category
        // 10, and row 2 belongs to neither.
        for (int category : {0, 10, 3, 10, 0}) {
            StoneData s;
            s.Category = category;
            res_->stoneTable->masters.push_back(s);
        }
        res_->rareItemTable = std::make_unique<RareItemTable>();
        // Two rows, so row 1 holds at most 7 and row 9 lies outside the table.
        for (int max : {5, 7}) {
            RareItemData r;
            r.Max = max;
            res_->rareItemTable->masters.push_back(r);
        }
        model_ = engine::GameObject::Create("save")->AddComponent<SaveModel>();
        model_->DataInit();
    }
    SaveSlot& slot() { return model_->GetNowSaveSlot(); }

    ResourcesMaster* res_ = nullptr;
    SaveModel* model_ = nullptr;
};

// Spending takes free crystals before paid ones and is all or nothing. With 3 free and 20 paid,
// using 10 takes the 3 and then 7 paid, leaving 13. A use of zero or less changes nothing, so a
// negative amount cannot add crystals.
TEST(CommonSaveDataTest, CrystalsSpendFreeOnesFirst) {
    struct Case {
        int freeBefore, paidBefore, use, freeAfter, paidAfter;
    };
    const Case cases[] = {
        {3, 20, 10, 0, 13},
        {12, 20, 10, 2, 20},
        {4, 5, 10, 4, 5},  // 9 in all: nothing
        {3, 20, 0, 3, 20},
        {3, 20, -4, 3, 20},
        {10, 0, 10, 0, 0},
    };
    for (const auto& c : cases) {
        CommonSaveData d;
        d.freeCrystal = c.freeBefore;
        d.crystal = c.paidBefore;
        d.UseCrystal(c.use);
        EXPECT_EQ(d.freeCrystal, c.freeAfter) << c.freeBefore << "/" << c.paidBefore << " use " << c.use;
        EXPECT_EQ(d.crystal, c.paidAfter) << c.freeBefore << "/" << c.paidBefore << " use " << c.use;
    }
    CommonSaveData d;
    d.AddCrystal(5, 2);
    EXPECT_EQ(d.GetCrystalAmount(), 7);
}

// Asking for row 5 of an empty list makes rows 0 to 5, hence six. The returned reference is the
// row itself, so writing through it changes the slot.
TEST(SaveSlotTest, GrowingAccessorsAppendDefaultRows) {
    SaveSlot s;
    ItemSaveData& item = s.GetItemData(5);
    EXPECT_EQ(s.itemSaveList.size(), 6u);
    EXPECT_EQ(&item, &s.itemSaveList[5]);
    s.GetItemData(2).haveAmount = 4;
    EXPECT_EQ(s.itemSaveList.size(), 6u);  // an existing row is returned, nothing added
    EXPECT_EQ(s.itemSaveList[2].haveAmount, 4);
    // A row made on demand is not all zero: these flags start out true.
    EXPECT_TRUE(s.GetSozaiData(3).isShow);
    EXPECT_TRUE(s.GetEnchantData(0).isFab);

    // The current preset is made on first use, with its name and ten empty slots.
    EXPECT_FALSE(s.GetSettingAcce(0));
    // Preset number 2 needs rows 0, 1 and 2, so even this query grows the list to three.
    s.heroData.currentAccePresetNum = 2;
    EXPECT_FALSE(s.GetSettingAcce(4));
    ASSERT_EQ(s.accessoryPresetDataList.size(), 3u);
    EXPECT_EQ(s.accessoryPresetDataList[2].presetName, "preset name");
    for (int a : s.accessoryPresetDataList[2].acceIndexList) EXPECT_EQ(a, -1);
    // The accessory counts as set in whichever of the ten places it stands, here the eighth.
    s.GetAccePresetData().acceIndexList[7] = 4;
    EXPECT_TRUE(s.GetSettingAcce(4));
}

// The array is padded with zeros up to the index before the increment: {0} at index 3 becomes {0,
// 0, 0, 0} and then {0, 0, 0, 1}.
TEST(SaveSlotTest, IncrementValueAtIndexGrowsTheArray) {
    EXPECT_EQ(SaveSlot::IncrementValueAtIndex({0}, 3), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(SaveSlot::IncrementValueAtIndex({2, 5}, 1), (std::vector<int>{2, 6}));
    EXPECT_EQ(SaveSlot::IncrementValueAtIndex({}, 0), (std::vector<int>{1}));
}

// With a maximum of 5, levels 0 and 1 show nothing, 3 shows "+3", and 5 or more shows "+MAX". A
// maximum of 1 shows "+MAX" even at level 0. The second text adds the stored level uncut, so 7 of
// 5 reads "+MAX(7)".
TEST(SaveSlotTest, AccessoryPlusAmountTexts) {
    struct Case {
        int maxLevel, level;
        const char* text;
        const char* textWith;
    };
    const Case cases[] = {
        {5, 0, "", ""},
        {5, 1, "", ""},
        {5, 3, "+3", "+3"},
        {5, 5, "+MAX", "+MAX(5)"},
        {5, 7, "+MAX", "+MAX(7)"},
        {1, 1, "+MAX", "+MAX(1)"},
        {1, 0, "+MAX", "+MAX(0)"},
    };
    for (const auto& c : cases) {
        AccessorySaveData a;
        a.plusAmount = c.level;
        EXPECT_EQ(a.GetPlustAmountText(c.maxLevel), c.text) << c.maxLevel << "/" << c.level;
        EXPECT_EQ(a.GetPlustAmountTextWith(c.maxLevel), c.textWith) << c.maxLevel << "/" << c.level;
    }
    AccessorySaveData a;
    // The first argument is the maximum: 4 + 4 would be 8 and stops at 5.
    a.AddPlusAmount(5, 4);
    a.AddPlusAmount(5, 4);
    EXPECT_EQ(a.plusAmount, 5);
    EXPECT_TRUE(a.IsMaxAmount(5));
}

TEST(SaveSlotTest, LargestFishTakesTheFirstOnTiesAndCountsOnlyCaughtFish) {
    SaveSlot s;
    EXPECT_EQ(s.GetLargestFishWithIndex(), (std::pair<FishSaveData*, int>{nullptr, -1}));
    s.GetFishSaveData(1).maxSize = 999;  // never caught: not counted
    s.GetFishSaveData(2).AddAmount(300);
    s.GetFishSaveData(4).AddAmount(300);
    s.GetFishSaveData(3).AddAmount(120);
    // Rows 2 and 4 tie at 300, and the lower row wins. The pointer leads into the slot's own list.
    auto [fish, row] = s.GetLargestFishWithIndex();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(fish, &s.fishSaveList[2]);
    EXPECT_EQ(s.GetFishSyuruiAmount(), 3);

    // The argument is the size of one fish, not a number of fish: each call adds one to the count
    // and returns whether the size is a new best.
    FishSaveData f;
    EXPECT_TRUE(f.AddAmount(1500));
    EXPECT_FALSE(f.AddAmount(1500));  // equal size: counted, no new best
    EXPECT_EQ(f.haveAmount, 2);
    f.haveAmount = FishSaveData::FISH_MAX_AMOUNT;
    f.AddAmount(1);
    EXPECT_EQ(f.haveAmount, FishSaveData::FISH_MAX_AMOUNT);
}

TEST(SaveSlotTest, DrillRemovalClearsOnlyTheFirstEquipSlot) {
    SaveSlot s;
    DrillSaveData a, b;
    a.uniqueId = 77;
    b.uniqueId = 78;
    s.AddDrillData(a);
    s.AddDrillData(b);
    // The same ID stands in two places, so the test can tell clearing the first match from
    // clearing both.
    s.heroData.activeDrillUniqueIdList = {77, 78, 77};
    s.RemoveHeroDrill(77);
    EXPECT_EQ(s.heroData.activeDrillUniqueIdList, (std::array<int, 3>{0, 78, 77}));
    // Removing the record also takes the drill out of its equip place, which no later lookup could
    // resolve.
    s.RemoveDrillById(78);
    EXPECT_EQ(s.heroData.activeDrillUniqueIdList, (std::array<int, 3>{0, 0, 77}));
    ASSERT_EQ(s.GetHaveDrillAmount(), 1);
    EXPECT_EQ(s.GetDrillData(77), &s.drillSaveList[0]);
    EXPECT_EQ(s.GetDrillData(78), nullptr);
    s.RemoveDrillById(5);  // none: nothing changes
    EXPECT_EQ(s.GetHaveDrillAmount(), 1);
    // Zero marks an empty equip place, so it must never be given out as an ID.
    EXPECT_NE(s.MakeUniqueDrillId(), 0);
}

TEST(SaveSlotTest, ArtifactLevelCountsOnlyWhileSwitchedOn) {
    SaveSlot s;
    s.kokuinLevelList[9] = 4;
    EXPECT_EQ(s.GetKokuinLevel(9), 0);
    s.KokuinToggleBool[9] = true;
    EXPECT_EQ(s.GetKokuinLevel(9), 4);
    EXPECT_EQ(s.GetKokuinLevel(20), 0);
    // A negative number gives level 0 instead of reading before the array.
    EXPECT_EQ(s.GetKokuinLevel(-1), 0);
}

TEST_F(RecordsTest, AmountsStopAtTheirLimits) {
    SozaiSaveData sozai;
    sozai.haveAmount = 3;
    // The stock stops at 0, but the use counter takes the full 5 asked for. Adding works alike:
    // 1500 fills the stock to 1000 while the total got counts all 1500.
    sozai.DecAmount(5);
    EXPECT_EQ(sozai.haveAmount, 0);
    EXPECT_EQ(sozai.useAmount, 5);
    sozai.AddAmount(1500);
    EXPECT_EQ(sozai.haveAmount, 1000);
    EXPECT_EQ(sozai.totalGotAmount, 1500);
    EXPECT_TRUE(sozai.isFirstGot);
    // Artifact 9 raises the material limit while it is switched on.
    slot().kokuinLevelList[9] = 2;
    slot().KokuinToggleBool[9] = true;
    // This record is not in the slot, yet its limit follows the current slot's artifact level:
    // 1000 + 500 is cut to 1200.
    sozai.AddAmount(500);
    EXPECT_EQ(sozai.haveAmount, 1200);

    EnchantSaveData enchant;
    enchant.haveAmount = 998;
    enchant.AddAmount(5);
    EXPECT_EQ(enchant.haveAmount, 999);
    enchant.DecAmount(1000);
    EXPECT_EQ(enchant.haveAmount, 0);

    ItemSaveData item;
    item.haveAmount = 99;
    item.AddAmount(3);
    EXPECT_EQ(item.haveAmount, 100);
    EXPECT_TRUE(item.CheckGetBool());
    item.DecAmount(2);
    item.DecAmount();
    EXPECT_EQ(item.haveAmount, 97);
    EXPECT_EQ(item.useAmount, 3);

    RareItemSaveData rare;
    rare.AddAmount(1, 10);
    EXPECT_EQ(rare.haveAmount, 7);
    rare.AddAmount(9, 1);  // no such row: unchanged
    EXPECT_EQ(rare.haveAmount, 7);

    slot().gold = 9'999'999'990LL;
    slot().AddGold(100);
    EXPECT_EQ(slot().gold, 9'999'999'999LL);
    slot().kokuinLevelList[18] = 1;  // its switch does not matter
    // A plain sum of this and the present gold would overflow, so the limit has to hold without
    // it. Level 1 raises the limit by 10,000,000,000.
    slot().AddGold(INT64_MAX);
    EXPECT_EQ(slot().gold, 19'999'999'999LL);
}

TEST_F(RecordsTest, SumsByStoneCategoryAndWarpPointsGiveTheirItemBack) {
    SaveSlot& s = slot();
    s.GetStoneData(1).getAmount = 2;
    s.GetStoneData(3).getAmount = 5;
    s.GetStoneData(2).getAmount = 9;  // not a boss row
    s.GetStoneData(0).destroyAmount = 10;
    s.GetStoneData(4).destroyAmount = 6;
    s.GetStoneData(2).destroyAmount = 1;
    // Boss rows are those of category 10: 2 + 5, without the 9 of row 2. Category 0 below adds
    // rows 0 and 4, 10 + 6.
    EXPECT_EQ(s.GetBossAmount(), 7);
    EXPECT_EQ(s.GetCategoryDestroyAmount(0), 16);
    EXPECT_EQ(s.GetAllStoneDestroyAmount(), 17);

    s.warpSaveDataList = {WarpSaveData(1, {2, 3}), WarpSaveData(2, {4, 5}), WarpSaveData(1, {6, 7}),
                          WarpSaveData(1, {8, 9})};
    EXPECT_EQ(s.GetWarpSetAmount(1), 3);
    auto list = s.GetWarpDataList(1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].setPosition, engine::Vector2Int(6, 7));
    s.GetItemData(5).haveAmount = 98;
    // Deletes every warp of map 1 and returns one of item 5 for each: 98 + 3 would be 101, cut to
    // 100.
    s.DeleteWarpSaveData(1);
    ASSERT_EQ(s.warpSaveDataList.size(), 1u);
    EXPECT_EQ(s.warpSaveDataList[0].mapNumber, 2);
    EXPECT_EQ(s.itemSaveList[5].haveAmount, 100);  // three given back, held at most 100
}

}  // namespace
