/*
 * Exercises coroutines that a component owns and the Game resumes frame by frame. StartRoutine
 * runs the body at once up to its first real wait; after that, RunFrames resumes it when its wait
 * is over. The sample routines report through shared pointers, because those outlive both the
 * coroutine and its owner. Guard counts living coroutine locals, which shows whether stopping a
 * routine also destroys its frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace engine;

namespace {

struct Host : Component {};

// Records the frame on which each step resumed.
Routine WaitThenMark(float seconds, std::shared_ptr<int64_t> resumedAt) {
    co_await WaitSeconds(seconds);
    *resumedAt = Time::frameCount();
}

Routine FramesThenMark(int frames, std::shared_ptr<int64_t> resumedAt) {
    co_await WaitFrames(frames);
    *resumedAt = Time::frameCount();
}

Routine UntilThenMark(std::shared_ptr<bool> flag, std::shared_ptr<int64_t> resumedAt) {
    auto ready = [flag] { return *flag; };
    co_await WaitUntil(ready);
    *resumedAt = Time::frameCount();
}

// Adds one while it exists. As a local of a coroutine it is destroyed with the coroutine frame, so
// a count back at zero means that a stopped routine was really released and not just left
// unresumed.
struct Guard {
    std::shared_ptr<int> alive;
    explicit Guard(std::shared_ptr<int> a) : alive(std::move(a)) { ++*alive; }
    ~Guard() { --*alive; }
};

// Has no end of its own, so it goes away only when its handle, its owner or the world stops it.
Routine HoldsLocal(std::shared_ptr<int> alive, std::shared_ptr<int> steps) {
    Guard g(alive);
    for (;;) {
        co_await NextFrame();
        ++*steps;
    }
}

Routine Child(std::shared_ptr<std::vector<int>> order) {
    order->push_back(1);
    co_await WaitFrames(2);
    order->push_back(2);
}

// Awaiting a child runs it immediately, and the parent goes on in the same frame in which the
// child finishes.
Routine Parent(std::shared_ptr<std::vector<int>> order) {
    order->push_back(0);
    co_await Child(order);
    order->push_back(3);
    co_await Child(order);
    order->push_back(4);
}

Routine Instant(std::shared_ptr<int> n) {
    ++*n;
    co_return;
}

Routine AwaitsInstant(std::shared_ptr<int> n) {
    co_await Instant(n);
    co_await Instant(n);
    ++*n;
}

class RoutineTest : public ::testing::Test {
protected:
    Game game;
    // Members are set up in declaration order, so the Game exists before the host object is
    // created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsCountFramesAtSixtyFps) {
    auto a = std::make_shared<int64_t>(-1), b = std::make_shared<int64_t>(-1), c = std::make_shared<int64_t>(-1);
    int64_t start = Time::frameCount();
    host->StartRoutine(WaitThenMark(0.3f, a));
    host->StartRoutine(FramesThenMark(1, b));
    host->StartRoutine(WaitThenMark(0.0f, c));
    game.RunFrames(30);
    EXPECT_EQ(*a - start, 18);  // 0.3 s at 60 fps
    EXPECT_EQ(*b - start, 1);
    EXPECT_EQ(*c - start, 1);  // a zero wait still gives the frame back
}

TEST_F(RoutineTest, ScaledWaitStretchesRealWaitDoesNot) {
    Time::SetTimeScale(0.5f);
    auto scaled = std::make_shared<int64_t>(-1);
    host->StartRoutine(WaitThenMark(0.5f, scaled));
    game.RunFrames(80);
    // At half speed, 0.5 scaled seconds take one real second, which is 60 frames. The start is not
    // subtracted, so this relies on a new Game counting frames from zero.
    EXPECT_EQ(*scaled, 60);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    auto flag = std::make_shared<bool>(false);
    auto at = std::make_shared<int64_t>(-1);
    host->StartRoutine(UntilThenMark(flag, at));
    game.RunFrames(5);
    EXPECT_EQ(*at, -1);
    *flag = true;
    game.RunFrames(1);
    // Five frames find the flag false, and the sixth is the first check after it was set.
    EXPECT_EQ(*at, 6);
}

TEST_F(RoutineTest, ChildRoutinesRunInOrderAndInstantOnesDoNotSuspend) {
    auto order = std::make_shared<std::vector<int>>();
    host->StartRoutine(Parent(order));
    EXPECT_EQ(*order, (std::vector<int>{0, 1}));
    game.RunFrames(2);
    // The second frame does three things in a row: the first child adds 2, the parent adds 3 and
    // starts the second child, and that one adds 1 before it waits.
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 2, 3, 1}));
    game.RunFrames(2);
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 2, 3, 1, 2, 4}));
    auto n = std::make_shared<int>(0);
    host->StartRoutine(AwaitsInstant(n));
    // No frame has run since the start: a child that finishes without waiting hands control
    // straight back, so both children and the parent have counted.
    EXPECT_EQ(*n, 3);
    EXPECT_EQ(game.world().routineCount(), 0u);
}

TEST_F(RoutineTest, DestroyingOrDisablingTheOwnerEndsTheRoutineAndItsLocals) {
    auto alive = std::make_shared<int>(0), steps = std::make_shared<int>(0);
    host->StartRoutine(HoldsLocal(alive, steps));
    game.RunFrames(3);
    EXPECT_EQ(*alive, 1);
    EXPECT_EQ(*steps, 3);
    GameObject::Destroy(host->gameObject());
    // Destroy takes effect at the end of the frame, so the routine's locals are released only
    // after this. Disabling, tested below, releases them inside SetActive.
    game.RunFrames(1);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(game.world().routineCount(), 0u);

    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(HoldsLocal(alive, steps));
    EXPECT_EQ(*alive, 1);
    other->gameObject()->SetActive(false);
    EXPECT_EQ(*alive, 0);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    auto alive = std::make_shared<int>(0), steps = std::make_shared<int>(0);
    RoutineHandle h1 = host->StartRoutine(HoldsLocal(alive, steps));
    host->StartRoutine(HoldsLocal(alive, steps));
    EXPECT_EQ(*alive, 2);
    // Both routines run the same function on the same owner; the handle picks out one of them and
    // the other stays alive.
    host->StopRoutine(h1);
    EXPECT_EQ(*alive, 1);
    host->StopAllRoutines();
    EXPECT_EQ(*alive, 0);
}

// The routine is still executing when it disables its owner, so its frame cannot be destroyed on
// the spot. The second wait gives control back, and from there it must be released without being
// resumed.
Routine StopsItself(Component* self, std::shared_ptr<int> alive) {
    Guard g(alive);
    co_await NextFrame();
    self->gameObject()->SetActive(false);  // stops this very routine once it yields
    co_await NextFrame();
    ADD_FAILURE() << "resumed after its owner was disabled";
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnerEndsSafely) {
    auto alive = std::make_shared<int>(0);
    host->StartRoutine(StopsItself(host, alive));
    game.RunFrames(3);
    EXPECT_EQ(*alive, 0);
}

}  // namespace
