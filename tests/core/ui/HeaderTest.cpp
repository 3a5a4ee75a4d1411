/*
 * Drives the header's notice lanes, heal button and drill bar in a simulated game. Notices go into
 * a waiting list first and reach a slot only as frames run, so those tests alternate AddContent
 * with RunFrames and then look at slots and list. The heal and drill tests set up the save slot,
 * replace FrameHooks with lambdas that stand in for the hero, and check both the widgets and what
 * the hooks received.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "core/ui/BottomDrillButton.h"
#include "core/ui/BottomDrillParent.h"
#include "core/ui/GetContent.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/InfoContent.h"
#include "core/ui/InfoShowPanel.h"

namespace game::testing {
namespace {

// Prefix and number (kept out of line: GCC 12 warns wrongly on short literal + string).
[[gnu::noinline]] std::string Nm(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Builds the two notice lanes for tests that need them; until MakeLanes runs, both pointers are
// null and BusySlots must not be called.
class HeaderTest : public FrameFixture {
protected:
    // A pick-up lane with n slots, and an information lane.
    void MakeLanes(int slots) {
        auto* lane = engine::GameObject::Create("Lane");
        pickups = lane->AddComponent<GetContentShowPanel>();
        for (int i = 0; i < slots; ++i) {
            auto* s = engine::GameObject::Create(Nm("Slot", i), lane);
            pickups->getContents.push_back(s->AddComponent<GetContent>());
            // A slot that is switched off counts as free, so the lane starts with no notice
            // showing.
            s->SetActive(false);
        }
        auto* infoLane = engine::GameObject::Create("InfoLane");
        infos = infoLane->AddComponent<InfoShowPanel>();
        auto* s = engine::GameObject::Create("InfoSlot", infoLane);
        infos->infoContent = s->AddComponent<InfoContent>();
        s->SetActive(false);
        // The panels are initialised last, once their slots are attached.
        pickups->PanelInit();
        infos->PanelInit();
    }
    int BusySlots() const {
        int n = 0;
        for (auto& s : pickups->getContents) n += s->busy() ? 1 : 0;
        return n;
    }
    GetContentShowPanel* pickups = nullptr;
    InfoShowPanel* infos = nullptr;
};

TEST_F(HeaderTest, PickUpTextsAndQueueCap) {
    MakeLanes(3);
    pickups->AddContent("Iron", nullptr, 0, 3);
    pickups->AddContent("Gem", nullptr, 1, 1);
    // No frame has run yet, so both notices are still waiting. An amount of 1 shows the bare name,
    // a larger one adds "x 3".
    EXPECT_EQ(pickups->stockDataList[0].contentName, "Iron x 3");
    EXPECT_EQ(pickups->stockDataList[1].contentName, "Gem");
    // This makes 60 requests in total. The list holds 50, and the ten that come after N49 are
    // refused; older ones are not pushed out.
    for (int i = 2; i < 60; ++i) pickups->AddContent(Nm("N", i), nullptr, 0, 1);
    EXPECT_EQ(pickups->stockDataList.size(), 50u);
    EXPECT_EQ(pickups->stockDataList.back().contentName, "N49");
    // Every one of the 50 is shown in due course, in order.
    std::vector<std::string> shown;
    // The limit of 3600 frames, one minute of game time, keeps a stuck lane from looping for ever.
    for (int f = 0; f < 60 * 60 && shown.size() < 50; ++f) {
        game.RunFrames(1);
        for (auto& s : pickups->getContents) {
            // A notice stays up for many frames, so a name is recorded only at its first sighting.
            // This works because the 50 names differ.
            if (s->busy() && (shown.empty() || std::find(shown.begin(), shown.end(), s->nameText.value) == shown.end())) {
                shown.push_back(s->nameText.value);
            }
        }
    }
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "Iron x 3");
    EXPECT_EQ(shown.back(), "N49");
}

TEST_F(HeaderTest, WithEverySlotBusyTheNextWaitsForTheLastSlot) {
    MakeLanes(2);
    for (int i = 0; i < 3; ++i) pickups->AddContent(Nm("P", i), nullptr, 0, 1);
    // Long enough for both slots to fill, yet well within the 2 seconds a notice stays up.
    game.RunFrames(20);
    ASSERT_EQ(BusySlots(), 2);
    // Free the first slot early: the third notice still waits for the last one.
    pickups->getContents[0]->gameObject()->SetActive(false);
    game.RunFrames(30);
    EXPECT_FALSE(pickups->getContents[0]->busy());
    // P2 is still in the list although slot 0 has been free for 30 frames: when the lane is full,
    // the wait is tied to the last slot, not to the first one that frees up.
    EXPECT_EQ(pickups->stockDataList.size(), 1u);
    game.RunFrames(120);  // the last slot's 2 s are over
    EXPECT_TRUE(pickups->stockDataList.empty());
    // Once the wait is over the notice goes into the first free slot, here slot 0.
    EXPECT_EQ(pickups->getContents[0]->nameText.value, "P2");
}

TEST_F(HeaderTest, InformationNoticesOneAtATimeAtMostFiveWaiting) {
    MakeLanes(1);
    // Seven are offered and five are kept; I0 and I1 appear in the order they were added.
    for (int i = 0; i < 7; ++i) infos->AddContent(Nm("I", i), nullptr, 2);
    EXPECT_EQ(infos->stockDataList.size(), 5u);
    game.RunFrames(10);
    EXPECT_EQ(infos->infoContent->nameText.value, "I0");
    game.RunFrames(150);  // 2.5 s: the first still shows
    EXPECT_EQ(infos->infoContent->nameText.value, "I0");
    // 160 frames have passed, and this brings the total to 220, so the change to I1 falls between
    // about 2.7 and 3.7 seconds.
    game.RunFrames(60);
    EXPECT_EQ(infos->infoContent->nameText.value, "I1");
}

TEST_F(HeaderTest, HealAmountsByArtifactLevel) {
    const std::pair<int, int> cases[] = {{0, 0}, {10, 300}, {500, 15000}, {501, 15500}, {1000000, 499765000}, {5000000, 2147483647}};
    // Levels up to 500 add 30 apiece and later ones 500 apiece: 501 gives 15000 + 500 = 15500, and
    // 1000000 gives 15000 + 999500 * 500 = 499765000. At 5000000 the sum would be 2499765000,
    // beyond int, so it stops at the int maximum.
    for (const auto& [level, extra] : cases) EXPECT_EQ(HeaderPanel::GetHeelAddAmount(level), extra) << level;
}

TEST_F(HeaderTest, HealButtonUsesAnItemOnlyWhenOneIsHeldAndHpIsNotFull) {
    auto* h = engine::GameObject::Create("Header")->AddComponent<HeaderPanel>();
    auto* heel = engine::GameObject::Create("Heel");
    h->heelButton = heel;
    // The artifact at index 10 is given level 10, enabled and switched on, so that it can add to
    // the heal.
    slot.kokuinLevelList[10] = 10;
    slot.kokuinEnableBool[10] = true;
    slot.KokuinToggleBool[10] = true;
    bool full = false;
    std::vector<int> healed;
    // Both hooks refer to locals of this test, so they are valid only while its body runs.
    FrameHooks::heroHpIsMax = [&] { return full; };
    FrameHooks::heroAddHp = [&](int v) { healed.push_back(v); };

    slot.GetItemData(0).haveAmount = 1;
    h->UpdateHeelAmount();
    EXPECT_TRUE(heel->activeSelf());
    EXPECT_EQ(h->heelAmountText.value, "x 1");

    // At full HP the press does nothing: no heal, no sound, and the item is still there for the
    // next press.
    full = true;
    h->UseHeelButton();
    EXPECT_TRUE(healed.empty());
    EXPECT_EQ(SystemSeCount(10), 0);

    full = false;
    h->UseHeelButton();
    ASSERT_EQ(healed.size(), 1u);
    // The base heal is 500, and the artifact's share is added on top.
    EXPECT_EQ(healed[0], 500 + h->GetHeelAddAmount());
    EXPECT_EQ(slot.GetItemData(0).haveAmount, 0);
    // One use moves the item from the held count to the used count and hides the button, since
    // none are left.
    EXPECT_EQ(slot.GetItemData(0).useAmount, 1);
    EXPECT_FALSE(heel->activeSelf());
    EXPECT_EQ(h->heelAmountText.value, "x 0");

    game.RunFrames(10);
    h->UseHeelButton();  // no item left: nothing, and the count never goes below 0
    EXPECT_EQ(healed.size(), 1u);
    EXPECT_EQ(slot.GetItemData(0).haveAmount, 0);
    // Still one sound after three presses: the refused ones, at full HP and without an item, are
    // silent.
    EXPECT_EQ(SystemSeCount(10), 1);
}

TEST_F(HeaderTest, DrillBarSelectsTheSlotInHandAndIgnoresAnIndexOutsideIt) {
    auto* parentObj = engine::GameObject::Create("Bar");
    auto* bar = parentObj->AddComponent<BottomDrillParent>();
    for (int i = 0; i < 3; ++i) {
        bar->drillButtons.push_back(engine::GameObject::Create(Nm("B", i), parentObj)->AddComponent<BottomDrillButton>());
    }
    DrillSaveData d;
    d.uniqueId = 77;
    d.maxDurability = 200;
    d.nowDurability = 50;
    // Two enchants are set and -1 marks an empty place, which gives two lit stars out of five
    // below.
    d.enchantNumList = {3, 4, -1, -1, -1};
    slot.drillSaveList.push_back(d);
    // Slot 1 refers to the drill saved above by its unique ID; 0 stands for a slot without a
    // drill.
    slot.heroData.activeDrillUniqueIdList = {0, 77, 0};
    std::optional<int> held = 77;
    bool barShown = true;
    // Starts at a value outside 0 to 1, so the 0.25 seen later (50 of 200) must have come through
    // the hook.
    float fraction = -1;
    FrameHooks::heldDrillUniqueId = [&] { return held; };
    FrameHooks::showHeroDurabilityBar = [&](bool on) { barShown = on; };
    FrameHooks::setHeroDurability = [&](float f) { fraction = f; };

    slot.heroData.setDrillIndex = 1;
    bar->ContentInit();
    EXPECT_EQ(bar->selectedButton.Get(), bar->drillButtons[1].Get());
    EXPECT_TRUE(bar->drillButtons[1]->durabilityShown.value);
    EXPECT_FALSE(bar->drillButtons[0]->durabilityShown.value);
    EXPECT_FLOAT_EQ(fraction, 0.25f);
    EXPECT_EQ(bar->drillButtons[1]->starImageList, (std::vector<bool>{true, true, false, false, false}));

    // Tapping the empty slot 0 puts no drill in hand: the hero's bar hides.
    held = std::nullopt;
    // Pressing a button writes its own position into the save slot and moves the selection there,
    // even when the slot is empty.
    bar->drillButtons[0]->PressMyButton();
    EXPECT_EQ(slot.heroData.setDrillIndex, 0);
    EXPECT_FALSE(barShown);
    EXPECT_EQ(bar->selectedButton.Get(), bar->drillButtons[0].Get());

    // 3 is the first index past the three buttons. The first pass starts with button 0 selected,
    // which shows that a bad index clears the old selection.
    for (int bad : {-1, 3, 99}) {
        slot.heroData.setDrillIndex = bad;
        bar->ContentInit();
        EXPECT_FALSE(bar->selectedButton) << bad;
    }
}

}  // namespace
}  // namespace game::testing
