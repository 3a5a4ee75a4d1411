/*
 * Covers the message window and the progress window, mainly when each closes and how often its
 * action runs. A tap turns the page or, on the last one, closes the window and runs the action,
 * while the progress window closes by itself after its delay. The joystick is hidden while text is
 * shown and returns on closing.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"

namespace game::testing {
namespace {

class MessageWindowTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        LoadScene("Load");
        MakeHub();
    }
};

TEST_F(MessageWindowTest, PagesOneTapEachThenTheActionOnce) {
    int ran = 0;
    window->ShowText_CallBack(std::vector<std::string>{"p1", "p2", "p3"}, [&] { ++ran; });
    EXPECT_EQ(window->talkText.value, "p1");
    EXPECT_FALSE(joystickShown);
    // The message window hides the joystick but does not count as an open panel.
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    window->PressBoxButton();
    EXPECT_EQ(window->talkText.value, "p2");
    window->PressBoxButton();
    EXPECT_EQ(window->talkText.value, "p3");
    EXPECT_EQ(ran, 0);
    window->PressBoxButton();
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(joystickShown);
    EXPECT_EQ(ran, 1);
    // The window is already closed; closing it again must not run the action a second time.
    window->SelfClose();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(SystemSeCount(2), 1) << "pages within 0.1 s share the replay guard";
}

TEST_F(MessageWindowTest, MessageIsLockedForHalfASecond) {
    window->ShowMsgText("saved");
    EXPECT_FALSE(joystickShown);
    window->PressBoxButton();
    EXPECT_TRUE(window->isShown());
    // 29 frames are about 0.48 s, just inside the lock; two more make 0.52 s and the tap works.
    game.RunFrames(29);
    window->PressBoxButton();
    EXPECT_TRUE(window->isShown());
    game.RunFrames(2);
    window->PressBoxButton();
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(joystickShown);
}

TEST_F(MessageWindowTest, EmptyPageListClosesAtOnceAndRunsTheAction) {
    int ran = 0;
    window->ShowText_CallBack(std::vector<std::string>{}, [&] { ++ran; });
    EXPECT_FALSE(window->isShown());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(joystickShown);
}

TEST_F(MessageWindowTest, ActionThatOpensANewWindowKeepsItsOwnAction) {
    std::vector<std::string> log;
    window->ShowText_CallBack("first", [&] {
        log.push_back("first closed");
        // Opening from within the action stores a new action while the old one is running. The
        // window must have let go of the old one before this, since clearing it afterwards would
        // lose "second closed".
        window->ShowText_CallBack("second", [&] { log.push_back("second closed"); });
    });
    window->PressBoxButton();
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(window->talkText.value, "second");
    window->PressBoxButton();
    EXPECT_EQ(log, (std::vector<std::string>{"first closed", "second closed"}));
}

TEST_F(MessageWindowTest, BackgroundPunchEndsAtRest) {
    window->ShowText("hello");
    game.RunFrames(2);
    EXPECT_NE(window->textBG->transform().localScale().x, 1.0f);
    game.RunFrames(10);
    EXPECT_FLOAT_EQ(window->textBG->transform().localScale().x, 1.0f);
}

TEST_F(MessageWindowTest, ProgressRunsItsActionAfterTheDelay) {
    int ran = 0;
    progress->PanelInit([&] { ++ran; }, 0.5f);
    EXPECT_TRUE(progress->isShown());
    game.RunFrames(29);
    EXPECT_EQ(ran, 0);
    game.RunFrames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(progress->isShown());
}

TEST_F(MessageWindowTest, ProgressOpenedAgainRunsOnlyTheNewestActionOnce) {
    std::vector<int> ran;
    progress->PanelInit([&] { ran.push_back(1); }, 0.5f);
    // The first delay has used 12 of its 30 frames. The 60 frames that follow would cover both
    // delays, so a first action still pending would show up.
    game.RunFrames(12);
    progress->PanelInit([&] { ran.push_back(2); }, 0.5f);
    game.RunFrames(60);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(progress->isShown());
}

}  // namespace
}  // namespace game::testing
