/*
 * Checks the price, effect text and unlock rules of the artifacts as plain functions, then the
 * panel rows that apply them to the save slot. The panel tests write gold, levels and flags
 * straight into the slot, have the rows read them through PanelInit() or ContentInit(), and call
 * the press handlers directly. A purchase or an unlock is then judged by both the slot and the
 * texts shown. As a direct call bypasses the button's interactable state, the handlers have to
 * refuse a forbidden purchase themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/StoneTable.h"
#include "core/save/SaveSlot.h"
#include "core/ui/HeaderPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/status/ArtifactRules.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

// One price lookup: k is the artifact's base value (kisoValue on the panel row), and level is the
// level already owned, so price is what the next level costs.
struct PriceCase {
    int artifact;
    int64_t k;
    int level;
    int64_t price;
};

TEST(ArtifactRules, PricesFollowTheBandsOfEachArtifact) {
    // Pairs of neighbouring levels pin the band edges. For artifact 1 with k = 10, level 29 costs
    // 10 + 29 = 39, level 30 costs 10 + 10 x 30 = 310 and level 100 costs 10 + 100 x 100 = 10,010.
    // Artifact 19 costs its base value at both levels tried.
    const PriceCase cases[] = {
        {1, 10, 0, 10},
        {1, 10, 29, 39},
        {1, 10, 30, 310},
        {1, 10, 99, 1'000},
        {1, 10, 100, 10'010},
        {0, 1'000, 29, 3'900},
        {0, 1'000, 30, 31'000},
        {0, 1'000, 100, 50'001'000},
        {3, 1'000, 200, 10'000'000'000},
        {3, 1'000, 201, 20'000'000'000},
        {14, 10, 100, 110},
        {15, 10, 400, 410},
        {2, 100, 50, 5'000'100},
        {5, 10, 200, 1'000'010},
        {5, 10, 1'000, 30'000'010},
        {9, 10, 300, 30'000'010},
        {19, 777, 0, 777},
        {19, 777, 5'000, 777},
    };
    for (const PriceCase& c : cases) {
        EXPECT_EQ(artifact::Price(c.artifact, c.k, c.level), c.price) << "artifact " << c.artifact << " level " << c.level;
    }
}

// Signed overflow is undefined in C++ and often shows as a negative number, a price that any
// amount of gold would cover, so it has to be caught before the arithmetic is done.
TEST(ArtifactRules, APriceThatWouldWrapReadsAsTheLargestValue) {
    // k + 3,000·k·L passes 2^63 with k = 10^12 at level 4,000.
    EXPECT_EQ(artifact::Price(5, 1'000'000'000'000, 4'000), artifact::PRICE_OVERFLOW);
    // At level 0 nothing is added to k, so the largest base value still fits and is returned as it
    // is.
    EXPECT_EQ(artifact::Price(0, INT64_MAX, 0), INT64_MAX);
    // Even at 3,000 x k x L this is about 3.0 x 10^18, below 2^63 (about 9.2 x 10^18), so a high
    // price alone must not count as overflow.
    EXPECT_GT(artifact::Price(5, 1'000'000'000'000, 999), 0);
}

TEST(ArtifactRules, EffectTextsByArtifact) {
    // 6000 is 30 x 200; the level after 200 adds 1000 instead of 30. Artifact 10 has the same kind
    // of bend at 500, where one more level adds 500.
    EXPECT_EQ(artifact::EffectText(3, "Bomb", 200), "Bomb + 6000");
    EXPECT_EQ(artifact::EffectText(3, "Bomb", 201), "Bomb + 7000");
    EXPECT_EQ(artifact::EffectText(10, "Heal", 500), "Heal + 15000");
    EXPECT_EQ(artifact::EffectText(10, "Heal", 501), "Heal + 15500");
    EXPECT_EQ(artifact::EffectText(0, "Sale", 7), "Sale x 7%");
    EXPECT_EQ(artifact::EffectText(4, "Life", 3), "Life + 60");
    EXPECT_EQ(artifact::EffectText(17, "Wall", 2), "Wall + 20%");
    EXPECT_EQ(artifact::EffectText(18, "Vault", 0), "Vault Lv.0");
}

class ArtifactPanelTest : public StatusFixture {};

// Each artifact's condition, its measure put on the threshold (still shut) and one above
// it (open). Counts that are sums are spread over two rows.
TEST_F(ArtifactPanelTest, UnlockConditionsAreStrict) {
    // Has to be loaded before the cases are built, because rowsOf() searches its masters for
    // stones of a category.
    rm->stoneTable = std::make_unique<StoneTable>();
    rm->stoneTable->LoadPlainText(Table("stone"), "stone");
    // Gives the first two rows of a category, or fewer if the table has fewer; the at() calls on
    // the result then throw instead of writing to a wrong row.
    auto rowsOf = [this](int category) {
        std::vector<int> rows;
        const auto& m = rm->stoneTable->masters;
        for (size_t i = 0; i < m.size() && rows.size() < 2; ++i)
            if (m[i].Category == category) rows.push_back(static_cast<int>(i));
        return rows;
    };
    auto destroyed = [rowsOf](int category) {
        // The rows are looked up once, when destroyed() is called, and kept inside the returned
        // setter.
        return [rows = rowsOf(category)](SaveSlot& s, int64_t v) {
            // Halving this way keeps the sum exact for odd values too: 999 becomes 499 + 500.
            s.GetStoneData(rows.at(0)).destroyAmount = v / 2;
            s.GetStoneData(rows.at(1)).destroyAmount = v - v / 2;
        };
    };
    using Set = std::function<void(SaveSlot&, int64_t)>;
    // The largest value passed through this cast is 1,000,000, so nothing is cut off; the bank's
    // threshold, which exceeds an int, goes in uncast.
    auto i32 = [](int64_t v) { return static_cast<int>(v); };
    const Set fishing = [i32](SaveSlot& s, int64_t v) { s.totalFishingCount = i32(v); };
    const Set bank = [](SaveSlot& s, int64_t v) { s.bankGold = v; };
    const std::vector<int> bosses = rowsOf(10);
    // The threshold is the highest measure that still keeps the artifact shut. Artifact 5 is
    // listed twice because a destroyed stone of row 150 or of row 102 is enough on its own.
    const struct Case {
        int artifact;
        Set set;
        int64_t threshold;
    } cases[] = {
        {0, [](SaveSlot& s, int64_t v) { s.gold = v; }, 9'999},
        {1, fishing, 99},
        {2, [i32](SaveSlot& s, int64_t v) { s.makeDrillAmount = i32(v); }, 29},
        {3, [i32](SaveSlot& s, int64_t v) { s.storyRank = i32(v); }, 0},
        {4, fishing, 0},
        {5, [](SaveSlot& s, int64_t v) { s.GetStoneData(150).destroyAmount = v; }, 0},
        {5, [](SaveSlot& s, int64_t v) { s.GetStoneData(102).destroyAmount = v; }, 0},
        {6, [i32](SaveSlot& s, int64_t v) { s.useGateAmount = i32(v); }, 0},
        {7,
         [i32](SaveSlot& s, int64_t v) {
             // The largest single fish counts, not the sum: at the threshold the two sizes are
             // 6,999 and 11,999, which together would already be past it.
             s.GetFishSaveData(2).isFirstGot = true;
             s.GetFishSaveData(2).maxSize = i32(v) - 5'000;
             s.GetFishSaveData(3).isFirstGot = true;
             s.GetFishSaveData(3).maxSize = i32(v);
         },
         11'999},
        {8, destroyed(2), 999},
        {9, destroyed(0), 9'999},
        {10, [i32](SaveSlot& s, int64_t v) { s.GetItemData(0).useAmount = i32(v); }, 999},
        {11, destroyed(0), 19'999},
        {12, destroyed(10), 999},
        {13, destroyed(11), 4'999},
        {14, bank, 9'999'999'999},
        {15, bank, 9'999'999'999},
        {16,
         [i32](SaveSlot& s, int64_t v) {
             s.GetAccessoryData(0).plusAmount = i32(v / 2);
             s.GetAccessoryData(5).plusAmount = i32(v - v / 2);
         },
         19'999},
        {17,
         [i32](SaveSlot& s, int64_t v) {
             s.GetSozaiData(0).haveAmount = i32(v / 2);
             s.GetSozaiData(9).haveAmount = i32(v - v / 2);
         },
         999'999},
        {19,
         [i32, bosses](SaveSlot& s, int64_t v) {
             // Reads getAmount, where artifact 12 uses destroyAmount on the same category of
             // stones.
             s.GetStoneData(bosses.at(0)).getAmount = i32(v / 2);
             s.GetStoneData(bosses.at(1)).getAmount = i32(v - v / 2);
         },
         1'999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("artifact " + std::to_string(c.artifact));
        // A fresh slot for each case, so that no measure set for one artifact can open another.
        SaveSlot s;
        EXPECT_FALSE(artifact::CanUnlock(c.artifact, s, 1));
        c.set(s, c.threshold);
        EXPECT_FALSE(artifact::CanUnlock(c.artifact, s, 1));
        // The setters assign rather than add, so this call replaces the threshold value set
        // before.
        c.set(s, c.threshold + 1);
        EXPECT_TRUE(artifact::CanUnlock(c.artifact, s, 1));
    }
    // Artifact 18 reads the hero's level: 150 or more.
    SaveSlot s;
    EXPECT_FALSE(artifact::CanUnlock(18, s, 149));
    EXPECT_TRUE(artifact::CanUnlock(18, s, 150));
    // Without any fish caught there is no largest one, whatever the stored sizes.
    s.GetFishSaveData(4).maxSize = 50'000;
    EXPECT_FALSE(artifact::CanUnlock(7, s, 1));
}

TEST_F(ArtifactPanelTest, BuyingNeedsTheGoldAndLeavesWhatRemains) {
    ArtifactContent& a = Artifact(1);
    // Set before PanelInit() so that the row shows the price for this base: at level 30 it is 10 +
    // 10 x 30 = 310.
    a.kisoValue = 10;
    Slot().kokuinEnableBool[1] = true;
    Slot().KokuinToggleBool[1] = true;
    Slot().kokuinLevelList[1] = 30;
    // One gold short: the press must give the caution and leave the level alone.
    Slot().gold = 309;
    Artifacts().PanelInit();
    EXPECT_EQ(a.valueText.value, "x310");
    a.PressMyButton();
    EXPECT_TRUE(CautionShows("お金不足"));
    EXPECT_EQ(Slot().kokuinLevelList[1], 30);
    Slot().gold = 310;
    // No new initialisation in between: the press checks the slot's current gold, and the row
    // updates its level text itself.
    a.PressMyButton();
    EXPECT_EQ(Slot().gold, 0);
    EXPECT_EQ(Slot().kokuinLevelList[1], 31);
    EXPECT_EQ(a.levelText.value, "Lv.31");
}

TEST_F(ArtifactPanelTest, ALockedOrMaxedArtifactIsNotSold) {
    ArtifactContent& a = Artifact(2);
    Slot().gold = 1'000'000'000;
    Artifacts().PanelInit();
    a.PressMyButton();  // still locked: a stale press through the cover
    EXPECT_EQ(Slot().kokuinLevelList[2], 0);
    EXPECT_EQ(Slot().gold, 1'000'000'000);
    Slot().kokuinEnableBool[2] = true;
    Slot().kokuinLevelList[2] = a.MaxLevel;
    a.ContentInit();
    EXPECT_EQ(a.valueText.value, "---");
    EXPECT_EQ(a.levelText.value, "Lv.MAX");
    EXPECT_FALSE(a.myButton->interactable());
    // The button is already disabled, so this call shows that the handler checks the maximum level
    // too.
    a.PressMyButton();
    EXPECT_EQ(Slot().kokuinLevelList[2], a.MaxLevel);
    EXPECT_EQ(Slot().gold, 1'000'000'000);
}

TEST_F(ArtifactPanelTest, AnOverflowedPriceCannotBeBought) {
    ArtifactContent& a = Artifact(5);
    a.kisoValue = 1'000'000'000'000;
    // Raised above 4,000 so that the maximum level is not what blocks the purchase.
    a.MaxLevel = 5'000;
    Slot().kokuinEnableBool[5] = true;
    Slot().kokuinLevelList[5] = 4'000;
    // No int64_t price is higher than this gold, so the refusal has to come from the overflow and
    // not from comparing gold with price.
    Slot().gold = INT64_MAX;
    a.ContentInit();
    EXPECT_FALSE(a.myButton->interactable());
    a.PressMyButton();
    EXPECT_EQ(Slot().kokuinLevelList[5], 4'000);
    EXPECT_EQ(Slot().gold, INT64_MAX);
}

TEST_F(ArtifactPanelTest, SwitchedOffShowsLevelZeroInTheNameOnly) {
    ArtifactContent& a = Artifact(18);
    ArtifactContent& b = Artifact(3);
    Slot().kokuinEnableBool[18] = Slot().kokuinEnableBool[3] = true;
    // Artifact 18 has a level but its toggle is left unset, so its name reads level 0 while its
    // level text reads 4.
    Slot().kokuinLevelList[18] = 4;
    Slot().kokuinLevelList[3] = 201;
    Slot().KokuinToggleBool[3] = true;
    Artifacts().PanelInit();
    EXPECT_NE(b.kokuinNameText.value.find(" + 7000"), std::string::npos);
    // Moves the toggle without its notification; ChangeToggle() then applies the new state to the
    // slot and the texts.
    b.toggle->SetIsOnWithoutNotify(false);
    b.ChangeToggle();
    EXPECT_FALSE(Slot().KokuinToggleBool[3]);
    EXPECT_EQ(b.toggleText.value, "OFF");
    EXPECT_NE(b.kokuinNameText.value.find(" + 0"), std::string::npos);
    // Level and price keep following the stored level 201, since switching off suspends the effect
    // shown and not what was bought.
    EXPECT_EQ(b.levelText.value, "Lv.201");
    EXPECT_EQ(b.valueText.value, "x20,000,000,000");
    EXPECT_EQ(a.kokuinNameText.value.substr(a.kokuinNameText.value.size() - 5), " Lv.0");
    EXPECT_EQ(a.levelText.value, "Lv.4");
}

TEST_F(ArtifactPanelTest, TheCoverAndOpenButtonFollowTheUnlock) {
    ArtifactContent& a = Artifact(0);
    // 9,999 is the last amount that keeps artifact 0 shut, so one more gold brings up the open
    // button.
    Slot().gold = 9'999;
    Artifacts().PanelInit();
    EXPECT_TRUE(a.hideImageObject->activeSelf());
    EXPECT_FALSE(a.openButton->activeSelf());
    Slot().gold = 10'000;
    // Makes the row evaluate the condition again with the new gold; the unlock itself still waits
    // for the press.
    a.ContentInit();
    EXPECT_TRUE(a.openButton->activeSelf());
    a.PressOpenButton();
    EXPECT_TRUE(Slot().kokuinEnableBool[0]);
    EXPECT_FALSE(a.hideImageObject->activeSelf());
    EXPECT_EQ(Slot().gold, 10'000);  // unlocking is free
}

}  // namespace
}  // namespace game::testing
