// The enchant draws: pools, payment, the many draws and the reveal.
#include <cmath>

#include "tests/progression/enchant/EnchantFixture.h"
#include "tests/support/SeededDraws.h"

namespace game::testing {
namespace {

using enchant::Pool;

// 1.201 has no exact float; the nearest is slightly smaller, 1.2009999752. Pool B needs a draw
// strictly below the threshold, so a draw equal to it falls to pool A, and the next float down,
// 1.2009998560, is the first to reach B.
TEST(EnchantPools, ThresholdSplitsAtTheFloatNearest1201) {
    const float nearest = 1.201f;
    EXPECT_FLOAT_EQ(nearest, 1.2009999752f);
    EXPECT_FALSE(enchant::TakesPoolB(nearest, enchant::STAR_COIN_THRESHOLD));  // pool A
    const float below = std::nextafter(nearest, 0.0f);
    EXPECT_EQ(below, 1.2009998560f);
    EXPECT_TRUE(enchant::TakesPoolB(below, enchant::STAR_COIN_THRESHOLD));  // pool B
    // The two ends of the range show that these boxes leave nothing to chance: even the lowest
    // draw, 0, keeps a treasure box out of B, and even the highest, 100, puts a golden box into
    // it.
    EXPECT_FALSE(enchant::TakesPoolB(0.0f, enchant::TREASURE_THRESHOLD));
    EXPECT_TRUE(enchant::TakesPoolB(100.0f, enchant::GOLDEN_THRESHOLD));
}

// The star-coin draw's pool on either side of its seeded draw in [0, 100]: B only below
// the threshold.
TEST(EnchantPools, PoolOfTheDrawOnEitherSideOfTheThreshold) {
    const float t = enchant::STAR_COIN_THRESHOLD;
    for (bool below : {true, false}) {
        SCOPED_TRACE(below ? "just below" : "just above");
        // The search repeats the draw PickAorB makes, with the same range. If PickAorB drew
        // anything else first, the seed found would no longer predict its result.
        const uint64_t seed = seeded::SeedWhere([below, t] {
            const float d = engine::Random::Range(0.0f, 100.0f);
            return below ? seeded::JustBelow(d, t, 0.0f, 100.0f) : seeded::JustAbove(d, t, 0.0f, 100.0f);
        });
        ASSERT_NE(seed, 0u);
        // The search has used the generator itself, so it is set back to the start of the found
        // sequence.
        seeded::Reseed(seed);
        EXPECT_EQ(enchant::PickAorB(t), below ? Pool::B : Pool::A);
    }
}

class DrawTest : public EnchantFixture {};

TEST_F(DrawTest, PoolsOfTheShippedTableAndTheOddsLine) {
    EXPECT_EQ(enchant::PoolRows(Pool::A).size(), 22u);
    EXPECT_EQ(enchant::PoolRows(Pool::B).size(), 95u);
    EXPECT_EQ(enchant::PoolRows(Pool::C).size(), 91u);
    Draws().PanelInit();
    // The 91 is the size of pool C, the pool of the dark draw.
    EXPECT_EQ(Draws().kakurituText.value, "★6= 20/91");
    // Story rank 0: the dark draw is covered.
    EXPECT_TRUE(Draws().rank10Object->activeSelf());
    Draws().SelfClose();
    Slot().storyRank = 10;
    // The cover is decided when the panel opens, so the new story rank needs a reopening to show.
    Draws().PanelInit();
    EXPECT_FALSE(Draws().rank10Object->activeSelf());
}

TEST_F(DrawTest, TreasureBoxesNeverRareGoldenBoxesAlwaysRare) {
    Draws().PanelInit();
    for (int round = 0; round < 5; ++round) {
        Item(enchant::TREASURE_BOX).haveAmount = 10;
        Draws().PressTamatebakoGachaButton();
        // The drawn enchants are already in stock when the reveal starts, so closing it early
        // loses none. It has to be closed, because a press during a reveal is ignored.
        Draws().GachaEffectClose();
        Item(enchant::GOLDEN_BOX).haveAmount = 10;
        Draws().PressGoldGachaButton();
        Draws().GachaEffectClose();
    }
    // Five rounds of ten boxes make 50 of each kind. Treasure boxes give rank 0 alone, golden
    // boxes ranks 1 to 4.
    EXPECT_EQ(StockOfRanks(0, 0), 50);
    EXPECT_EQ(StockOfRanks(1, 4), 50);
    EXPECT_EQ(StockOfRanks(5, 5), 0);
    Give(enchant::DARK_STAR, 50);
    // The golden boxes may already have left enchants of these ranks, so the dark draw is measured
    // by the increase: all ten must be of rank 2 or higher.
    const int high = StockOfRanks(2, 5);
    Draws().PressDarkGachaButton();
    EXPECT_EQ(StockOfRanks(2, 5), high + 10);
}

// One way of drawing and its price. The number in what is an item or a material depending on the
// item flag, and counter points to the slot's count that the press raises by counterGain.
struct PayCase {
    const char* name;
    void (CreateEnchantPanel::*press)();
    bool item;
    int what;
    int cost;
    int counterGain;
    int SaveSlot::*counter;
};

TEST_F(DrawTest, PaymentOfEachDrawAndTheRefusal) {
    const PayCase cases[] = {
        {"ten", &CreateEnchantPanel::PressNormalGachaButton, false, enchant::STAR_COIN, 50, 10, &SaveSlot::gachaCount},
        {"hundred", &CreateEnchantPanel::Press100Button, false, enchant::STAR_COIN, 500, 100, &SaveSlot::gachaCount},
        {"thousand", &CreateEnchantPanel::Press1000Button, false, enchant::STAR_COIN, 5000, 1000, &SaveSlot::gachaCount},
        {"treasure", &CreateEnchantPanel::PressTamatebakoGachaButton, true, enchant::TREASURE_BOX, 10, 10, &SaveSlot::gachaCount},
        {"golden", &CreateEnchantPanel::PressGoldGachaButton, true, enchant::GOLDEN_BOX, 10, 10, &SaveSlot::goldenGachaCount},
        {"dark", &CreateEnchantPanel::PressDarkGachaButton, false, enchant::DARK_STAR, 50, 10, &SaveSlot::darkGachaCount},
    };
    Draws().PanelInit();
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto setHeld = [&](int n) {
            if (c.item) {
                Item(c.what).haveAmount = n;
            } else {
                Give(c.what, n);
            }
        };
        auto held = [&] { return c.item ? Item(c.what).haveAmount : Have(c.what); };
        // Too few: the refusal, nothing drawn, but the counter has risen.
        setHeld(c.cost - 1);
        // Read afresh for each case, because the first four share gachaCount.
        const int before = Slot().*c.counter;
        const int stock = TotalStock();
        (Draws().*c.press)();
        // Golden boxes have a refusal text of their own. The item flag is tested too, so that a
        // material with the same number would not be mistaken for them.
        EXPECT_TRUE(CautionShows(c.what == enchant::GOLDEN_BOX && c.item ? "金の玉手箱不足" : "素材不足"));
        EXPECT_EQ(Slot().*c.counter, before + c.counterGain);
        EXPECT_EQ(held(), c.cost - 1);
        EXPECT_EQ(TotalStock(), stock);
        hub->cautionPanel->SelfClose();
        // Exactly the cost: paid down to 0, every draw made.
        setHeld(c.cost);
        (Draws().*c.press)();
        EXPECT_EQ(held(), 0);
        Run(3.0);
        // The refused press counted as well as the paid one: for the ten draw, the counter goes up
        // by 10 twice while the stock grows by 10 once.
        EXPECT_EQ(Slot().*c.counter, before + 2 * c.counterGain);
        EXPECT_EQ(TotalStock(), stock + c.counterGain);
        Draws().GachaEffectClose();
        // The window is closed only if this draw left one, so that the next case starts without
        // it.
        if (hub->textWindowPanel->isShown()) hub->textWindowPanel->SelfClose();
    }
}

TEST_F(DrawTest, ThousandWaitsTenFramesAndReportsTheRareCount) {
    Give(enchant::STAR_COIN, 5000);
    Draws().PanelInit();
    const int savesBefore = saves;
    Draws().Press1000Button();
    EXPECT_TRUE(hub->loadingPanel->isShown());
    // Draws 0 to 98 run at once; then one frame before each of 99, 199, ..., 999.
    EXPECT_EQ(TotalStock(), 99);
    for (int f = 1; f <= 9; ++f) {
        game.RunFrames(1);
        // After the first frame 199 draws are done and after the ninth 999. The tenth frame is
        // left with a single draw, number 999, which makes 1,000.
        EXPECT_EQ(TotalStock(), 99 + 100 * f);
    }
    game.RunFrames(1);
    EXPECT_EQ(TotalStock(), 1000);
    // One save covers the whole run, not one per draw or per frame.
    EXPECT_EQ(saves, savesBefore + 1);
    // While it runs the panel stays open, back key included.
    backKey->Update();
    Draws().SelfClose();
    EXPECT_TRUE(Draws().isOpen());
    Run(0.6);
    EXPECT_FALSE(hub->loadingPanel->isShown());
    EXPECT_EQ(Message(), workshop::CautionText("100連ガチャ結果") + std::to_string(StockOfRanks(1, 4)));
    // By the threshold, about 1.2 draws in 100 come from pool B, so 1,000 draws bring about 12
    // rare enchants.
    EXPECT_GT(StockOfRanks(1, 4), 0);
    EXPECT_EQ(StockOfRanks(5, 5), 0);
    Draws().SelfClose();
    EXPECT_FALSE(Draws().isOpen());
}

TEST_F(DrawTest, PressesDuringARevealOrManyDrawsAreIgnored) {
    Give(enchant::STAR_COIN, 1000);
    Draws().PanelInit();
    Draws().PressNormalGachaButton();
    EXPECT_TRUE(Draws().isRevealing());
    Draws().PressNormalGachaButton();
    Draws().Press100Button();
    // The two presses made during the reveal neither count nor cost anything, unlike a press
    // refused for lack of coins, which does count.
    EXPECT_EQ(Slot().gachaCount, 10);
    EXPECT_EQ(Have(enchant::STAR_COIN), 950);
    Draws().GachaEffectClose();
    Draws().Press100Button();
    // The hundred draws are still running, so this press is ignored too: 10 + 100 = 110 on the
    // counter and 950 - 500 = 450 coins.
    Draws().PressNormalGachaButton();
    EXPECT_EQ(Slot().gachaCount, 110);
    EXPECT_EQ(Have(enchant::STAR_COIN), 450);
}

TEST_F(DrawTest, ClosingThePanelResetsTheReveal) {
    Give(enchant::STAR_COIN, 100);
    Draws().PanelInit();
    Draws().PressNormalGachaButton();
    Draws().PressSkipButton();
    // Skip and a changed speed are both left behind on purpose, so that closing has something to
    // reset.
    Draws().tamatebakoOpenSpd = 1.0f;
    Draws().SelfClose();
    EXPECT_FALSE(Draws().isSkip);
    EXPECT_FLOAT_EQ(Draws().tamatebakoOpenSpd, CreateEnchantPanel::OPEN_SPEED);
    Draws().PanelInit();
    EXPECT_FALSE(Draws().isRevealing());
    // The next draw reveals one box at a time again.
    Draws().PressNormalGachaButton();
    // The first box starts 0.5 + 0.2 = 0.7 seconds in and the second at 0.9, so at 0.75 exactly
    // one has started. A skip left over from before would have started more.
    Run(0.75);
    int opened = 0;
    for (auto& b : Draws().tamatebakoContents) opened += b->boxItem >= 0 ? 1 : 0;
    EXPECT_EQ(opened, 1);
}

TEST_F(DrawTest, AnEmptyPoolRefusesBeforeAnythingIsCounted) {
    for (auto& row : rm->enchantTable->masters) {
        // Pool C holds ranks 2 and up, so this empties it, while ranks 0 and 1 stay available to
        // the other draws.
        if (row.Rank >= 2) row.Release = 0;
    }
    Give(enchant::DARK_STAR, 50);
    Draws().PanelInit();
    Draws().PressDarkGachaButton();
    // Too few stars would have raised this counter; an empty pool does not.
    EXPECT_EQ(Slot().darkGachaCount, 0);
    EXPECT_EQ(Have(enchant::DARK_STAR), 50);
    EXPECT_FALSE(Draws().isRevealing());
}

class RevealTest : public EnchantFixture {
protected:
    TamatebakoContent& Box(int i) { return *Draws().tamatebakoContents[static_cast<size_t>(i)]; }
};

TEST_F(RevealTest, EachRankOpensItsOwnWay) {
    const int r0 = RowsOfRank(0)[0], r2 = RowsOfRank(2)[0], r5 = RowsOfRank(5)[0];
    Draws().PanelInit();
    // The boxes are opened directly here, without a draw to show their parent, so the test shows
    // it.
    Draws().tamatebakoParentObject->SetActive(true);
    // A row to open with or without skip, then what must follow: the box picture, whether it waits
    // for a tap, and how often each of three sounds plays. Skip silences the rank 0 sound but not
    // those of ranks 2 and 5.
    struct Case {
        int row;
        bool skip;
        int item;
        bool waits;
        int sys18, sys19, long18;
    };
    const Case cases[] = {
        {r0, false, 8, false, 1, 0, 0},
        {r0, true, 8, false, 0, 0, 0},
        {r2, false, 9, true, 0, 1, 0},
        {r2, true, 9, true, 0, 1, 0},
        {r5, false, 18, true, 0, 0, 1},
        {r5, true, 18, true, 0, 0, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        TamatebakoContent& b = Box(static_cast<int>(i));
        b.ContentInit();
        // The recorded sounds add up over the cases, so the counts from before are subtracted.
        const int s18 = SystemSe(18), s19 = SystemSe(19), l18 = LongSe(18);
        b.OpenEffect(c.row, c.skip);
        EXPECT_EQ(b.boxItem, c.item);
        EXPECT_EQ(SystemSe(18) - s18, c.sys18);
        EXPECT_EQ(SystemSe(19) - s19, c.sys19);
        EXPECT_EQ(LongSe(18) - l18, c.long18);
        Run(1.0);
        EXPECT_EQ(b.opened, !c.waits);
        if (c.waits) {
            // A waiting box keeps its name hidden until it is tapped, so the prize is not given
            // away early.
            EXPECT_EQ(b.enchantName.value, "");
            b.PressMyButton();
            Run(1.0);
            EXPECT_TRUE(b.opened);
        }
        EXPECT_EQ(b.enchantName.value, enchant::Name(c.row));
        EXPECT_EQ(b.rainbowBG->activeSelf(), c.row == r5);
        EXPECT_TRUE(b.enchantBG->activeSelf());
        EXPECT_FALSE(b.kage->activeSelf());
    }
}

TEST_F(RevealTest, SkipOpensTheRestAtOnce) {
    Give(enchant::STAR_COIN, 50);
    Draws().PanelInit();
    Draws().PressNormalGachaButton();
    Run(0.5 + 0.2 * 2 + 0.01);  // two boxes opened one by one
    int before = 0;
    // A boxItem of 0 or more marks a box that has started to open; the name may still be hidden.
    for (int i = 0; i < 10; ++i) before += Box(i).boxItem >= 0 ? 1 : 0;
    EXPECT_EQ(before, 2);
    Draws().PressSkipButton();
    // Slightly more than one 0.2 second step. Without skip the other eight boxes would need 8 x
    // 0.2 = 1.6 seconds.
    Run(0.21);
    for (int i = 0; i < 10; ++i) EXPECT_GE(Box(i).boxItem, 0) << i;
    // The close button comes 0.4 s after the last box.
    EXPECT_FALSE(Draws().gachaEffectCloseButton->activeSelf());
    Run(0.45);
    EXPECT_TRUE(Draws().gachaEffectCloseButton->activeSelf());
    // Rare boxes still wait for their tap (a box opens 0.68 s after it starts).
    Run(0.3);
    // The last boxes started at most 0.21 seconds after the skip and 0.75 seconds have passed
    // since, more than the 0.68 needed. What is still closed is therefore waiting for a tap, not
    // for time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Box(i).opened, Box(i).boxItem == enchant::TREASURE_BOX) << i;
}

}  // namespace
}  // namespace game::testing
