/*
 * Drives the status menu and the panels opened from it: free points, counting numbers, drill
 * slots, boost markers, accessory presets, closing, and bomb crafting. Most tests write the save
 * slot, open the menu with PanelInit and read the widgets back. A change made while the menu is
 * open shows after a refresh, such as UpdateStatus or the header's HeaderUpdate. Closing finishes
 * over later frames, so tests run some before checking its results.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/save/AccessoryPresetData.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/status/AccePresetParent.h"
#include "progression/status/BuffShowContent.h"
#include "progression/status/DrillOfStatusPanel.h"
#include "progression/status/BombBuilder.h"
#include "progression/status/BombPanel.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

class StatusPanelTest : public StatusFixture {};

TEST_F(StatusPanelTest, FreePointsTextAndAttentionEffect) {
    Menu().PanelInit();
    // With no points to hand out, the text is a localized word and not a zero in brackets.
    EXPECT_EQ(Menu().pointText.value, LocalizationManager::HomeText("振分"));
    EXPECT_FALSE(Menu().furiwakeEffect->activeSelf());
    // The artifact's points count here with both flags set, and its level 5 gives the 5 points
    // shown.
    Slot().kokuinEnableBool[5] = Slot().KokuinToggleBool[5] = true;
    Slot().kokuinLevelList[5] = 5;
    Menu().UpdateStatus();
    EXPECT_EQ(Menu().pointText.value, "(5)");
    EXPECT_TRUE(Menu().furiwakeEffect->activeSelf());
}

TEST_F(StatusPanelTest, ValuesCountToTheirNewNumbers) {
    // The numbers are moved by tweens, so this object has to live for as long as the test runs
    // frames.
    engine::TweenSystem tweens(game);
    TextSlot t;
    std::set<int> seen;
    t.Bind([&seen](const std::string& v) {
        // Each new text is recorded as a number. Empty texts are skipped because std::stoi throws
        // on them.
        if (!v.empty()) seen.insert(std::stoi(v));
    });
    Menu().UpdateTextNumbers({120}, {150}, {&t}, 0.2f);
    Run(0.1);
    // About half of the 0.2 seconds has passed, so the value must lie strictly between the two
    // ends, whatever the exact curve.
    const int mid = std::stoi(t.value);
    EXPECT_GT(mid, 120);
    EXPECT_LT(mid, 150);
    Run(0.2);
    EXPECT_EQ(t.value, "150");
    // More than three distinct values show that the text really counted and did not jump from
    // start to end.
    EXPECT_GT(seen.size(), 3u);
    // Arrays of different lengths do nothing.
    Menu().UpdateTextNumbers({1, 2}, {3}, {&t}, 0.2f);
    EXPECT_EQ(t.value, "150");
}

TEST_F(StatusPanelTest, PickingAnEmptySlotLeavesNoDrillInHand) {
    const int id = AddDrill(0);
    // A zero in the list is an empty slot, so only the first of the three holds a drill.
    Slot().heroData.activeDrillUniqueIdList = {id, 0, 0};
    Menu().PanelInit();
    auto& slot0 = *Menu().drills[0];
    auto& slot1 = *Menu().drills[1];
    EXPECT_TRUE(slot0.discButton->activeSelf());
    EXPECT_FALSE(slot1.discButton->activeSelf());
    Menu().SelectDrill(1);
    // An empty slot can be chosen: the index is saved and its background turns red, while the slot
    // left behind goes back to the dimmer colour. The picture of the drill in hand is switched
    // off.
    EXPECT_EQ(Slot().heroData.setDrillIndex, 1);
    EXPECT_EQ(slot1.bg->color.r, 1.0f);
    EXPECT_EQ(slot1.bg->color.g, 0.0f);
    EXPECT_EQ(slot0.bg->color.r, 0.5f);
    EXPECT_FALSE(Menu().currentDrillImage->enabled());
    Menu().OpenDrillStatus(1);  // an empty slot opens nothing
    EXPECT_FALSE(hub->drillStatusUIPanel->isOpen());
    Menu().OpenDrillStatus(0);
    EXPECT_TRUE(hub->drillStatusUIPanel->isOpen());
}

TEST_F(StatusPanelTest, ABoostMarkerShowsOnlyWhileItsBoostRuns) {
    Slot().kakinItemKouka[11] = 1;
    Menu().PanelInit();
    // Every marker is checked, not just the one for item 11, so a boost that lights a neighbour's
    // marker fails too.
    for (auto& b : Menu().buffContentList) EXPECT_EQ(b->gameObject()->activeSelf(), b->itemName == 11) << b->itemName;
    Slot().kakinItemKouka[11] = 0;
    hub->headerPanel->HeaderUpdate();  // a header refresh goes through the menu's refresh
    for (auto& b : Menu().buffContentList) EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(StatusPanelTest, PresetNamesAreShortPlainText) {
    Menu().PanelInit();
    engine::InputField* f = Menu().acceNameField.Get();
    f->SetTextWithoutNotify("Cave\ttrip <b>all</b> day long");
    Menu().ChangeAccePresetName();
    const std::string name = Slot().GetAccePresetData().presetName;
    // The tab goes first and the rest is then cut to 16 characters: 8 for Cavetrip, 1 space, 3 for
    // the opening tag, 3 for all, and the next bracket. Cutting first would leave 15. Tags are
    // kept as ordinary characters.
    EXPECT_EQ(name, "Cavetrip <b>all<");
    // Preset 1 was never named and shows the default. Going back to preset 0 must bring the stored
    // name, not the text last in the field.
    Menu().PressPresetButton(1);
    EXPECT_EQ(f->text(), "Preset name");
    Menu().PressPresetButton(0);
    EXPECT_EQ(f->text(), name);
}

// A preset never named reads in the chosen language, and leaving its field untouched
// keeps the save's own default (so the other language reads it right too).
TEST_F(StatusPanelTest, AnUnnamedPresetReadsInTheChosenLanguage) {
    for (auto [lang, shown] : {std::pair{"en", "Preset name"}, std::pair{"ja", "プリセット名"}}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(LocalizationManager::Instance()->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", lang));
        Menu().PanelInit();
        Menu().PressPresetButton(2);
        engine::InputField* f = Menu().acceNameField.Get();
        EXPECT_EQ(f->text(), shown);
        Menu().ChangeAccePresetName();
        // The save must still hold the default of a fresh AccessoryPresetData, not the translated
        // text the field was showing. Storing that text would fix the preset to one language.
        EXPECT_EQ(Slot().GetAccePresetData().presetName, AccessoryPresetData().presetName);
        Menu().SelfClose();
        // These frames let the close finish before the next language opens the menu again.
        game.RunFrames(3);
    }
}

TEST_F(StatusPanelTest, TheMenuClosesOnceAndLiftsThePause) {
    Menu().PanelInit();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    const int savesAtOpen = stoneSaves;
    Menu().SelfClose();
    Menu().SelfClose();  // the back key's entry is still there during the save frame
    // This is a third request to close, made through the back key's entry if it is still listed.
    // All of them together may save only once.
    if (!backKey->closeActionList.empty()) backKey->closeActionList.back()();
    // Taken after the close requests, so the difference counts only what the following frames
    // compute.
    const int before = recomputes;
    game.RunFrames(3);
    EXPECT_EQ(stoneSaves, savesAtOpen + 1);
    EXPECT_EQ(recomputes - before, 2);  // the close's computation and the header's refresh
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_TRUE(backKey->closeActionList.empty());
}

TEST_F(StatusPanelTest, ThePresetBarFollowsTheSetting) {
    AccePresetParent* bar = hub->accePresetParent.Get();
    ASSERT_NE(bar, nullptr);
    hub->headerPanel->HeaderInit();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    FrameHooks::Common()->isShowAccePreset = true;
    // The bar starts hidden. After the setting changes, the hook runs its init again, which is
    // what makes it appear.
    FrameHooks::Call(FrameHooks::accePresetParentInit);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Bomb crafting counts the materials again when the long press completes: the button lit
// by an earlier count does not make a bomb the materials no longer cover.
TEST_F(StatusPanelTest, BombCraftingCountsTheMaterialsAgainWhenThePressCompletes) {
    // The shared fixture does not build the bomb panel, so it is added to the hub here, with a
    // frame to settle.
    BombBuilder::Build(hub);
    game.RunFrames(1);
    ASSERT_TRUE(hub->bombPanel);
    BombPanel& bombs = *hub->bombPanel;
    auto give = [](int have1, int have5, int have51) {
        Slot().GetSozaiData(1).haveAmount = have1;
        Slot().GetSozaiData(5).haveAmount = have5;
        Slot().GetSozaiData(51).haveAmount = have51;
    };
    give(1, 3, 1);  // exactly one bomb's recipe
    Slot().bombAmount = 0;
    bombs.PanelInit();
    ASSERT_TRUE(bombs.createButton);
    ASSERT_EQ(bombs.Multiplier(), 1);
    EXPECT_TRUE(bombs.cationText.value.empty());
    // One of the three stones goes elsewhere before the press completes.
    Slot().GetSozaiData(5).haveAmount = 2;
    // ReLoad is left out on purpose: the panel still rests on its count of 3, while the slot holds
    // 2. The completed press has to notice that by itself.
    bombs.OnLongPressComplete();
    EXPECT_EQ(Slot().bombAmount, 0);
    // All three materials are compared because a refusal must take nothing, not even the two that
    // are still sufficient.
    EXPECT_EQ(Slot().GetSozaiData(1).haveAmount, 1);
    EXPECT_EQ(Slot().GetSozaiData(5).haveAmount, 2);
    EXPECT_EQ(Slot().GetSozaiData(51).haveAmount, 1);
    EXPECT_TRUE(CautionShows("素材不足"));
    // With exactly the recipe: one bomb, nothing left.
    hub->cautionPanel->SelfClose();
    give(1, 3, 1);
    // The panel counts the refilled materials here. One bomb then uses 1, 3 and 1 of them, which
    // brings all three to exactly zero.
    bombs.ReLoad();
    bombs.OnLongPressComplete();
    EXPECT_EQ(Slot().bombAmount, 1);
    EXPECT_EQ(Slot().GetSozaiData(1).haveAmount, 0);
    EXPECT_EQ(Slot().GetSozaiData(5).haveAmount, 0);
    EXPECT_EQ(Slot().GetSozaiData(51).haveAmount, 0);
}

}  // namespace
}  // namespace game::testing
