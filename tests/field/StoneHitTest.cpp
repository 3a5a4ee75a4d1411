// What a hit does to a stone: the normal and critical bands, hits per attack, a hit that
// only hurts the hero, luck against criticals, kill chances, shuriken and spirit power,
// bombs and far hits, the saturating products and the bar.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/masterdata/StoneData.h"
#include "field/effects/EffectScene.h"
#include "field/hero/HeroAttackHooks.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneHitRules.h"
#include "tests/support/SeededDraws.h"
#include "field/stones/StoneRewards.h"
#include "tests/field/hero/HeroWorld.h"

namespace fieldtest {
namespace {

using game::HeroStatusManager;
using game::StoneHitRules;

class HitWorld : public herotest::HeroWorld {
public:
    HitWorld() {
        game::HeroAttackHooks::Install();
        // Experience goes to the hero as the game wires it.
        game::StoneRewards::addHeroExp = [this](int64_t e) { h->AddHeroExp(e); };
        EmptyField(40, 40, 20, 20);
    }
    ~HitWorld() {
        game::HeroAttackHooks::Uninstall();
        game::StoneRewards::addHeroExp = nullptr;
    }
    game::StoneData& Row(int n) { return rm->stoneTable->masters[static_cast<size_t>(n)]; }
    void SetStatus(int index, int value) {
        slot().heroData.kisoStatusList[static_cast<size_t>(index)] = value;
        status().CalculateCurrentStatus();
    }
    // A stone of the row at (20, 19) with a huge hit-point pool.
    game::Stone* Target(int row, int64_t hp = 1'000'000'000) {
        ShownStone(20, 19, row);
        game::StoneParent& p = sm().stoneParents.At(20, 19);
        p.stoneStatus.maxHp = p.stoneStatus.hp = hp;
        return p.GetMyStone();
    }
    int64_t Hp() { return sm().stoneParents.At(20, 19).stoneStatus.hp; }
    // Hit it n times; the lowest and highest loss of one hit.
    std::pair<int64_t, int64_t> Band(game::Stone* s, int n) {
        int64_t lo = std::numeric_limits<int64_t>::max(), hi = 0;
        for (int i = 0; i < n; ++i) {
            const int64_t before = Hp();
            s->AddDamage();
            lo = std::min(lo, before - Hp());
            hi = std::max(hi, before - Hp());
        }
        return {lo, hi};
    }
};

TEST(StoneHit, NormalAndCriticalBandsInSinglePrecision) {
    HitWorld w;
    w.SetStatus(HeroStatusManager::Mining, 100);
    w.Row(0)._def = 40;
    w.Row(0)._luck = 1000;  // at least the hero's luck: never critical
    auto [lo, hi] = w.Band(w.Target(0), 3000);
    EXPECT_GE(lo, 540);
    EXPECT_LE(hi, 660);
    EXPECT_LT(lo, 545);
    EXPECT_GT(hi, 655);
    // Artifact 11 at level 10, and luck far above the stone's: every hit critical.
    w.slot().kokuinLevelList[11] = 10;
    w.slot().KokuinToggleBool[11] = true;
    w.Row(0)._luck = 0;
    w.SetStatus(HeroStatusManager::Luck, 100000);
    auto [clo, chi] = w.Band(w.Target(0), 3000);
    EXPECT_GE(clo, 1481);
    EXPECT_LE(chi, 1601);
    EXPECT_LT(clo, 1486);
    EXPECT_GT(chi, 1596);
}

TEST(StoneHit, ThreeHitsTakeThreeTimesOneRoll) {
    HitWorld w;
    w.SetStatus(HeroStatusManager::Mining, 50);
    w.Row(0)._luck = 1000;
    w.slot().GetRareItemData(2).haveAmount = 2;  // one hit of the attack plus two
    game::Stone* s = w.Target(0);
    for (int i = 0; i < 50; ++i) {
        const int64_t before = w.Hp();
        s->AddDamage();
        const int64_t loss = before - w.Hp();
        ASSERT_EQ(loss % 3, 0);
        ASSERT_GE(loss / 3, 450);
        ASSERT_LE(loss / 3, 550);
    }
}

TEST(StoneHit, NoDamageStillHurtsTheHeroAndPaysTheDrill) {
    HitWorld w;
    w.slot().storyRank = 2;
    game::DrillSaveData d;
    d.drillTableNumber = 0;
    d.uniqueId = 9;
    d.nowDurability = 100;
    d.maxDurability = 100;
    w.slot().drillSaveList.push_back(d);
    w.slot().heroData.activeDrillUniqueIdList = {9, 0, 0};
    w.slot().heroData.setDrillIndex = 0;
    w.status().CalculateCurrentStatus();
    game::DrillSaveData* held = w.status().GetCurrentDrill();
    ASSERT_NE(held, nullptr);
    held->goldAmount = 7;
    held->expAmount = 5;
    // Thorn Rock: _def 13, Damage 30; Mining exactly 13.
    w.Row(118)._def = w.status().currentStatus[HeroStatusManager::Mining];
    game::Stone* s = w.Target(118);
    const int hp0 = w.status().GetCurrentHp();
    const int64_t gold0 = w.slot().gold, exp0 = w.slot().totalExp;
    s->AddDamage();
    EXPECT_EQ(w.Hp(), 1'000'000'000);
    EXPECT_LT(w.status().GetCurrentHp(), hp0);
    EXPECT_EQ(w.slot().gold, gold0 + 7);
    EXPECT_EQ(w.slot().totalExp, exp0 + 5);
    // Below the defence: the hero still takes the row's damage, the drill pays nothing.
    w.Row(118)._def += 1;
    s->AddDamage();
    EXPECT_EQ(w.slot().gold, gold0 + 7);
    EXPECT_EQ(w.Hp(), 1'000'000'000);
}

TEST(StoneHit, KillChancesByTheStonesLuck) {
    EXPECT_FLOAT_EQ(StoneHitRules::CalcAddKillLuck(0, 1000), 0.0f);
    EXPECT_FLOAT_EQ(StoneHitRules::CalcAddKillLuck(200, 1000), 20.0f);
    engine::Random::InitState(3);
    int k0 = 0, k20 = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        k0 += StoneHitRules::RollKill(0.2f, 0.0f);
        k20 += StoneHitRules::RollKill(0.2f, 20.0f);
    }
    EXPECT_NEAR(k0 / double(n), 0.2, 0.006);
    EXPECT_NEAR(k20 / double(n), 0.2 / 21, 0.002);
    EXPECT_FALSE(StoneHitRules::RollKill(0.0f, 0.0f));
    // A kill rate of 1 destroys a plain block at the first hit, without a number.
    HitWorld w;
    w.status().stoneKillRate = 1.0f;
    w.Target(0);
    w.sm().stoneParents.At(20, 19).GetMyStone()->AddDamage();
    EXPECT_EQ(w.sm().stoneParents.At(20, 19).aliveStatusInt, 2);
    EXPECT_EQ(w.slot().GetStoneData(0).destroyAmount, 1);
}

// Both chances of a hit on either side of a seeded draw: the instant kill needs a rate
// above a draw in [0, K + 1]; the critical needs a draw in [0, stone luck + 10] below the
// hero's luck less the stone's.
TEST(StoneHitRules, KillAndCriticalOnEitherSideOfTheDraw) {
    using seeded::Reseed;
    for (float k : {0.0f, 9.0f, 20.0f}) {
        SCOPED_TRACE(k);
        const uint64_t seed = seeded::SeedWhere([k] { return engine::Random::Range(0.0f, k + 1.0f) > 0.05f * (k + 1.0f); });
        Reseed(seed);
        const float d = engine::Random::Range(0.0f, k + 1.0f);
        Reseed(seed);
        EXPECT_FALSE(StoneHitRules::RollKill(d, k)) << "a rate equal to the draw";
        Reseed(seed);
        EXPECT_TRUE(StoneHitRules::RollKill(seeded::Above(d), k));
    }
    for (int stoneLuck : {0, 10, 90}) {
        SCOPED_TRACE(stoneLuck);
        const float top = static_cast<float>(stoneLuck + 10);
        const uint64_t seed = seeded::SeedWhere([top] {
            return seeded::StraddlesWholeNumbers(engine::Random::Range(0.0f, top), 0.0f, top);
        });
        ASSERT_NE(seed, 0u);
        Reseed(seed);
        const float d = engine::Random::Range(0.0f, top);
        Reseed(seed);
        EXPECT_TRUE(StoneHitRules::RollCritical(stoneLuck, stoneLuck + static_cast<int>(std::ceil(d))));
        Reseed(seed);
        EXPECT_FALSE(StoneHitRules::RollCritical(stoneLuck, stoneLuck + static_cast<int>(std::floor(d))));
    }
}

// The multiplier of a hit, drawn in [9, 11] or, critical, in [c, c + 2] with c = 19 and
// artifact 11 at level 0, 24.7 (a float just under it) at level 10, multiplies D = 1000
// and is truncated. Pinned seeds give the draws (u of the range) at both ends and just
// inside each: a range end moved by one, or the artifact applied to a normal hit, changes
// a row.
TEST(StoneHitRules, TheMultiplierAtAndJustInsideTheEndsOfItsRange) {
    struct Case {
        uint64_t seed;
        float u;  // the draw's place in its range
        int64_t normal, normalArtifact, critical, criticalArtifact;
    };
    const Case cases[] = {
        {19211250, 0.0f, 9000, 9000, 19000, 24699},
        {364, 10592.0f / 16777216.0f, 9001, 9001, 19001, 24701},
        {51, 16765445.0f / 16777216.0f, 10998, 10998, 20998, 26698},
        {74288162, 1.0f, 11000, 11000, 21000, 26699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        seeded::Reseed(c.seed);
        ASSERT_EQ(engine::Random::value(), c.u) << "the seed no longer draws this place";
        const std::pair<bool, int> bands[] = {{false, 0}, {false, 10}, {true, 0}, {true, 10}};
        const int64_t expected[] = {c.normal, c.normalArtifact, c.critical, c.criticalArtifact};
        for (size_t i = 0; i < 4; ++i) {
            seeded::Reseed(c.seed);
            EXPECT_EQ(StoneHitRules::RollAmount(1000, bands[i].first, bands[i].second), expected[i])
                << (bands[i].first ? "critical" : "normal") << ", artifact 11 at " << bands[i].second;
        }
    }
}

TEST(StoneHit, ShurikenSpiritAndBombHits) {
    EXPECT_EQ(StoneHitRules::ShurikenPower(1234, 2), 246);
    EXPECT_EQ(StoneHitRules::ShurikenPower(1234, 1), 123);
    EXPECT_EQ(StoneHitRules::ShurikenPower(1234, 3), 1234);
    EXPECT_EQ(StoneHitRules::ShurikenPower(1234, 7), 123);
    EXPECT_EQ(StoneHitRules::SeirePower(55, 50), 10);
    HitWorld w;
    // Rank 100 ignores bombs; a stone above the story rank does not.
    game::Stone* wall = w.Target(294);
    wall->KoteiDamage(50);
    EXPECT_EQ(w.Hp(), 1'000'000'000);
    w.Target(10)->KoteiDamage(50);  // StoneRank 1, story rank 0
    EXPECT_EQ(w.Hp(), 1'000'000'000 - 50);
    // Spirit and shuriken hits from the hero's status.
    w.SetStatus(HeroStatusManager::Attack, 1000);
    w.Row(0)._luck = 1000;
    game::Stone* s = w.Target(0);
    s->SeireDamage();
    EXPECT_GE(1'000'000'000 - w.Hp(), 9 * 100);
    // A power not above the defence takes nothing.
    w.Row(0)._def = 5000;
    const int64_t hp = w.Hp();
    s->SyurikenDamage();
    EXPECT_EQ(w.Hp(), hp);
}

TEST(StoneHit, AFarHitTakesItsHitPointsAndClearsTheObject) {
    HitWorld w;
    w.sm().stoneParents.At(20, 19) = game::StoneParent({20, 19}, {20, 19}, 1, 0, false);
    w.move().SetHeroPos(20, 19 + 30);
    w.sm().stoneParents.At(20, 19).CreateMyStone();
    game::StoneParent& p = w.sm().stoneParents.At(20, 19);
    ASSERT_TRUE(p.myStone);
    const int64_t damage = p.stoneStatus.maxHp / 2;  // short of the stone's hit points
    ASSERT_GT(damage, 0);
    p.AddDamageParent(damage);
    EXPECT_EQ(p.stoneStatus.hp, p.stoneStatus.maxHp - damage);
    EXPECT_FALSE(p.myStone);
    EXPECT_EQ(p.aliveStatusInt, 1);
}

TEST(StoneHitRules, ProductsSaturateAndSmallHitsClampAtTheIntLimit) {
    engine::Random::InitState(5);
    const int64_t big = std::numeric_limits<int64_t>::max() / 4;
    EXPECT_EQ(StoneHitRules::RollAmount(big, false, 0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StoneHitRules::Total(std::numeric_limits<int64_t>::max() / 2, 3), std::numeric_limits<int64_t>::max());
    game::StoneData row;
    row._def = 0;
    row._luck = 0;
    // 2^31 - 1 power, critical x 19 or more: clamped, never wrapped into a heal.
    game::StoneHitRoll r = StoneHitRules::RollSmallHit(std::numeric_limits<int>::max(), row, 1000, 0);
    EXPECT_TRUE(r.critical);
    EXPECT_EQ(r.amount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(StoneHitRules::RollSmallHit(0, row, 0, 0).amount, 0);
    EXPECT_EQ(StoneHitRules::HpRate(5, 0), 0.0f);
    EXPECT_EQ(StoneHitRules::HpRate(25, 100), 0.25f);
}

TEST(StoneBar, TheBarShowsBelowFullAndTurnsTowardRed) {
    HitWorld w;
    game::Stone* s = w.Target(0, 1000);
    EXPECT_FALSE(s->hpSliderShown());
    w.sm().stoneParents.At(20, 19).stoneStatus.hp = 250;
    s->Heel(0);
    EXPECT_TRUE(s->hpSliderShown());
    EXPECT_FLOAT_EQ(s->hpSliderValue(), 0.25f);
    const engine::Color c = s->fillImage->color;
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    s->Heel(5000);
    EXPECT_EQ(w.Hp(), 1000);
    EXPECT_FALSE(s->hpSliderShown());
    s->RateHeel(0.5f);
    EXPECT_EQ(w.Hp(), 1000);
}

}  // namespace
}  // namespace fieldtest
