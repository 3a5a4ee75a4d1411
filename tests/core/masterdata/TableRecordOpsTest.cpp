/*
 * Checks the lookups and derived values of the master-data records and tables, using small tables
 * typed in as text or built by the test support. Where a record needs something from outside its
 * table, such as the locale, a sprite or what the player holds, the test replaces a callback in
 * MasterSeams and checks the answer, in places also which questions were asked. The tests that do
 * so declare a MasterResources first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/SozaiTable.h"
#include "core/masterdata/StoneTable.h"
#include "tests/core/masterdata/MasterTestSupport.h"

namespace game {
namespace {

TEST(TableRecordOpsTest, ParseSkillsSplitsAtAmpersands) {
    struct Case {
        const char* skills;
        std::vector<int> parsed;
    };
    // A space before a number is accepted, and -1 is passed through as an ordinary number, not
    // read as "no skill".
    const Case ok[] = {{"3&5", {3, 5}}, {"-1", {-1}}, {"11", {11}}, {"0& 7&2", {0, 7, 2}}};
    for (const auto& c : ok) {
        StoneData s;
        s.Skills = c.skills;
        EXPECT_EQ(s.ParseSkills(), c.parsed) << c.skills;
    }
    // An empty part is an error wherever it stands, so the empty text throws instead of giving an
    // empty list.
    for (const char* bad : {"", "3&", "&3", "3&&5", "x"}) {
        StoneData s;
        s.Skills = bad;
        EXPECT_THROW(s.ParseSkills(), MasterDataError) << "\"" << bad << "\"";
    }
}

// A row number read from a save or another table is checked before it indexes the rows:
// the first and last rows are found, every number outside (the ends included) gives null.
TEST(TableRecordOpsTest, RowFindsEveryRowAndNothingOutsideTheTable) {
    DrillTable t;
    t.LoadPlainText("Category,Mining\n2,10\n0,20\n102,30\n");
    ASSERT_EQ(t.All().size(), 3u);
    for (int n = 0; n < 3; ++n) {
        ASSERT_NE(t.Row(n), nullptr) << n;
        // Comparing addresses shows that Row hands out the table's own element and not a copy.
        EXPECT_EQ(t.Row(n), &t.All()[static_cast<size_t>(n)]) << n;
    }
    EXPECT_EQ(t.Row(2)->Mining, 30);
    // 3 is the first number past the three rows; the two extremes would expose a check that does
    // arithmetic on the number before comparing it.
    for (int n : {-1, 3, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(t.Row(n), nullptr) << n;
    }
    EXPECT_EQ(DrillTable{}.Row(0), nullptr);
}

TEST(TableRecordOpsTest, DrillStatusArraysAreInStatusOrder) {
    DrillTable t;
    // The columns stand in a different order from the status arrays, and the first row holds
    // distinct primes, so any two swapped statuses show up.
    t.LoadPlainText(
        "Mining,Attack,MoveSpeed,AttackSpeed,Defense,Luck,Fishing,Health,A0,A1,A2,A3,A4,A5,A6,A7,"
        "Sozai0,SozaiAmount0,Sozai1,SozaiAmount1,Sozai2,SozaiAmount2,Sozai3,SozaiAmount3,Sozai4,SozaiAmount4\n"
        "2,3,5,7,11,13,17,19,1,2,3,4,5,6,7,8,50,3,1,10,-1,0,-1,0,-1,0\n"
        "3,0,0,0,0,0,0,10,0,0,0,0,0,0,0,0,-1,0,-1,0,-1,0,-1,0,-1,0\n"
        "5,25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,0,-1,0,-1,0,-1,0,-1,0\n");
    ASSERT_EQ(t.All().size(), 3u);
    const DrillData& d = t.All()[0];
    using A8 = std::array<int, 8>;
    // MoveSpeed (5) comes before AttackSpeed (7) in the columns, but after it in the status order.
    EXPECT_EQ(d.GetBaseStatus(), (A8{19, 2, 3, 7, 5, 11, 13, 17}));  // Health, Mining, Attack, AttackSpeed, ...
    EXPECT_EQ(d.GetAwakenStatusList(), (A8{1, 2, 3, 4, 5, 6, 7, 8}));
    using Recipe = std::array<std::array<int, 2>, 5>;
    // Unused pairs stay in the list as {-1, 0}, so the recipe keeps its five entries.
    EXPECT_EQ(d.GetMakeSozaiList(), (Recipe{{{50, 3}, {1, 10}, {-1, 0}, {-1, 0}, {-1, 0}}}));
    // Caps: x 1.2 in float, halves to even: 3.6 -> 4, 6 -> 6, 30 -> 30.
    EXPECT_EQ(t.All()[1].GetMaxStatus(), (A8{12, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.All()[2].GetMaxStatus(), (A8{0, 6, 30, 0, 0, 0, 0, 0}));
}

TEST(TableRecordOpsTest, MakeEnableFollowsTheOpeningMaterial) {
    testing::MasterResources res;
    std::vector<int> asked;
    // The list records every question, which lets the test prove that -1 is decided without asking
    // at all.
    MasterSeams::slot.sozaiFirstGot = [&asked](int i) {
        asked.push_back(i);
        return i == 7;
    };
    DrillData d;
    d.OpenSozaiNum = -1;
    EXPECT_FALSE(d.GetMakeEnable());  // never made, whatever is held
    EXPECT_TRUE(asked.empty());
    d.OpenSozaiNum = 7;
    EXPECT_TRUE(d.GetMakeEnable());
    d.OpenSozaiNum = 8;
    EXPECT_FALSE(d.GetMakeEnable());
    EXPECT_EQ(asked, (std::vector<int>{7, 8}));
}

TEST(TableRecordOpsTest, MaterialPriceUsesArtifactZeroAndRareItemsOneAndFive) {
    struct Case {
        int sellValue, k, r1, r5;
        int64_t price;
    };
    const Case cases[] = {
        {100, 50, 1, 0, 300},  // v = 150, x 200%
        {100, 0, 0, 0, 100},
        {100, 0, 0, 1, 103},  // + 3% per rare item 5
        {7, 33, 0, 2, 9},     // v = trunc(7 x 1.33) = 9, x 106% = 9.54 -> 9
        {1000000, 0, 2, 0, 3000000},
        // The order of the single-precision products shows: 50 x 106 / 100 = 53, where
        // 50 x (106 / 100) gives 52; (18 / 100 + 1) x 50 = 59, then x 103 / 100 = 60.77 -> 60,
        // where (18 + 100) / 100 x 50 gives 58 and so 59.
        {50, 0, 0, 2, 53},
        {50, 18, 0, 1, 60},
    };
    for (const auto& c : cases) {
        SozaiData s;
        s.SellValue = c.sellValue;
        EXPECT_EQ(s.GetCurrentValue(c.k, c.r1, c.r5), c.price) << c.sellValue << " " << c.k << " " << c.r1 << " " << c.r5;
    }
    // From the slot: artifact 0 (as switched) and rare items 1 and 5.
    testing::MasterResources res;
    // Every other index answers with a different number (99 here, 40 below), so reading the wrong
    // artifact or rare item would change the price from 100 x 1.5 x 2 = 300.
    MasterSeams::slot.kokuinLevel = [](int i) { return i == 0 ? 50 : 99; };
    MasterSeams::slot.rareItemAmount = [](int i) { return i == 1 ? 1 : (i == 5 ? 0 : 40); };
    SozaiData s;
    s.SellValue = 100;
    EXPECT_EQ(s.GetCurrentValue(), 300);
}

TEST(TableRecordOpsTest, EnchantAmountStringCountsReleasedRowsFromTheLowRank) {
    EnchantTable t;
    // Five rows have Release 1, with ranks 1, 2, 5, 5 and 3; the rows with 0 and -1 must not
    // count.
    t.LoadPlainText("Release,Rank\n1,1\n1,2\n1,5\n1,5\n1,3\n0,5\n-1,5\n");
    // Released rows of rank 2 or higher are 2, 5, 5 and 3, which makes 4; two of them have rank 5.
    EXPECT_EQ(t.GetEnchantAmountString(2, 5), "2/4");
    EXPECT_EQ(t.GetEnchantAmountString(0, 1), "1/5");
    // The low rank bounds both numbers: the two rows of rank 5 lie below 6, so even the first
    // number is 0.
    EXPECT_EQ(t.GetEnchantAmountString(6, 5), "0/0");
}

TEST(TableRecordOpsTest, BossListHoldsCategoryTenRowsAscending) {
    testing::MasterResources res;
    auto stones = [](std::vector<const char*> categories) {
        std::vector<std::map<std::string, std::string>> rows;
        for (const char* c : categories) rows.push_back({{"Category", c}});
        return testing::FullTable<StoneData>(rows);
    };
    res.Put(StoneTable::FilePath, stones({"0", "10", "11", "10", "2"}));
    StoneTable t;
    // The stale 99 must vanish, which shows that Load rebuilds the list instead of appending to
    // it.
    t.bossNumberList = {99};
    t.Load();
    EXPECT_EQ(t.bossNumberList, (std::vector<int>{1, 3}));
    res.Put(StoneTable::FilePath, stones({"0", "11"}));
    t.Load();
    EXPECT_TRUE(t.bossNumberList.empty());
}

TEST(TableRecordOpsTest, LocalizedTextIsChosenOnceAtFirstUse) {
    testing::MasterResources res;
    SozaiTable t;
    t.LoadPlainText("Name,Name_en,Disc,Disc_en\n鉄,Iron,硬い,Hard\n銅,Copper,赤い,Red\n");
    std::optional<std::string> locale;  // none selected yet
    MasterSeams::locale = [&locale] { return locale; };
    const SozaiData& first = t.All()[0];
    EXPECT_EQ(first.sozaiName(), "Iron");
    locale = "ja";
    EXPECT_EQ(first.sozaiName(), "Iron");  // kept for the rest of the run
    // The description is read here for the first time, after the switch to "ja", and is still
    // English: the choice is kept for the record, not for each text.
    EXPECT_EQ(first.sozaiDisc(), "Hard");
    // This record has not been read yet, so it makes its own choice now, under "ja".
    const SozaiData& second = t.All()[1];
    EXPECT_EQ(second.sozaiDisc(), "赤い");
    EXPECT_EQ(second.sozaiName(), "銅");
    locale = "fr";
    StoneData s;
    s.Name = "岩";
    s.Name_en = "Rock";
    EXPECT_EQ(s.stoneName(), "Rock");
}

TEST(TableRecordOpsTest, SpriteIsCachedOnceFoundAndLookedUpAgainWhileMissing) {
    testing::MasterResources res;
    static const int kSprite = 0;
    std::vector<std::string> asked;
    bool present = false;
    MasterSeams::spriteLookup = [&](const std::string& path) -> SpriteHandle {
        asked.push_back(path);
        return present ? &kSprite : nullptr;
    };
    SozaiData s;
    s.ImagePass = "sozai_007";
    EXPECT_EQ(s.SozaiSprite(), nullptr);
    EXPECT_EQ(s.SozaiSprite(), nullptr);
    present = true;
    EXPECT_EQ(s.SozaiSprite(), &kSprite);
    present = false;
    EXPECT_EQ(s.SozaiSprite(), &kSprite);  // cached
    // Two misses and the first hit make three lookups; the fourth call is answered without one.
    EXPECT_EQ(asked, (std::vector<std::string>(3, "Sozai/sozai_007")));
}

}  // namespace
}  // namespace game
