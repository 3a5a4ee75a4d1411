// Damage numbers: the three number styles, the lines of multi-hit popups, the pool's
// limit, the setting that switches them off, and the boss slow-motion beat.
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "field/effects/DamageNumberText.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "field/effects/MagicCircle.h"

using namespace game;
using effectstest::EffectsWorld;

namespace {

struct StyleCase {
    int64_t amount;
    int style;
    const char* text;
};

// Style 0 groups digits in threes. Style 1 works in units of ten thousand and keeps the two
// highest, the lower padded to four digits: 123456789 gives 1億 and 2345万, and the last 6789 is
// dropped. Below 10000 it stays plain, without a comma. Style 2 keeps one unit and cuts rather
// than rounds, so 1999 is "1K" and 999999 is "999K". Style 5 shows that a number above 2 is
// formatted like 2.
TEST(DamageNumberText, StylesByPlayerChoice) {
    const StyleCase cases[] = {
        {1234567, 0, "1,234,567"},
        {1234567, 1, "123万4567"},
        {1234567, 2, "1M"},
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 1, "1000"},
        {10000, 1, "1万0000"},
        {123456, 1, "12万3456"},
        {100000000, 1, "1億0000万"},
        {123456789, 1, "1億2345万"},
        {123456789012, 1, "1234億5678万"},
        {1234567890123, 1, "1兆2345億"},
        {INT64_MAX, 1, "922京3372兆"},
        {999, 2, "999"},
        {1999, 2, "1K"},
        {999999, 2, "999K"},
        {1000000, 5, "1M"},
        {INT64_MAX, 2, "9??"},
        {1234567890123LL, 2, "1T"},
    };
    // All rows share one assertion, so amount and style are printed to tell which row failed.
    for (const StyleCase& c : cases)
        EXPECT_EQ(DamageNumberText::MakeDamageTextString(c.amount, c.style), c.text) << c.amount << " in style " << c.style;
}

TEST(DamageNumberText, HitsAreLinesUpToNineThenACount) {
    EXPECT_EQ(DamageNumberText::NumberLines("500", 3), "500\n500\n500");
    EXPECT_EQ(DamageNumberText::NumberLines("500", 1), "500");
    // Nine texts of three characters and eight line breaks make 35: there is no break after the
    // last line.
    EXPECT_EQ(DamageNumberText::NumberLines("500", 9).size(), 9 * 3 + 8u);
    EXPECT_EQ(DamageNumberText::NumberLines("500", 10), "500 x 10");
    // A count of zero or below gives an empty text.
    EXPECT_EQ(DamageNumberText::RepeatStringWithNewLine("7", 0), "");
    EXPECT_EQ(DamageNumberText::RepeatStringWithNewLine("7", -2), "");
}

// The numbers shown right now under the damage pool, with their texts.
std::vector<std::string> ShownNumbers(EffectCanvas& fx) {
    std::vector<std::string> out;
    // The result follows the order of the pool's list. An entry can be an empty reference, so it
    // is tested before its active flag; an inactive entry is a free number and is left out.
    for (auto& r : fx.damagePool->pooledObjectList)
        if (r && r->activeSelf()) out.push_back(r->GetComponent<DamageTextObject>()->text());
    return out;
}

TEST(EffectCanvasNumbers, PopupsShowTheirTextsAndHideWhenDone) {
    EffectsWorld e;
    // The expected commas depend on this saved style, so it is set before the first popup is made.
    SaveModel::Instance()->commonSaveData.damageTextSyurui = 0;
    e.effects->ShowDamageText({3, 4, 0}, 1500, 3);
    e.effects->ShowCriticalDamageText({3, 4, 0}, 1234567, 1);
    e.effects->ShowHeroDamageText({3, 4, 0}, 12, 1);
    e.effects->ShowOverKillDamageText({3, 4, 0}, 99);
    e.effects->ShowMissText({3, 4, 0});
    // No frame has run yet, so all five are still showing, each on an object of its own and in the
    // order of the calls. The leading space belongs to the dodge text.
    EXPECT_EQ(ShownNumbers(*e.effects),
              (std::vector<std::string>{"1,500\n1,500\n1,500", "CRITICAL\n1,234,567", "12", "OVER KILL", " DODGE!"}));
    // The longest (over kill) takes 0.15 + 0.5 + 0.07 + 0.2 + 0.5 s; then all are free.
    e.w.game.RunFrames(60 * 3 / 2);
    // The 90 frames are 1.5 s, just past the 1.42 s that the over kill takes.
    EXPECT_TRUE(ShownNumbers(*e.effects).empty());
    // A freed number is taken again rather than a new one made.
    const size_t made = e.effects->damagePool->pooledObjectList.size();
    // No frame runs between the two size readings, so only this call could have changed the size.
    e.effects->ShowDamageText({0, 0, 0}, 5, 1);
    EXPECT_EQ(e.effects->damagePool->pooledObjectList.size(), made);
    EXPECT_EQ(ShownNumbers(*e.effects), std::vector<std::string>{"5"});
}

