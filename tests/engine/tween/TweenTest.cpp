/*
 * Runs tweens against a stepped game clock and checks positions, scales, colours and callbacks at
 * chosen moments. The fixture holds a Game and the TweenSystem built on it; a test creates
 * objects, starts tweens through Tweens, then moves time on with RunFrames or Advance. Expected
 * values follow from 60 frames a second, so 0.5 s is 30 frames. Handles returned by Tweens are
 * kept where a test must ask about a tween after it ended, and the last test waits on one from a
 * routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Game game;
    // Declared after game because it is built from it; members are destroyed in reverse order, so
    // it also goes first.
    TweenSystem tweens{game};
};

TEST_F(TweenTest, EveryEaseEndsAtItsValueAfterItsDuration) {
    const Ease eases[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                          Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
                          Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InBounce, Ease::OutBounce,
                          Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic};
    for (Ease e : eases) {
        GameObject* g = GameObject::Create("Mover");
        bool done = false;
        auto t = Tweens::MoveX(g, 10.0f, 0.5f)->SetEase(e)->OnComplete([&done] { done = true; });
        // One frame short of the 30 that make 0.5 s. Curves that overshoot pass 10 before this
        // point, so completion has to follow time and not the value.
        game.RunFrames(29);  // 0.483 s
        EXPECT_FALSE(done) << static_cast<int>(e);
        game.RunFrames(1);  // 0.5 s
        EXPECT_TRUE(done) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(g->transform().position().x, 10.0f) << static_cast<int>(e);
        // EXPECT_FLOAT_EQ leaves practically no tolerance around zero, so the back and elastic
        // curves must start at 0 without a small residue.
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
    }
    // Mid-way values tell the curves apart.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.5f), 0.5f);
    // With t = 0.5: t squared is 0.25, its mirror 1 - 0.5 * 0.5 is 0.75, and t cubed is 0.125.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // The back curve first pulls away from the target, so early progress is negative.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, DelayAndScaledTime) {
    GameObject* g = GameObject::Create("g");
    Tweens::LocalMoveY(g, 4.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    game.Advance(0.5);
    // The delay has only just run out, so the full second of movement is still ahead.
    EXPECT_NEAR(g->transform().localPosition().y, 0.0f, 1e-4);
    Time::SetTimeScale(0.5f);
    // At scale 0.5 this second gives 0.5 s of tween time, half of the 1 s duration, so y is half
    // of 4.
    game.Advance(1.0);  // half a second of tween time
    EXPECT_NEAR(g->transform().localPosition().y, 2.0f, 1e-3);
    // The scale is set through a static call and not on this fixture's game, so it is put back
    // here.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, SequenceRunsInOrderWithJoinIntervalAndCallbacks) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    std::vector<std::string> log;
    auto s = Tweens::NewSequence();
    // Timeline: a moves from 0 to 0.5 s while b scales from 0 to 0.25 s, cb1 comes at 0.5, the
    // interval lasts to 1.0, b moves from 1.0 to 1.5, then cb2 and done follow.
    s->Append(Tweens::LocalMoveX(a, 1.0f, 0.5f)->OnComplete([&log] { log.push_back("a"); }))
        ->Join(Tweens::Scale(b, 2.0f, 0.25f))
        ->AppendCallback([&log] { log.push_back("cb1"); })
        ->AppendInterval(0.5f)
        ->Append(Tweens::LocalMoveX(b, 3.0f, 0.5f))
        ->AppendCallback([&log] { log.push_back("cb2"); })
        ->OnComplete([&log] { log.push_back("done"); });
    // Three appended steps of 0.5 s. The joined scale lies inside the first one and callbacks take
    // no time, so neither adds to the length.
    EXPECT_FLOAT_EQ(s->duration(), 1.5f);
    game.Advance(0.25);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 2.0f);  // joined: ran alongside the first
    EXPECT_TRUE(log.empty());
    game.Advance(0.5);  // 0.75 s: inside the interval
    // The tween's own OnComplete comes before the callback appended after it, though both fall at
    // 0.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1"}));
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 0.0f);  // not started yet
    // Lands exactly on 1.5 s: the last move, cb2 and the sequence's completion all have to happen
    // by this frame, in that order.
    game.Advance(0.75);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1", "cb2", "done"}));
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 3.0f);
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    GameObject* g = GameObject::Create("g");
    // Each loop lasts the full second, and the second one runs from 10 back to 0, so the whole
    // tween takes 2 s.
    Tweens::LocalMoveX(g, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    game.Advance(0.5);
    EXPECT_NEAR(g->transform().localPosition().x, 5.0f, 1e-3);
    game.Advance(0.75);  // 1.25 s: a quarter of the way back
    EXPECT_NEAR(g->transform().localPosition().x, 7.5f, 1e-3);
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0.0f);  // two yoyo loops end at the start
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);

    Image* img = GameObject::Create("img")->AddComponent<Image>();
    auto pulse = Tweens::Fade(img, 0.0f, 0.6f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    // Seven passes of 0.6 s end on a fade-out with alpha 0; 0.3 s into the eighth it has risen to
    // 0.5. One frame moves alpha by about 0.028, more than the tolerance, so a frame lost over the
    // turns would show.
    game.Advance(0.6 * 7 + 0.3);  // endless: still going, half-way back up
    EXPECT_TRUE(pulse->IsActive());
    EXPECT_NEAR(img->color.a, 0.5f, 0.02f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    GameObject* g = GameObject::Create("g");
    GameObject* other = GameObject::Create("other");
    int completed = 0;
    Tweens::LocalMoveX(g, 10.0f, 1.0f)->OnComplete([&completed] { ++completed; });
    Tweens::Fade(g->AddComponent<Image>(), 0.0f, 1.0f);  // a component of g counts as g
    Tweens::LocalMoveX(other, 10.0f, 1.0f);
    game.Advance(0.25);
    // Counts the move and the fade; the tween on the other object is not included and runs on to
    // its end.
    EXPECT_EQ(Tweens::Kill(g, false), 2);
    // Recorded, not computed, because no ease was set here; what matters is that x stays put
    // afterwards.
    float x = g->transform().localPosition().x;
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, x);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 10.0f);

    Tweens::LocalMoveX(g, -5.0f, 1.0f)->OnComplete([&completed] { ++completed; });
    game.RunFrames(1);
    // With true the tween jumps to its end value and reports completion. The count goes from 0 to
    // 1, as the tween killed earlier never reported.
    EXPECT_EQ(Tweens::Kill(g, true), 1);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, -5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, HiddenObjectsKeepTweeningAndDestroyedOnesAreLeftAlone) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Tweens::Scale(hidden, 3.0f, 0.5f);
    GameObject* doomed = GameObject::Create("doomed");
    Image* img = doomed->AddComponent<Image>();
    bool completed = false;
    auto t = Tweens::Fade(img, 0.0f, 1.0f)->OnComplete([&completed] { completed = true; });
    int counted = 0;
    // A counter only calls a function, so the last argument ties it to doomed; destroying that
    // object then ends it.
    auto c = Tweens::Counter(
        0, 100, 1.0f, [&counted](int v) { counted = v; }, doomed);
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(hidden->transform().localScale().x, 3.0f);
    int before = counted;
    GameObject::Destroy(doomed);
    game.Advance(1.0);  // would crash or write freed memory if it touched the image
    // Destruction ends both tweens as a kill without completing: no OnComplete and no further
    // counter values.
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(c->IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(counted, before);
}

TEST_F(TweenTest, CounterPunchAndCameraShakeEndWhereTheyShould) {
    std::vector<int> seen;
    Tweens::Counter(0, 5, 0.1f, [&seen](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
    GameObject* button = GameObject::Create("button");
    auto punch = Tweens::PunchScale(button, {0.3f, 0.3f, 0}, 0.3f, 6, 0.5f);
    float peak = 1.0f;
    GameObject* camObj = GameObject::Create("cam");
    camObj->transform().SetPosition({2, 3, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    Tweens::ShakeCamera(cam, 0.5f, {1, 1, 0}, 20, 90, true);
    float maxShake = 0.0f;
    // 40 frames are about 0.67 s, longer than the counter (0.1 s), the punch (0.3 s) and the shake
    // (0.5 s), so all have ended when the checks below run.
    for (int i = 0; i < 40; ++i) {
        game.RunFrames(1);
        peak = std::max(peak, button->transform().localScale().x);
        maxShake = std::max(maxShake, cam->shakeOffset.Magnitude());
        camObj->transform().SetPosition({2.0f + 0.01f * static_cast<float>(i), 3, -10});  // the game moves the camera
    }
    EXPECT_EQ(seen.back(), 5);
    // Repeated or skipped numbers are accepted; only going backwards is not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The punch adds up to 0.3 to a scale of 1, so at least two thirds of it must be seen in some
    // frame before it returns to 1.
    EXPECT_GT(peak, 1.2f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_GT(maxShake, 0.3f);
    EXPECT_EQ(cam->shakeOffset, Vector3{});
    // The shake never wrote the position: it is what the game last set.
    EXPECT_FLOAT_EQ(camObj->transform().position().x, 2.0f + 0.01f * 39);
    EXPECT_FLOAT_EQ(camObj->transform().position().y, 3.0f);
}

struct Awaiter : Component {
    // Borrowed from the test, which sets it right after AddComponent; Start passes it on to the
    // routine, so it must be set by then.
    std::vector<std::string>* log = nullptr;
    void Start() override { StartRoutine(Run(log, gameObject())); }
    // Static, with its pointers as parameters: a coroutine keeps copies of these across its
    // suspension and needs no access to the component.
    static Routine Run(std::vector<std::string>* log, GameObject* g) {
        auto t = Tweens::LocalMoveX(g, 1.0f, 0.3f);
        log->push_back("start");
        co_await t->WaitForCompletion();
        log->push_back("after " + std::to_string(g->transform().localPosition().x));
    }
};

TEST_F(TweenTest, RoutinesAwaitTweens) {
    std::vector<std::string> log;
    GameObject::Create("a")->AddComponent<Awaiter>()->log = &log;
    game.Advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // 0.4 s in total, past the 0.3 s tween, so the routine has resumed.
    game.Advance(0.2);
    ASSERT_EQ(log.size(), 2u);
    // std::to_string prints six decimals. The exact 1 shows that the end value is written before
    // the waiting routine goes on.
    EXPECT_EQ(log[1], "after 1.000000");
}

}  // namespace
