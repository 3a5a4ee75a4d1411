/*
 * Checks how panels, the back key and the common hub work together. Opening a panel sets the
 * shared pause flag and adds a close action to the back key's list; each press takes the newest
 * live action, or asks about quitting when the list is empty and the scene allows it. Small boxes
 * such as the caution and the yes/no question use the same list but leave the flag alone. Map
 * changes and quitting are checked for the order of their steps, with FrameHooks standing in for
 * the rest of the game.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "core/ui/BackHomePanel.h"
#include "core/ui/HatenaPanel.h"
#include "core/ui/MapNameAnimation.h"
#include "core/util/DropSozaiManager.h"
#include "core/ui/Panel.h"

namespace game::testing {
namespace {

// A top-level menu as the later screens write them.
class TestMenu : public Panel {
public:
    void PanelInit() override {
        // The shared panel work is done before the menu becomes visible; closing follows the same
        // order, base class first.
        Panel::PanelInit();
        Show();
    }
    void SelfClose() override {
        Panel::SelfClose();
        Hide();
    }
};

TestMenu* MakeMenu(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* m = go->AddComponent<TestMenu>();
    // Menus start hidden and appear only through PanelInit, so activeSelf tells whether one is
    // open.
    go->SetActive(false);
    return m;
}

HatenaPanel* MakeHelp() {
    auto* go = engine::GameObject::Create("Help");
    auto* h = go->AddComponent<HatenaPanel>();
    go->SetActive(false);
    return h;
}

// Searches the world afresh on each call, so no pointer to a dialog that has been removed is kept
// between frames.
std::vector<BackHomePanel*> QuitDialogs() { return engine::World::Get().FindObjectsOfType<BackHomePanel>(); }

using PanelFrameTest = FrameFixture;

TEST_F(PanelFrameTest, EmptyStackOpensOneQuitConfirmationAndTheNextPressClosesIt) {
    LoadScene("Load");
    MakeHub();
    backKey->PressBackKey();
    game.RunFrames(1);
    ASSERT_EQ(QuitDialogs().size(), 1u);
    // In a scene with a hub the dialog is placed under the hub's parent object.
    EXPECT_EQ(QuitDialogs()[0]->gameObject()->transform().parent(), &hub->parentObject->transform());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(backKey->closeActionList.size(), 1u);

    backKey->PressBackKey();
    // A frame runs before the dialogs are counted, so that a removal has taken effect.
    game.RunFrames(1);
    EXPECT_TRUE(QuitDialogs().empty());
    EXPECT_TRUE(backKey->closeActionList.empty());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    // The second press only dismisses the question; it must not count as a yes.
    EXPECT_FALSE(game.quitRequested());
}

TEST_F(PanelFrameTest, BackKeyWithEmptyStackByScene) {
    // Title: no hub, the dialog goes under the title's canvas. Prologue: nothing.
    auto* titleCanvas = engine::GameObject::Create("TitleCanvas");
    FrameHooks::titleParentObject = [titleCanvas] { return titleCanvas; };
    backKey->PressBackKey();
    game.RunFrames(1);
    ASSERT_EQ(QuitDialogs().size(), 1u);
    EXPECT_EQ(QuitDialogs()[0]->gameObject()->transform().parent(), &titleCanvas->transform());
    // Closed here so that neither a dialog nor a close action is left over to disturb the Prologue
    // check.
    QuitDialogs()[0]->SelfClose();
    game.RunFrames(1);

    LoadScene("Prologue");
    backKey->PressBackKey();
    game.RunFrames(1);
    EXPECT_TRUE(QuitDialogs().empty());
}

TEST_F(PanelFrameTest, BackKeyRunsOnlyTheNewestCloseAction) {
    LoadScene("Load");
    MakeHub();
    TestMenu* menu = MakeMenu("Menu");
    menu->PanelInit();
    caution->PanelInit("one");
    caution->PanelInit("two");  // shown twice: two entries
    // The menu lies at the bottom with two entries of the caution box above it, as showing the box
    // again does not replace its first entry.
    ASSERT_EQ(backKey->closeActionList.size(), 3u);

    backKey->PressBackKey();
    EXPECT_FALSE(caution->gameObject()->activeSelf());
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(backKey->closeActionList.size(), 2u);
    backKey->PressBackKey();  // the second entry of the box: hides it again
    EXPECT_EQ(backKey->closeActionList.size(), 1u);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());  // the box never touches the flag
    backKey->PressBackKey();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_TRUE(backKey->closeActionList.empty());
}


// A panel of a scene that was left is gone, its entry with it: the press runs the next
// live entry beneath instead of being swallowed.
TEST_F(PanelFrameTest, EntriesOfPanelsThatAreGoneAreDroppedWhenTheyComeUp) {
    LoadScene("Load");
    MakeHub();
    TestMenu* menu = MakeMenu("Menu");
    menu->PanelInit();
    TestMenu* gone = MakeMenu("Gone");
    gone->PanelInit();
    TestMenu* alsoGone = MakeMenu("AlsoGone");
    alsoGone->PanelInit();
    engine::GameObject::Destroy(gone->gameObject());
    engine::GameObject::Destroy(alsoGone->gameObject());
    game.RunFrames(1);
    // Destroying a panel leaves its entry in the list. The entry only reports itself dead, and is
    // dropped when a press reaches it.
    ASSERT_EQ(backKey->closeActionList.size(), 3u);
    EXPECT_TRUE(backKey->closeActionList.back().dead());
    EXPECT_FALSE(backKey->closeActionList.front().dead());

    // One press discards both dead entries and then runs the menu's, taking the list from three to
    // none.
    backKey->PressBackKey();
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the live entry beneath ran";
    EXPECT_TRUE(backKey->closeActionList.empty());
}
TEST_F(PanelFrameTest, PauseFlagWithPanelsAndSubPanels) {
    LoadScene("Load");
    MakeHub();
    int touchOff = 0, touchOn = 0;
    FrameHooks::setMultiTouch = [&](bool on) { (on ? touchOn : touchOff)++; };
    TestMenu* menu = MakeMenu("Menu");
    HatenaPanel* help = MakeHelp();

    menu->PanelInit();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_FALSE(hub->adFrame->activeSelf());
    EXPECT_EQ(joystickReleases, 1);
    EXPECT_EQ(touchOff, 1);
    EXPECT_EQ(SystemSeCount(0), 1);

    // The help page is a sub-panel: it has its own close action, but closing it leaves the pause
    // flag set for the menu beneath.
    help->PanelInit();
    backKey->PressBackKey();  // closes the help page only
    EXPECT_FALSE(help->gameObject()->activeSelf());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    backKey->PressBackKey();
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_TRUE(hub->adFrame->activeSelf());
    EXPECT_EQ(touchOn, 1);

    // No counter: one close clears the flag although another menu is still shown.
    TestMenu* other = MakeMenu("Other");
    menu->PanelInit();
    other->PanelInit();
    other->SelfClose();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

TEST_F(PanelFrameTest, GoToNextMapEffects) {
    LoadScene("Load");
    MakeHub();
    struct Case {
        bool withSound;
    };
    // The banner and the drop manager are the hub's own neighbours: called directly.
    auto* bannerObj = engine::GameObject::Create("MapNameAnimation", hub->gameObject());
    auto* banner = bannerObj->AddComponent<MapNameAnimation>();
    hub->mapNameAnimation = banner;
    auto* drops = engine::GameObject::Create("DropSozaiManager", hub->gameObject())->AddComponent<DropSozaiManager>();
    for (const Case c : {Case{true}, Case{false}}) {
        banner->PanelInit("Home Cave");
        // A Ref turns false once its object is destroyed, so it can be tested after the map
        // change, where a plain pointer would dangle.
        engine::Ref<engine::GameObject> drop(engine::GameObject::Create("Drop", drops->gameObject()));
        std::vector<std::string> calls;
        // Set anew in each pass because the lambda refers to that pass's own calls list. The check
        // inside runs at the moment of the call, which proves the order and not just the end
        // state.
        FrameHooks::markFieldNotReady = [&] {
            EXPECT_FALSE(banner->isShown()) << "the banner is hidden first";
            calls.push_back("notReady");
        };
        FrameHooks::heroImageFaceDown = [&] { calls.push_back("faceDown"); };
        // The sound count carries over from the first pass, so only the increase is compared.
        const int before = LongSeCount(6);
        // The first pass ends in Map12. Going back to another scene makes sure the second pass
        // really changes the map.
        LoadScene("Load");
        if (c.withSound) {
            hub->GoToNextMap(12);
        } else {
            hub->GoToNextMap_NoneSound(12);
        }
        game.RunFrames(1);
        EXPECT_EQ(game.world().activeSceneName(), "Map12");
        EXPECT_EQ(LongSeCount(6) - before, c.withSound ? 1 : 0);
        EXPECT_EQ(calls, (std::vector<std::string>{"notReady", "faceDown"}));
        EXPECT_FALSE(banner->isShown());
        EXPECT_FALSE(drop) << "the dropped things are removed";
        EXPECT_EQ(CommonCanvas::Instance(), hub) << "the hub survives the map change";
    }
}

TEST_F(PanelFrameTest, QuitWaitsUntilTheSaveIsComplete) {
    LoadScene("Load");
    MakeHub();
    std::function<void()> pendingDone;
    int saves = 0;
    // Keeps the completion callback instead of calling it, so the test decides when the save is
    // finished.
    FrameHooks::saveStoneData = [&](std::function<void()> done) {
        ++saves;
        pendingDone = std::move(done);  // the map file is written a frame later
    };
    int quits = 0;
    FrameHooks::quitApplication = [&] { ++quits; };
    backKey->PressBackKey();
    game.RunFrames(1);
    ASSERT_EQ(QuitDialogs().size(), 1u);
    QuitDialogs()[0]->BackToTitle();
    QuitDialogs()[0]->BackToTitle();  // a second tap saves nothing more
    // Two frames pass with the save still open, and the game must not quit on its own.
    game.RunFrames(2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(quits, 0);
    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(pendingDone);
    pendingDone();
    EXPECT_EQ(quits, 1);
}

TEST_F(PanelFrameTest, YesNoAnswersAndACallbackThatAsksAgain) {
    LoadScene("Load");
    MakeHub();
    std::vector<int> answers;
    yesNo->PanelInit([&](int v) { answers.push_back(v); });
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(sound->plays.size(), 0u);
    // Leaving by the back key counts as a no: the callback receives 0, where PressYes gives 1.
    backKey->PressBackKey();
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_FALSE(yesNo->gameObject()->activeSelf());
    EXPECT_TRUE(backKey->closeActionList.empty());

    // The callback opens a second question: it must stay open with its own callback.
    answers.clear();
    yesNo->PanelInit([&](int v) {
        answers.push_back(v);
        // This replaces the stored callback while it is still running. PressYes therefore has to
        // take the callback out and close the first question before calling it; hiding or clearing
        // afterwards would undo the second question.
        yesNo->PanelInit([&](int w) { answers.push_back(10 + w); });
    });
    yesNo->PressYes();
    EXPECT_TRUE(yesNo->gameObject()->activeSelf());
    // The first question's entry is gone and only the second's remains.
    EXPECT_EQ(backKey->closeActionList.size(), 1u);
    yesNo->PressYes();
    // The first yes gives 1 and the second 10 + 1 = 11.
    EXPECT_EQ(answers, (std::vector<int>{1, 11}));
    EXPECT_FALSE(yesNo->gameObject()->activeSelf());
    EXPECT_FALSE(yesNo->action);
}

TEST_F(PanelFrameTest, LaterCopiesOfPersistentObjectsRemoveThemselves) {
    LoadScene("Load");
    MakeHub();
    auto* hub2 = engine::GameObject::Create("CommonCanvas2")->AddComponent<CommonCanvas>();
    auto* key2 = engine::GameObject::Create("AndroidBackKey2")->AddComponent<AndroidBackKey>();
    // The copies may be destroyed in this frame, so hub2 and key2 are not dereferenced after it.
    game.RunFrames(1);
    EXPECT_EQ(CommonCanvas::Instance(), hub);
    EXPECT_EQ(AndroidBackKey::Instance(), backKey);
    EXPECT_EQ(game.world().FindObjectsOfType<CommonCanvas>().size(), 1u);
    (void)hub2;
    (void)key2;
}

}  // namespace
}  // namespace game::testing
