/*
 * Drives the accessory slots of the status menu: buying a slot through the yes/no dialog, opening
 * the list from a box, and putting accessories on and off. A press on a box opens the list for
 * that slot, and a press on a row writes the row's number into the active preset, where -1 means
 * empty. Where boxes are read or pressed, Menu().UpdateStatus() runs first. The checks read the
 * save slot as well as the texts, so display and data must agree.
 */
#include <gtest/gtest.h>

#include "core/save/SaveSlot.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

class AccessoryTest : public StatusFixture {};

TEST_F(AccessoryTest, FreshSlotsShowUnlockButtonsFromSlotTwo) {
    Menu().UpdateStatus();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Box(i).unlockButton->activeSelf(), i >= 2) << i;
}

TEST_F(AccessoryTest, BuyingASlotWithExactlyThePrice) {
    Menu().UpdateStatus();
    AccessoryBox& b = Box(2);
    // One gold short: the dialog opens all the same, and the purchase is turned down only after
    // the yes, with the gold untouched.
    Slot().gold = b.unlockValue - 1;
    b.UnlockButton();
    EXPECT_TRUE(hub->yesNoPanel->gameObject()->activeSelf());
    hub->yesNoPanel->PressYes();
    EXPECT_FALSE(Slot().heroData.accessoryUnlockList[2]);
    EXPECT_EQ(Slot().gold, b.unlockValue - 1);
    Slot().gold = b.unlockValue;
    // Counted just before the purchase that succeeds, which must save exactly once.
    const int savesBefore = saves;
    b.UnlockButton();
    hub->yesNoPanel->PressYes();
    EXPECT_TRUE(Slot().heroData.accessoryUnlockList[2]);
    EXPECT_EQ(Slot().gold, 0);
    EXPECT_FALSE(b.unlockButton->activeSelf());
    EXPECT_EQ(saves, savesBefore + 1);
    // A "no" only closes the message.
    Slot().gold = 1'000'000'000;
    Box(3).UnlockButton();
    hub->yesNoPanel->PressNo();
    EXPECT_FALSE(Slot().heroData.accessoryUnlockList[3]);
}

TEST_F(AccessoryTest, ALockedBoxIgnoresPresses) {
    Menu().UpdateStatus();
    // On a fresh slot, box 5 is still locked while box 1 is free from the start.
    Box(5).PressMyButton();
    EXPECT_FALSE(Accessories().isOpen());
    Box(1).PressMyButton();
    EXPECT_TRUE(Accessories().isOpen());
    EXPECT_EQ(Accessories().currentSlotNum, 1);
}

TEST_F(AccessoryTest, PickingPuttingOnTakingOffAndGreyingOut) {
    Own(0, 3);
    Own(1, 100);
    Own(2, 1);
    Preset()[1] = 2;  // worn in another slot
    Menu().UpdateStatus();
    Box(0).PressMyButton();
    AccessoryPanel& list = Accessories();
    ASSERT_NE(list.RowOf(0), nullptr);
    EXPECT_TRUE(list.RowOf(2)->isDisabled());
    EXPECT_EQ(list.RowOf(1)->plusAmountText.value, "+MAX(100)");
    EXPECT_FALSE(list.RowOf(5)->gameObject()->activeSelf());  // not owned
    // Remembered so that putting an accessory on can be seen to recompute the hero's status.
    const int before = recomputes;
    list.RowOf(0)->PressMyButton();
    EXPECT_EQ(Preset()[0], 0);
    EXPECT_TRUE(list.RowOf(0)->isSelected());
    EXPECT_GT(recomputes, before);
    list.RowOf(1)->PressMyButton();  // replaces it
    EXPECT_EQ(Preset()[0], 1);
    EXPECT_FALSE(list.RowOf(0)->isSelected());
    EXPECT_TRUE(list.RowOf(1)->isSelected());
    list.RowOf(2)->PressMyButton();  // greyed: nothing
    EXPECT_EQ(Preset()[0], 1);
    list.RowOf(1)->PressMyButton();  // the highlighted one: taken off
    EXPECT_EQ(Preset()[0], -1);
    list.RowOf(1)->PressMyButton();
    list.SelfClose();
    // The box shows a shorter text than the list's "+MAX(100)" for the same accessory.
    EXPECT_EQ(Box(0).plusAmountText.value, "+MAX");
    EXPECT_TRUE(Box(0).isMax);
    // Closing empties the list, so row pointers taken earlier should not be kept past this point.
    EXPECT_EQ(list.contentList.size(), 0u);
}

TEST_F(AccessoryTest, PresetEntriesWithoutARowAreSkipped) {
    Own(0, 2);
    Preset()[0] = 0;
    Preset()[1] = 9'999;  // no such accessory
    Preset()[2] = -1;
    Menu().UpdateStatus();
    Box(0).PressMyButton();
    EXPECT_TRUE(Accessories().RowOf(0)->isSelected());
    EXPECT_EQ(Box(1).plusAmountText.value, "");
}

TEST_F(AccessoryTest, AnUnusedPresetStartsEmpty) {
    Own(0, 2);
    Preset()[0] = 0;
    // Preset() follows the current preset number: after the switch it reads preset 2, all -1, and
    // going back to 0 must find row 0 still worn.
    Menu().PressPresetButton(2);
    EXPECT_EQ(Slot().heroData.currentAccePresetNum, 2);
    for (int k : Preset()) EXPECT_EQ(k, -1);
    Menu().PressPresetButton(0);
    EXPECT_EQ(Preset()[0], 0);
}

}  // namespace
}  // namespace game::testing
