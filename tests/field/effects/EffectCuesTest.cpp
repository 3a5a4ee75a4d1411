// The effects the scene data hands to moments of play, each played by the code where the
// moment happens: enemies and bosses coming into view, hit and falling, a hit with room to
// spare, a blow on the blinking hero and a pet born from a boss. Every case goes through
// the real caller (the stone's object, its hit, the hero's damage intake, the rewards).
#include <functional>
#include <string>

#include "core/masterdata/StoneData.h"
#include "core/util/Pool.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectCues.h"
#include "field/effects/EffectScene.h"
#include "field/effects/HitEffect.h"
#include "field/effects/MagicCircle.h"
#include "field/effects/UnderEffectCanvas.h"
#include "field/hero/HeroAttackHooks.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneRewards.h"
#include "tests/field/hero/HeroWorld.h"

namespace effectstest {
namespace {

class CueWorld : public herotest::HeroWorld {
public:
    CueWorld() {
        const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/effects.json";
        game::EffectCueData::SetForTests(game::EffectCueData::FromJsonText(fieldtest::ReadText(path), path));
        game::HeroAttackHooks::Install();
        fx = game::EffectScene::Ensure();
        EmptyField(40, 40, 20, 20);
        // Strong enough to hurt every enemy of the table.
        slot().heroData.kisoStatusList[game::HeroStatusManager::Attack] = 100000;
        status().CalculateCurrentStatus();
        game::EffectCues::ResetCounts();
    }
    ~CueWorld() {
        game::HeroAttackHooks::Uninstall();
        engine::Time::SetTimeScale(1.0f);
        game::EffectCueData::SetForTests(std::nullopt);
    }
    // A stone of the row shown at (20, 18) (size n), hit points hp.
    game::Stone* Show(int row, int n = 1, int64_t hp = 1'000'000'000) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) sm().stoneParents.At(20 + i, 18 - n + 1 + j) = game::StoneParent({20 + i, 18 - n + 1 + j}, {20, 18 - n + 1}, n, row, false);
        game::StoneParent& p = sm().stoneParents.At(20, 18 - n + 1);
        p.CreateMyStone();
        p.stoneStatus.maxHp = p.stoneStatus.hp = hp;
        return p.GetMyStone();
    }
    game::StoneParent& Cell(int n = 1) { return sm().stoneParents.At(20, 18 - n + 1); }
    int ActiveIn(game::Pool* pool) {
        int k = 0;
        for (auto& r : pool->pooledObjectList) k += (r && r->activeSelf()) ? 1 : 0;
        return k;
    }
    bool NumberShows(const std::string& text) {
        for (auto& r : fx->damagePool->pooledObjectList) {
            auto* d = r ? r->GetComponent<game::DamageTextObject>() : nullptr;
            if (d && r->activeSelf() && d->text() == text) return true;
        }
        return false;
    }
    game::EffectCanvas* fx = nullptr;
};

TEST(EffectCues, EachEffectIsPlayedByTheMomentThatCallsIt) {
    struct Case {
        const char* effect;
        // Brings the moment about through its caller.
        std::function<void(CueWorld&)> moment;
        // What a player sees of the effect.
        std::function<void(CueWorld&)> check;
    };
    const Case cases[] = {
        {"ShowEnemyCreate", [](CueWorld& w) { w.Show(124); },
         [](CueWorld& w) { EXPECT_EQ(w.ActiveIn(w.fx->enemyCreatePool.Get()), 1); }},
        {"ShowBossCreate", [](CueWorld& w) { w.Show(150, 3); },
         [](CueWorld& w) {
             EXPECT_EQ(w.ActiveIn(w.fx->enemyCreatePool.Get()), 1);
             EXPECT_TRUE(w.fx->slowMotionRunning());
             w.game.Advance(0.2);
             EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
         }},
        {"MagicCircle", [](CueWorld& w) { w.Show(150, 3); },
         [](CueWorld& w) {
             engine::GameObject* at = engine::GameObject::Find("MagicCircleAt");
             ASSERT_NE(at, nullptr);
             // Around the boss's centre, wider than the boss.
             EXPECT_FLOAT_EQ(at->transform().position().x, 21.5f);
             EXPECT_FLOAT_EQ(at->transform().position().y, 17.5f);
             w.game.Advance(0.3);
             EXPECT_GT(at->transform().lossyScale().x * 2.0f, 3.0f);
             w.game.Advance(1.5);
             EXPECT_EQ(engine::GameObject::Find("MagicCircleAt"), nullptr);
         }},
        {"DamageEffect",
         [](CueWorld& w) {
             w.Show(124)->AddDamage();
         },
         [](CueWorld& w) {
             engine::SpriteRenderer* img = w.Cell().GetMyStone()->stoneImage.Get();
             const engine::Vector3 base = img->gameObject()->transform().localScale();
             w.game.RunFrames(3);
             EXPECT_GT(img->color.r, 0.9f);
             EXPECT_LT(img->color.g, 0.5f);
             w.game.Advance(0.5);
             EXPECT_GT(img->color.g, 0.99f);
             EXPECT_NEAR(img->gameObject()->transform().localScale().x, base.x, 1e-4f);
         }},
        {"EnemyDeathEffect",
         [](CueWorld& w) {
             w.Show(124, 1, 1)->AddDamage();
         },
         [](CueWorld& w) {
             EXPECT_EQ(w.Cell().aliveStatusInt, 2);
             engine::GameObject* remains = engine::GameObject::Find("EnemyRemains");
             ASSERT_NE(remains, nullptr);
             EXPECT_NE(remains->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
             w.game.Advance(2.0);
             EXPECT_EQ(engine::GameObject::Find("EnemyRemains"), nullptr);
         }},
        {"BossEffect",
         [](CueWorld& w) {
             w.Show(150, 3, 1)->AddDamage();
         },
         [](CueWorld& w) {
             w.game.Advance(0.2);
             EXPECT_EQ(w.fx->bossDeathEffectParent->transform().childCount(), 3);
         }},
        {"ShowOverKillDamageText",
         [](CueWorld& w) { w.Show(124, 1, 50)->AddDamage(); },
         [](CueWorld& w) { EXPECT_TRUE(w.NumberShows("OVER KILL")); }},
        {"ShowMissText",
         [](CueWorld& w) {
             w.h->isMuteki = true;
             w.status().AddDamage(500);
         },
         [](CueWorld& w) { EXPECT_TRUE(w.NumberShows(" DODGE!")); }},
        {"ShowPetCreateEffect",
         [](CueWorld& w) {
             w.slot().is100Catch = 1;
             w.Show(150, 3, 1)->AddDamage();
         },
         [](CueWorld&) {
             game::UnderEffectCanvas* under = game::UnderEffectCanvas::Instance();
             ASSERT_NE(under, nullptr);
             ASSERT_EQ(under->transform().childCount(), 1);
             EXPECT_FLOAT_EQ(under->transform().GetChild(0)->position().x, 21.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        CueWorld w;
        EXPECT_EQ(game::EffectCues::played(c.effect), 0);
        c.moment(w);
        EXPECT_EQ(game::EffectCues::played(c.effect), 1);
        c.check(w);
    }
}

// A hit that kills with little to spare, and the hits of plain blocks, are no over kill;
// a hit of the hero on an enemy that stays standing is not its fall.
TEST(EffectCues, OnlyTheirMomentsPlayThem) {
    CueWorld w;
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Attack] = 100000;
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Mining] = 100000;
    w.status().CalculateCurrentStatus();
    game::Stone* block = w.Show(0, 1, 50);
    block->AddDamage();
    EXPECT_EQ(w.Cell().aliveStatusInt, 2);
    EXPECT_EQ(game::EffectCues::played("ShowOverKillDamageText"), 0);
    EXPECT_EQ(game::EffectCues::played("EnemyDeathEffect"), 0);
    EXPECT_EQ(game::EffectCues::played("DamageEffect"), 0);
    game::Stone* enemy = w.Show(124, 1, 1'000'000'000'000);
    enemy->AddDamage();
    EXPECT_EQ(game::EffectCues::played("DamageEffect"), 1);
    EXPECT_EQ(game::EffectCues::played("EnemyDeathEffect"), 0);
    // Felled by a hit just above what it had left: no over kill.
    w.Cell().stoneStatus.hp = 1;
    w.Cell().stoneStatus.maxHp = 1'000'000'000'000;
    enemy->AddDamage();
    EXPECT_EQ(w.Cell().aliveStatusInt, 2);
    EXPECT_EQ(game::EffectCues::played("EnemyDeathEffect"), 1);
    EXPECT_EQ(game::EffectCues::played("ShowOverKillDamageText"), 0);
    // A hero who is not blinking takes the blow: no dodge.
    w.status().AddDamage(10);
    EXPECT_EQ(game::EffectCues::played("ShowMissText"), 0);
}

// The scene data names moments and effects; unknown ones are skipped, not fatal.
TEST(EffectCueData, TheFileOfTheGameAndBrokenEntries) {
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/effects.json";
    const auto d = game::EffectCueData::FromJsonText(fieldtest::ReadText(path), path);
    ASSERT_TRUE(d.has_value());
    // Every effect the dispatcher knows is given to some moment.
    for (const std::string& e : game::EffectCueData::EffectNames()) {
        bool used = false;
        for (const auto& list : d->effects)
            for (const std::string& n : list) used = used || n == e;
        EXPECT_TRUE(used) << e;
    }
    const auto odd = game::EffectCueData::FromJsonText(
        R"({"cues": {"bossAppear": ["ShowBossCreate", "Fireworks", 3], "sunrise": ["ShowMissText"]}, "overKillFactor": 0})", "test");
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->effects[static_cast<size_t>(game::EffectCue::BossAppear)], std::vector<std::string>{"ShowBossCreate"});
    EXPECT_FLOAT_EQ(odd->overKillFactor, 1.0f);
    EXPECT_FALSE(game::EffectCueData::FromJsonText("[1, 2]", "test").has_value());
}

}  // namespace
}  // namespace effectstest
