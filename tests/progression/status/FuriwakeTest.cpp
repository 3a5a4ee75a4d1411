/*
 * Checks the handing out of free points to the hero's eight base values. The rules for counting
 * and staging points are tested as plain functions, then the panel is driven through its rows.
 * Pressing plus only stages points: they leave the panel's remaining count at once but reach the
 * save on DecideButton, and FuriwakeCansel returns them. Tests must set up the slot before
 * PanelInit, which reads the values and the free points from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/save/SaveSlot.h"
#include "engine/ui/Button.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

// Level 1 with a sum of 8, eight values at 1, is the zero point, and the next level brings 3. An
// overspent sum gives 0, not a negative count. The huge sum must be handled in 64 bits: cut to 32
// it would read -1 and yield 9 free points.
TEST(FuriwakeRules, FreePoints) {
    struct Case {
        int a, level, fish, rare;
        int64_t sum;
        int free;
    } cases[] = {
        {0, 1, 0, 0, 8, 0},
        {0, 2, 0, 0, 8, 3},
        {5, 10, 4, 1, 20, 34},
        {0, 1, 0, 0, 500, 0},
        {0, 1, 0, 0, INT64_MAX / 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FuriwakePanel::FreePoints(c.a, c.level, c.fish, c.rare, c.sum), c.free);
}

TEST(FuriwakeRules, Staging) {
    // A step of 100 is cut to the 7 points left. Next, a value of 995 has room for only 4 below
    // 999. With no points left, the 2 already staged stay.
    EXPECT_EQ(FuriwakeStatusSet::AfterPlus(0, 100, 7, 999, 1), 7);
    EXPECT_EQ(FuriwakeStatusSet::AfterPlus(0, 10, 50, 999, 995), 4);
    EXPECT_EQ(FuriwakeStatusSet::AfterPlus(2, 1, 0, 999, 1), 2);
    EXPECT_EQ(FuriwakeStatusSet::AfterMinus(3, 10), 0);
    EXPECT_EQ(FuriwakeStatusSet::AfterMinus(30, 10), 20);
}

class FuriwakePanelTest : public StatusFixture {
protected:
    // Free points through artifact 5 (switched on).
    void GivePoints(int n) {
        Slot().kokuinEnableBool[5] = true;
        Slot().KokuinToggleBool[5] = true;
        Slot().kokuinLevelList[5] = n;
    }
};

TEST_F(FuriwakePanelTest, HoldingPlusRepeatsOnHeldFrames23To29) {
    // This sets the artifact's level and does not add to it, so a later call replaces the earlier
    // amount.
    GivePoints(100);
    Furiwake().PanelInit();
    FuriwakeStatusSet& row = Row(2);
    row.PushNagaoshi(true);
    std::vector<int> fired;
    int last = row.addPoint;
    for (int frame = 1; frame <= 30; ++frame) {
        game.RunFrames(1);
        if (row.addPoint != last) fired.push_back(frame);
        last = row.addPoint;
    }
    // Nothing repeats during the first 22 frames, then a point is staged every second frame. The
    // 40 frames after the release must add none, leaving 100 - 4 = 96.
    EXPECT_EQ(fired, (std::vector<int>{23, 25, 27, 29}));
    row.PullNagaoshi();
    game.RunFrames(40);
    EXPECT_EQ(row.addPoint, 4);
    EXPECT_EQ(Furiwake().nokoriPoint, 96);
}

TEST_F(FuriwakePanelTest, CommitAddsStagedPointsAndCancelDropsThem) {
    GivePoints(7);
    Furiwake().PanelInit();
    Row(0).PressAddButton();
    Row(0).PressAddButton();
    Row(1).PressAddButton();
    EXPECT_EQ(Row(0).addPointText.value, "+2");
    EXPECT_EQ(Furiwake().enablefuriwakePointText.value, "4");
    Furiwake().FuriwakeCansel();
    EXPECT_EQ(Row(0).addPoint, 0);
    EXPECT_EQ(Furiwake().nokoriPoint, 7);
    Row(3).PressAddButton();
    Furiwake().DecideButton();
    EXPECT_EQ(Slot().heroData.kisoStatusList[3], 2);
    EXPECT_EQ(Furiwake().nokoriPoint, 6);
    EXPECT_EQ(Menu().pointText.value, "(6)");  // the menu was refreshed
}

TEST_F(FuriwakePanelTest, AValueAtTheCapCyclesColourAndTakesNoMore) {
    GivePoints(100);
    Slot().heroData.kisoStatusList[4] = 999;
    // The row at 999 already accounts for 998 points above its starting 1, so 1098 leaves 100
    // free.
    GivePoints(100 + 998);
    Furiwake().PanelInit();
    EXPECT_TRUE(Row(4).isMax);
    EXPECT_FALSE(Row(4).plusEnabled());
    EXPECT_FALSE(Row(4).addButton->interactable());
    game.RunFrames(30);
    const engine::Color c = Row(4).totalPointColor;
    EXPECT_FALSE(c.r == 1 && c.g == 1 && c.b == 1);
    // Another row can still take points, so row 4 is blocked by its cap and not by a lack of
    // points.
    EXPECT_TRUE(Row(5).plusEnabled());
}

TEST_F(FuriwakePanelTest, TheResetItemWorksOnlyWhileHeld) {
    Slot().heroData.kisoStatusList = {5, 4, 3, 2, 1, 1, 1, 9};
    Slot().GetItemData(FuriwakePanel::POINT_RESET_ITEM).haveAmount = 1;
    Furiwake().PanelInit();
    EXPECT_TRUE(Furiwake().suteriseButton->activeSelf());
    EXPECT_EQ(Furiwake().suteriseAmountText.value, "x1");
    const int savesBefore = saves;
    Furiwake().PressSuterise();
    EXPECT_EQ(Slot().heroData.kisoStatusList, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Slot().GetItemData(FuriwakePanel::POINT_RESET_ITEM).haveAmount, 0);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_FALSE(Furiwake().suteriseButton->activeSelf());
    // A stale press with none left changes nothing.
    Slot().heroData.kisoStatusList[0] = 3;
    Furiwake().PressSuterise();
    EXPECT_EQ(Slot().GetItemData(FuriwakePanel::POINT_RESET_ITEM).haveAmount, 0);
    EXPECT_EQ(Slot().heroData.kisoStatusList[0], 3);
    EXPECT_EQ(saves, savesBefore + 1);
}

}  // namespace
}  // namespace game::testing
