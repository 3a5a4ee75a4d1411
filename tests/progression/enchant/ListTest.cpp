// The enchant list: rows, favourites, picking, synthesis and purification.
#include "core/ui/YesNoPanel.h"
#include "progression/enchant/KegarePanel.h"
#include "tests/progression/enchant/EnchantFixture.h"

namespace game::testing {
namespace {

// A synthesis is started with Merge() and then carried frame by frame to its end with RunMerge();
// stocks and log are read only after that, since the merges happen while frames run.
class ListTest : public EnchantFixture {
protected:
    // Synthesis confirmed through the yes/no dialog.
    void Merge() {
        Enchants().PressBatchButton();
        // A failed ASSERT in a helper returns from the helper alone, so the calling test would run
        // on from here.
        ASSERT_TRUE(hub->yesNoPanel->gameObject()->activeSelf());
        hub->yesNoPanel->PressYes();
        ASSERT_TRUE(Enchants().isGousei);
    }
    // Seconds until the synthesis ends (frames of 1/60 s).
    double RunMerge() {
        int frames = 0;
        // The cap of 1,800 frames (30 s) ends the loop if isGousei is never cleared; the result is
        // then 30.0 instead of a hang.
        while (Enchants().isGousei && frames < 60 * 30) {
            game.RunFrames(1);
            ++frames;
        }
        return frames / 60.0;
    }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        std::string s = hub->addEnchantPanel->logText.value;
        size_t p = 0;
        // Text after the last line break is pushed as well, so a log with n breaks gives n + 1
        // entries and an empty log gives one empty entry.
        while ((p = s.find('\n')) != std::string::npos) {
            out.push_back(s.substr(0, p));
            s = s.substr(p + 1);
        }
        out.push_back(s);
        return out;
    }
};

TEST_F(ListTest, RowsShowOnlyWhatWasObtainedAndTheFilterHidesUnmarked) {
    GiveEnchant(0, 3, false);
    GiveEnchant(5, 0, true);
    Enchants().PanelInit();
    AddEnchantContent* r0 = Enchants().RowOf(0);
    AddEnchantContent* r5 = Enchants().RowOf(5);
    ASSERT_NE(r0, nullptr);
    ASSERT_NE(r5, nullptr);
    EXPECT_TRUE(r0->gameObject()->activeSelf());
    EXPECT_EQ(r0->amountText.value, "x3");
    EXPECT_EQ(r0->nameText.value, "Health Up I");
    EXPECT_EQ(r0->rankText.value, "★");
    EXPECT_TRUE(r0->myButton.value);
    EXPECT_TRUE(r5->gameObject()->activeSelf());
    EXPECT_FALSE(r5->myButton.value);  // stock 0: listed, not pickable
    EXPECT_FALSE(Enchants().RowOf(1)->gameObject()->activeSelf());
    // Setting the toggle's value does not apply the filter by itself; ChangeFab() carries it into
    // the slot and hides row 0, which has stock but no mark.
    Enchants().fabToggle.value = true;
    Enchants().ChangeFab();
    EXPECT_TRUE(Slot().isEnchantFab);
    EXPECT_FALSE(r0->gameObject()->activeSelf());
    // With the filter on, taking the mark off must hide the row at once, without another
    // PanelInit().
    r5->fabToggle.value = false;
    r5->PressFab();
    EXPECT_FALSE(Stock(5).isFab);
    EXPECT_FALSE(r5->gameObject()->activeSelf());
    EXPECT_EQ(saves, 0);  // marks and filter wait for the next save
}

TEST_F(ListTest, PickingClosesTheListUnlessTheDrawsAreOpen) {
    GiveEnchant(0, 1);
    Draws().PanelInit();
    Enchants().PanelInit();
    // While the draws panel is open a pick is ignored: the list stays up and the number keeps its
    // "nothing picked" value of -1.
    Enchants().RowOf(0)->PressMyButton();
    EXPECT_TRUE(Enchants().isOpen());
    EXPECT_EQ(Enchants().currentEnchantNumber, -1);
    Draws().SelfClose();
    Enchants().RowOf(0)->PressMyButton();
    EXPECT_FALSE(Enchants().isOpen());
    EXPECT_EQ(Enchants().currentEnchantNumber, 0);
    // Reopening clears the earlier pick, so an old row number cannot be taken for a new choice.
    Enchants().PanelInit();
    EXPECT_EQ(Enchants().currentEnchantNumber, -1);
}

TEST_F(ListTest, SynthesisMergesPairsIntoTheUpgradeRow) {
    // Five make two pairs: four are used up, one stays, and row 1 gains two.
    GiveEnchant(0, 5);
    Enchants().PanelInit();
    Merge();
    RunMerge();
    EXPECT_EQ(Stock(0).haveAmount, 1);
    EXPECT_EQ(Stock(1).haveAmount, 2);
    EXPECT_TRUE(Stock(1).isFirstGot);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Health Up Ix4=>Health Up IIx2");
    EXPECT_EQ(saves, 0);
}

TEST_F(ListTest, SynthesisChainsThroughLaterRowsInOneRun) {
    // Rows are handled in order and see what earlier merges added: 9 gives 4 pairs and leaves 1, 1
    // + 4 = 5 gives 2 and leaves 1, 1 + 2 = 3 gives 1 and leaves 1. Three merges add three lines
    // to the log's first one.
    GiveEnchant(0, 9);
    GiveEnchant(1, 1);
    GiveEnchant(2, 1);
    Enchants().PanelInit();
    Merge();
    RunMerge();
    EXPECT_EQ(Stock(0).haveAmount, 1);
    EXPECT_EQ(Stock(1).haveAmount, 1);
    EXPECT_EQ(Stock(2).haveAmount, 1);
    EXPECT_EQ(Stock(3).haveAmount, 1);
    EXPECT_TRUE(Stock(3).isFab);  // a new record starts as a favourite
    EXPECT_EQ(LogLines().size(), 4u);
    EXPECT_EQ(Enchants().RowOf(3)->amountText.value, "x1");
}

TEST_F(ListTest, RowsThatDoNotQualifyPassWithoutAWait) {
    // Stock 1, no upgrade row (row 4), an upgrade naming itself or no row of the table.
    GiveEnchant(0, 1);
    GiveEnchant(4, 6);
    GiveEnchant(5, 6);
    GiveEnchant(10, 6);
    // The six in stock would make three pairs, so only the upgrade number can hold rows 5 and 10
    // back.
    rm->enchantTable->masters[5].UpGrade = 5;
    rm->enchantTable->masters[10].UpGrade = 100000;
    Enchants().PanelInit();
    // Counted before the start, so that the difference covers this run alone.
    const int long13 = LongSe(13);
    Merge();
    const double took = RunMerge();
    EXPECT_NEAR(took, 3.0, 0.05);  // 0.5 s before the log, 2.5 s after it
    EXPECT_EQ(LongSe(13) - long13, 1);
    EXPECT_EQ(Stock(0).haveAmount, 1);
    EXPECT_EQ(Stock(4).haveAmount, 6);
    EXPECT_EQ(Stock(5).haveAmount, 6);
    EXPECT_EQ(Stock(10).haveAmount, 6);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(ListTest, SynthesisMergesOnlyWhatTheUpgradeRowCanHold) {
    // The smaller of the pairs and the room up to 999 decides: 10 has five pairs but 998 leaves
    // room for one, and an odd 7 gives three.
    EXPECT_EQ(enchant::MergeAmount(10, 998), 1);
    EXPECT_EQ(enchant::MergeAmount(10, 999), 0);
    EXPECT_EQ(enchant::MergeAmount(7, 0), 3);
    GiveEnchant(0, 10);
    // Row 1 is a favourite and so is not merged onward itself; otherwise its 999 would go on into
    // row 2 in the same run.
    GiveEnchant(1, 998, true);
    Enchants().PanelInit();
    Merge();
    RunMerge();
    EXPECT_EQ(Stock(0).haveAmount, 8);
    EXPECT_EQ(Stock(1).haveAmount, 999);
    EXPECT_EQ(LogLines().back(), "Health Up Ix2=>Health Up IIx1");
}

TEST_F(ListTest, PicksAndClosingWaitForASynthesis) {
    GiveEnchant(0, 4);
    GiveEnchant(5, 2, true);
    Enchants().PanelInit();
    Merge();
    // Both calls must have no effect while isGousei is set; the same SelfClose() works once the
    // run is over.
    Enchants().RowOf(5)->PressMyButton();
    Enchants().SelfClose();
    EXPECT_TRUE(Enchants().isOpen());
    EXPECT_EQ(Enchants().currentEnchantNumber, -1);
    RunMerge();
    Enchants().SelfClose();
    EXPECT_FALSE(Enchants().isOpen());
}

TEST_F(ListTest, NoAnswerStartsNothing) {
    GiveEnchant(0, 4);
    Enchants().PanelInit();
    Enchants().PressBatchButton();
    hub->yesNoPanel->PressNo();
    EXPECT_FALSE(Enchants().isGousei);
    // Even a synthesis without merges takes 3 s, so a start delayed past the check above would
    // have time to show.
    Run(3.0);
    EXPECT_EQ(Stock(0).haveAmount, 4);
}

class KegareTest : public EnchantFixture {
protected:
    void Purify() {
        hub->kegarePanel->PanelInit();
        // Calls the handler of the finished long press directly, so no frames of holding are
        // needed.
        hub->kegarePanel->OnLongPressComplete();
    }
};

TEST_F(KegareTest, PointsCarryOverAndFavouritesAreKept) {
    const int r1 = RowsOfRank(1)[0];
    // A star costs 100 points and each rank 1 enchant gives 2: 95 + 3 x 2 = 101, which is one star
    // and 1 point over.
    Slot().kegarePoint = 95;
    GiveEnchant(r1, 3);
    GiveEnchant(0, 7, true);
    Purify();
    EXPECT_EQ(Have(enchant::DARK_STAR), 1);
    EXPECT_EQ(Slot().kegarePoint, 1);
    EXPECT_EQ(Stock(r1).haveAmount, 0);
    EXPECT_EQ(Stock(0).haveAmount, 7);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Message(), workshop::CautionText("ダークスター獲得") + " +1\n" + workshop::CautionText("内部穢れポイント") + "1");
    EXPECT_FALSE(hub->kegarePanel->isOpen());
}

TEST_F(KegareTest, AllFavouritesStillReportsAndSaves) {
    GiveEnchant(0, 7, true);
    Purify();
    EXPECT_EQ(Have(enchant::DARK_STAR), 0);
    EXPECT_EQ(Slot().kegarePoint, 0);
    EXPECT_EQ(Stock(0).haveAmount, 7);
    EXPECT_EQ(saves, 1);
}

TEST_F(KegareTest, StarsTheLimitRefusesStayAsPoints) {
    // That is 6 points each, enough for 12 stars. Only five fit between 995 and the limit of
    // 1,000, so 500 points are spent and 700 stay.
    GiveEnchant(RowsOfRank(5)[0], 200);  // 1,200 points
    Give(enchant::DARK_STAR, 995);
    Purify();
    EXPECT_EQ(Have(enchant::DARK_STAR), 1000);
    EXPECT_EQ(Slot().kegarePoint, 700);
    EXPECT_NE(Message().find("+5"), std::string::npos);
    EXPECT_NE(Message().find("700"), std::string::npos);
}

TEST_F(KegareTest, TheListRefreshesAfterPurification) {
    GiveEnchant(0, 3);
    // The list is opened before the purification and not initialised again, so the new texts must
    // come from the purification itself.
    Enchants().PanelInit();
    Purify();
    EXPECT_EQ(Enchants().RowOf(0)->amountText.value, "x0");
    EXPECT_FALSE(Enchants().RowOf(0)->myButton.value);
}

}  // namespace
}  // namespace game::testing
