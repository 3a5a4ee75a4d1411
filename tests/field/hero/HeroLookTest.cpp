// What the hero shows: the revive blinking, the caption, dust puffs, the attention
// mark and the dead picture, and the stick found again in each scene.
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HokoriPool.h"
#include "tests/field/hero/HeroWorld.h"

using namespace game;
using herotest::HeroWorld;

TEST(HeroLook, ReviveBlinks25TimesAndIsInvincibleForThoseTwoSeconds) {
    HeroWorld w;
    w.status().CalculateCurrentStatus();
    w.status().SetCurrentHP(0);
    w.h->SetHeroDeadImage(true);
    EXPECT_FALSE(w.h->imageParent->activeSelf());
    EXPECT_TRUE(w.h->deadImage->gameObject()->activeSelf());
    w.image().Revive();
    EXPECT_TRUE(w.h->imageParent->activeSelf());
    EXPECT_FALSE(w.h->deadImage->gameObject()->activeSelf());
    EXPECT_EQ(w.status().nowHp, w.status().maxHp);
    EXPECT_TRUE(w.h->isMuteki);
    EXPECT_TRUE(w.image().isInvincible);
    ASSERT_TRUE(w.image().blinkTween());
    EXPECT_NEAR(w.image().blinkTween()->fullDuration(), 2.0f, 1e-4);
    // Halfway through one blink the picture is half faded.
    w.game.Advance(0.04);
    EXPECT_LT(w.image().charaImage->color.a, 0.9f);
    // Damage during the blinking shows 0 and takes nothing.
    std::vector<int> shown;
    HeroSeams::showHeroDamageText = [&shown](int n, engine::Vector3) { shown.push_back(n); };
    w.status().AddDamage(100000);
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(w.status().nowHp, w.status().maxHp);
    w.game.Advance(1.9);
    EXPECT_TRUE(w.h->isMuteki);
    w.game.Advance(0.15);
    EXPECT_FALSE(w.h->isMuteki);
    EXPECT_FALSE(w.image().isInvincible);
    EXPECT_FLOAT_EQ(w.image().charaImage->color.a, 1.0f);
}

TEST(HeroLook, ASecondCaptionWithinItsTimeIsDropped) {
    HeroWorld w;
    HeroDisplayText& t = *w.h->heroDisplayText;
    w.game.RunFrames(1);
    EXPECT_FALSE(t.textUI->gameObject()->activeSelf());
    t.ShowText("first");
    EXPECT_TRUE(t.textUI->gameObject()->activeSelf());
    w.game.Advance(1.0);
    t.ShowText("second");
    EXPECT_EQ(t.textUI->text, "first");
    // Raised and faded over 2 s, then hidden.
    EXPECT_GT(t.textTransform->transform().localPosition().y, 0.0f);
    EXPECT_LT(t.textUI->color.a, 1.0f);
    w.game.Advance(1.1);
    EXPECT_FALSE(t.textUI->gameObject()->activeSelf());
    EXPECT_NEAR(t.textTransform->transform().localPosition().y, 0.05f, 1e-5);
    t.ShowText("third");
    EXPECT_EQ(t.textUI->text, "third");
    EXPECT_FLOAT_EQ(t.textUI->color.a, 1.0f);
    EXPECT_EQ(t.textTransform->transform().localPosition().y, 0.0f);
}

TEST(HeroLook, DustEveryTenthOfASecondWhileTheStickIsHeldEvenAgainstAWall) {
    HeroWorld w;
    w.EmptyField(30, 30, 0, 10);
    HokoriPool& pool = *w.move().hokoriPool;
    EXPECT_TRUE(pool.gameObject()->activeSelf());  // started by HeroInit
    w.Push(-1, 0);                                 // off the grid: he cannot move
    w.game.Advance(1.0);
    // Every 0.1 s of frame time (every seventh frame at 60 frames a second).
    EXPECT_GE(pool.played(), 8);
    EXPECT_LE(pool.played(), 10);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{0, 10, 0}));
    // Puffs finish within a second and return to the pool.
    w.Release();
    const int played = pool.played();
    w.game.Advance(1.5);
    EXPECT_EQ(pool.played(), played);
    for (auto& p : pool.objectPool) EXPECT_FALSE(p->gameObject()->activeSelf());
    const size_t made = pool.objectPool.size();
    EXPECT_LE(made, 11u);
    w.Push(-1, 0);
    w.game.Advance(0.5);
    EXPECT_EQ(pool.objectPool.size(), made);  // reused
}

TEST(HeroLook, AttentionMark) {
    HeroWorld w;
    EXPECT_FALSE(w.h->attentionObject->activeSelf());
    w.h->ShowAttention(1.5f);
    EXPECT_TRUE(w.h->attentionObject->activeSelf());
    EXPECT_EQ(w.h->attentionObject->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 0.0f}));
}

TEST(HeroLook, TheStickIsFoundAgainInEveryScene) {
    HeroWorld w;
    engine::World& world = engine::World::Get();
    int built = 0;
    world.RegisterScene("StickScene", 50, [&built] {
        ++built;
        HeroBuilder::BuildJoystick();
    });
    world.RegisterScene("NoStickScene", 51, [] {});
    engine::Ref<FloatingJoystick> old(w.stick);
    ASSERT_EQ(Hero::Joystick(), w.stick);
    world.LoadSceneImmediate("StickScene");
    EXPECT_FALSE(old);  // the test's own stick went with the old scene
    FloatingJoystick* first = Hero::Joystick();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->sceneIndex(), world.activeSceneIndex());
    world.LoadSceneImmediate("NoStickScene");
    EXPECT_EQ(Hero::Joystick(), nullptr);
    // Releasing the stick where there is none does nothing.
    ResourcesMaster::hooks.releaseJoystick();
    world.LoadSceneImmediate("StickScene");
    FloatingJoystick* second = Hero::Joystick();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(built, 2);
    // Released by a map start or a panel: not held, no input, background hidden.
    engine::PointerEventData e;
    e.position = {200, 200};
    second->OnPointerDown(e);
    EXPECT_TRUE(second->isMoving);
    EXPECT_TRUE(second->background->gameObject()->activeSelf());
    FrameHooks::joystickPointUp();
    EXPECT_FALSE(second->isMoving);
    EXPECT_FALSE(second->background->gameObject()->activeSelf());
    // Pressed in code.
    second->OnPoi();
    EXPECT_TRUE(second->isMoving);
    EXPECT_EQ(second->direction(), engine::Vector2{});
    // The message window hides it: the hero does not move meanwhile.
    FrameHooks::showJoystick(false);
    EXPECT_FALSE(second->gameObject()->activeInHierarchy());
    EXPECT_EQ(Hero::Joystick(), second);
    FrameHooks::showJoystick(true);
}