TEST(EffectCanvasNumbers, SwitchedOffShowsOnlyTheDodge) {
    EffectsWorld e;
    SaveModel::Instance()->commonSaveData.isDamageEffect = false;
    e.effects->ShowDamageText({0, 0, 0}, 10, 1);
    e.effects->ShowCriticalDamageText({0, 0, 0}, 10, 1);
    e.effects->ShowHeroDamageText({0, 0, 0}, 10, 1);
    e.effects->ShowOverKillDamageText({0, 0, 0}, 10);
    e.effects->ShowMissText({0, 0, 0});
    EXPECT_EQ(ShownNumbers(*e.effects), std::vector<std::string>{" DODGE!"});
}

// No frame runs between the calls, so no number is freed in the meantime. The 30 calls beyond the
// hundred neither show more numbers nor lengthen the list.
TEST(EffectCanvasNumbers, AHundredInUseIsTheLimit) {
    EffectsWorld e;
    for (int i = 0; i < 130; ++i) e.effects->ShowDamageText({0, 0, 0}, i, 1);
    EXPECT_EQ(ShownNumbers(*e.effects).size(), 100u);
    EXPECT_EQ(e.effects->damagePool->pooledObjectList.size(), 100u);
    // The pool is also reachable through the static lookup, with the template's name as its key.
    EXPECT_EQ(DamageTextPool::GetObjectPool(DamageTextObject::kTemplate)->prefab, DamageTextObject::kTemplate);
}

TEST(EffectCanvasNumbers, HiddenNumbersBeyondPrepareCountAreSweptAway) {
    EffectsWorld e;
    for (int i = 0; i < 20; ++i) e.effects->ShowDamageText({0, 0, 0}, i, 1);
    // 0.87 s is about 52 frames, so 60 leave every number inactive and ready for the sweep.
    e.w.game.RunFrames(60);  // all hidden after 0.87 s
    e.w.game.RunFrames(61);  // the next sweep
    // The list itself must be empty: swept entries are removed from it, not left behind as empty
    // references.
    EXPECT_TRUE(e.effects->damagePool->pooledObjectList.empty());
}

