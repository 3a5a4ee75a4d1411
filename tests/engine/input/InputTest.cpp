/*
 * Drives the floating joystick and the input layer as a running game would, without a window or
 * real touches. The joystick's arithmetic is checked by handing offsets straight to Evaluate. The
 * other tests queue events through the static Feed calls, run one frame so that the UI and the
 * joystick take them in, and then read the outcome. The screen size is set before the game and its
 * systems are built, because the pixel positions used later depend on it.
 */
#include <gtest/gtest.h>

#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

TEST(Joystick, DeadZoneAxisOptionsAndSnapping) {
    Game game;
    GameObject* g = GameObject::Create("joy");
    auto* j = g->AddComponent<FloatingJoystick>();
    using A = FloatingJoystick::AxisOptions;
    struct Case {
        A axis;
        float deadZone;
        bool snapX, snapY;
        Vector2 offset, expected;
    };
    // Offsets are in units of the joystick's radius. The first case has length 0.14, under the
    // dead zone of 0.2, and gives zero; (3, 4) has length 5 and is divided by it, giving (0.6,
    // 0.8).
    const std::vector<Case> cases = {
        {A::Both, 0.2f, false, false, {0.1f, 0.1f}, {0, 0}},  // inside the dead zone
        {A::Both, 0.2f, false, false, {0.3f, 0.0f}, {0.3f, 0}},
        {A::Both, 0.0f, false, false, {3.0f, 4.0f}, {0.6f, 0.8f}},  // clamped to length 1
        {A::Horizontal, 0.0f, false, false, {0.5f, 0.9f}, {0.5f, 0}},
        {A::Vertical, 0.0f, false, false, {0.5f, 0.9f}, {0, 0.9f}},
        {A::Horizontal, 0.4f, false, false, {0.3f, 0.9f}, {0, 0}},  // the dead zone counts the kept axis
        {A::Both, 0.0f, true, true, {0.5f, 0.1f}, {1, 0}},          // nearly horizontal snaps to the side
        {A::Both, 0.0f, true, true, {0.4f, -0.4f}, {1, -1}},        // diagonal
        {A::Horizontal, 0.0f, true, false, {-0.2f, 0.0f}, {-1, 0}},
    };
    // One joystick serves all cases, so each case sets all four options and inherits nothing from
    // the one before.
    for (const Case& c : cases) {
        j->axisOptions = c.axis;
        j->deadZone = c.deadZone;
        j->snapX = c.snapX;
        j->snapY = c.snapY;
        Vector2 d = j->Evaluate(c.offset);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5) << c.offset.x << "," << c.offset.y;
    }
}

TEST(Joystick, AppearsUnderTheFingerAndResetsOnRelease) {
    Screen::SetSize(540, 960);
    Game game;
    UiSystem ui(game);
    Input input(game, false);
    GameObject* canvas = UiBuilder::CreateCanvas("Canvas");
    Image* area = UiBuilder::CreateImage("JoystickArea", canvas, Color::Clear());
    UiBuilder::Rect(area->gameObject())->Stretch();
    Image* bg = UiBuilder::CreateImage("Background", area->gameObject(), Color::White());
    UiBuilder::Rect(bg->gameObject())->sizeDelta = {200, 200};  // 100 px across on screen
    Image* handle = UiBuilder::CreateImage("Handle", bg->gameObject(), Color::White());
    auto* j = area->gameObject()->AddComponent<FloatingJoystick>();
    j->background = UiBuilder::Rect(bg->gameObject());
    j->handle = UiBuilder::Rect(handle->gameObject());
    // The first frame lets the joystick start up, which hides the background until a finger lands.
    game.RunFrames(1);
    EXPECT_FALSE(bg->gameObject()->activeSelf());

    Input::FeedPointerDown(1, {100, 200});
    // The background is 100 px across, so its radius is 50 px and a move of 25 px must read as
    // 0.5.
    Input::FeedPointerMove(1, {125, 200});  // half a radius to the right
    game.RunFrames(1);
    EXPECT_TRUE(bg->gameObject()->activeSelf());
    // The centre stays at the point of the press, not at the finger's later position.
    Vector2 centre = UiBuilder::Rect(bg->gameObject())->screenCentre();
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 200, 1e-3);
    EXPECT_NEAR(j->horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(j->vertical(), 0.0f, 1e-4);

    Input::FeedPointerUp(1, {125, 200});
    game.RunFrames(1);
    EXPECT_EQ(j->direction(), Vector2{});
    EXPECT_FALSE(bg->gameObject()->activeSelf());
}

TEST(Input, BackKeyLastsOneFrameAndMultiTouchOffKeepsTheFirstFinger) {
    Screen::SetSize(540, 960);
    Game game;
    UiSystem ui(game);
    Input input(game, false);
    Input::FeedBackKey();
    EXPECT_FALSE(Input::GetBackKeyDown());  // takes effect in the next frame
    game.RunFrames(1);
    EXPECT_TRUE(Input::GetBackKeyDown());
    game.RunFrames(1);
    EXPECT_FALSE(Input::GetBackKeyDown());

    GameObject* canvas = UiBuilder::CreateCanvas("Canvas");
    Button* b = UiBuilder::CreateButton("B", canvas, "B");
    int clicks = 0;
    b->onClick.AddListener([&clicks] { ++clicks; });
    Vector2 c = UiBuilder::Rect(b->gameObject())->screenCentre();

    // Switched off while no finger is down, so finger 1 becomes the one that counts.
    Input::SetMultiTouchEnabled(false);
    Input::FeedPointerDown(1, {5, 5});
    Input::FeedPointerDown(2, c);  // second finger: ignored
    Input::FeedPointerUp(2, c);
    game.RunFrames(1);
    // Finger 2 pressed and released on the button's centre, yet it adds neither a touch nor a
    // click.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(clicks, 0);
    // Finger 1 has to leave first: the count of 1 below is then finger 3 alone, still held.
    Input::FeedPointerUp(1, {5, 5});
    Input::SetMultiTouchEnabled(true);
    Input::FeedPointerDown(3, {5, 5});
    Input::FeedPointerDown(4, c);
    // Press and release fall in the same frame and must still make one click.
    Input::FeedPointerUp(4, c);
    game.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