TEST(EffectCanvasSlowMotion, TheBeatAlwaysEndsAtFullSpeed) {
    EffectsWorld e;
    e.effects->ShowBossCreate({0, 0, 0}, {2, 2, 1});
    e.w.game.RunFrames(9);  // 0.15 s
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    // A second boss meanwhile: back to full speed, then a beat of its own.
    e.effects->ShowBossCreate({0, 0, 0}, {2, 2, 1});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    int frames = 0;
    // The cap of 200 turns a beat that never ends into a failed check instead of an endless loop.
    while (e.effects->slowMotionRunning() && frames < 200) {
        e.w.game.RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(e.effects->slowMotionRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // 0.15 s at full speed and 0.02 s of game time at 0.05 (0.4 s): about 33 frames.
    EXPECT_NEAR(frames, 9 + 24, 2);
    // A beat cut short by the canvas going away leaves the game at full speed.
    e.effects->ShowBossCreate({0, 0, 0}, {2, 2, 1});
    // Twelve frames are past the 9 at full speed and well before the end near frame 33, so the
    // canvas is destroyed while time is slowed. The check before the destruction proves it;
    // otherwise the final 1.0 would show nothing.
    e.w.game.RunFrames(12);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    engine::GameObject::Destroy(e.effects->gameObject());
    e.w.game.RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(EffectCanvasEffects, PooledSparksAndAppearancesHideThemselves) {
    EffectsWorld e;
    EffectCanvas::ShowHitEffect({4, 5, 0}, 1.0f);
    e.effects->ShowEnemyCreate({1, 1, 0}, {2, 2, 1});
    // These are references to the live lists, so the checks further down see later changes to the
    // pools.
    auto& hits = e.effects->hitEffectPool->pooledObjectList;
    auto& appear = e.effects->enemyCreatePool->pooledObjectList;
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_EQ(appear.size(), 1u);
    EXPECT_EQ(hits[0]->transform().position(), (engine::Vector3{4, 5, 0}));
    EXPECT_EQ(appear[0]->transform().localScale(), (engine::Vector3{2, 2, 1}));
    // 40 frames are about 0.67 s, enough for both effects to finish.
    e.w.game.RunFrames(40);
    EXPECT_FALSE(hits[0]->activeSelf());
    EXPECT_FALSE(appear[0]->activeSelf());
    // Shown again: the same object plays again where asked.
    EffectCanvas::ShowHitEffect({7, 7, 0}, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0]->activeSelf());
    EXPECT_EQ(hits[0]->transform().position(), (engine::Vector3{7, 7, 0}));
}

// The stone stays fixed in the world while the number is placed in screen space, so its place has
// to be worked out anew as the camera moves.
TEST(EffectCanvasNumbers, ANumberStaysOverItsStoneWhileTheCameraMoves) {
    EffectsWorld e;
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 12.0f;
    camObj->transform().SetPosition({10, 10, -10});
    const engine::Vector3 stone{12.5f, 8.5f, 0};
    e.effects->ShowDamageText(stone, 77, 1);
    engine::GameObject* number = e.effects->damagePool->pooledObjectList.at(0).Get();
    auto* rt = number->GetComponent<engine::RectTransform>();
    // Takes the middle of the rectangle as it is at the moment of the call, so it can be reused
    // after each camera move.
    auto centreOnScreen = [&] {
        engine::Rect r = rt->screenRect();
        return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // The stone at x 12.5 is in turn 2.5 cells right, 1.5 left and 9.5 right of the camera. The
    // three frames are far too few for the number to hide.
    for (float x : {10.0f, 14.0f, 3.0f}) {
        camObj->transform().SetPosition({x, 10, -10});
        e.w.game.RunFrames(1);
        const engine::Vector3 want = cam->WorldToScreenPoint(stone);
        EXPECT_NEAR(centreOnScreen().x, want.x, 0.5f) << x;
        EXPECT_NEAR(centreOnScreen().y, want.y, 0.5f) << x;
    }
}

TEST(EffectCanvasEffects, MagicCircleGrowsTurnsAndShrinksAway) {
    EffectsWorld e;
    engine::GameObject* g = engine::Prefabs::Instantiate(EffectScene::kMagicCircle, nullptr);
    ASSERT_NE(g, nullptr);
    auto* circle = g->GetComponent<MagicCircle>();
    circle->CricleInit();
    EXPECT_EQ(g->transform().localScale().x, 0.0f);
    // Read before any frame runs, as the circle turns by 1 per frame: 13 frames must add exactly
    // 13.
    const float turned = g->transform().localRotation();
    e.w.game.RunFrames(13);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(g->transform().localRotation(), turned + 13.0f);
    circle->CricleEnd();
    e.w.game.RunFrames(13);
    // The circle is only switched off, not destroyed, so its scale can still be read.
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 0.0f);
}

TEST(EffectCanvasEffects, EnemyPicturesBossExplosionsAndCounters) {
    EffectsWorld e;
    // An enemy's death: grey, then gone; its object is destroyed after about 1.5 s.
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    auto* sr = enemy->AddComponent<engine::SpriteRenderer>();
    // The reference turns false once the enemy is destroyed, where the plain pointer would dangle.
    engine::Ref<engine::GameObject> enemyRef(enemy);
    e.effects->EnemyDeathEffect(sr, enemy);
    e.w.game.RunFrames(60);
    ASSERT_TRUE(enemyRef);
    EXPECT_LT(sr->color.r, 100 / 255.0f);
    // 60 and 45 frames make 1.75 s, past the end of the death effect.
    e.w.game.RunFrames(45);
    EXPECT_FALSE(enemyRef);
    // A damage flash ends white at scale 1.
    engine::GameObject* boss = engine::GameObject::Create("Boss");
    auto* bsr = boss->AddComponent<engine::SpriteRenderer>();
    e.effects->DamageEffect(bsr);
    e.w.game.RunFrames(3);
    // More red than green means the flash is on; 20 frames later both colour and scale must be
    // restored.
    EXPECT_GT(bsr->color.r, bsr->color.g);
    e.w.game.RunFrames(20);
    EXPECT_EQ(bsr->color, engine::Color::White());
    EXPECT_EQ(boss->transform().localScale(), (engine::Vector3{1, 1, 1}));
    // Three explosions around where the boss stood, whole cells from -4 to 3 away.
    boss->transform().SetPosition({20, 30, 0});
    e.effects->BossEffect(boss);
    boss->transform().SetPosition({0, 0, 0});  // it is read once, when the routine starts
    e.w.game.RunFrames(6);
    engine::Transform& parent = e.effects->bossDeathEffectParent->transform();
    ASSERT_EQ(parent.childCount(), 3);
    // From (20, 30) the offsets allow x from 16 to 23 and y from 26 to 33. Had the later move to
    // the origin been read, these bounds would fail.
    for (int i = 0; i < 3; ++i) {
        engine::Vector3 p = parent.GetChild(i)->position();
        EXPECT_GE(p.x, 16.0f);
        EXPECT_LE(p.x, 23.0f);
        EXPECT_GE(p.y, 26.0f);
        EXPECT_LE(p.y, 33.0f);
        EXPECT_EQ(p.x, std::floor(p.x));
    }
    e.w.game.RunFrames(40);
    // The explosions are removed from their parent, not merely hidden.
    EXPECT_EQ(parent.childCount(), 0);
    // A counting text ends on the result, with separators.
    engine::Text* text = engine::UiBuilder::CreateText("Count", nullptr, "");
    e.effects->CounterText(text, 0, 1234567);
    e.w.game.RunFrames(13);
    EXPECT_EQ(text->text, "1,234,567");
}

}  // namespace
