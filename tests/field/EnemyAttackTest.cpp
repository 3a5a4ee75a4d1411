// Enemies strike back: the melee interval and reach, its timer across leaving reach and
// the window, the skills' heals and bursts, the projectiles' hit radii and aim, the hammer
// thrower and the pause, and damage to the hero in 64 bits.
#include <limits>

#include "core/masterdata/StoneData.h"
#include "field/stones/BattleTemplates.h"
#include "field/stones/BrewBullet.h"
#include "field/stones/EnemyAtkManager.h"
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/HanmerBullet.h"
#include "field/stones/HanmerParent.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneSkill.h"
#include "field/stones/StoneSkillFactory.h"
#include "tests/field/FieldWorld.h"

namespace fieldtest {
namespace {

using game::EnemyAtkManager;
using game::FieldHooks;

// A field with a stand-in hero whose damage is recorded.
class EnemyWorld : public FieldWorld {
public:
    // One entry for each hit on the hero, so the size counts hits and the values give their
    // strength.
    std::vector<int64_t> damage;
    // Answers the hook that asks whether a panel is open, which is how a test pauses the fighting.
    bool paused = false;

    // Gives every cell row -1, which holds no stone, so a test meets only the stones it places
    // with Show. The hooks capture this world, and each new world puts its own in their place.
    EnemyWorld() {
        IdleMap(60, 60, 4, false);
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 64; ++y) sm().stoneParents.At(x, y) = game::StoneParent({x, y}, {x, y}, 1, -1, false);
        sm().isStoneInited = true;
        FieldHooks& h = FieldHooks::Get();
        h.heroAddDamage = [this](int64_t d) { damage.push_back(d); };
        h.somePanelOpen = [this] { return paused; };
        game::BattleTemplates::RegisterDefaults();
    }
    // A writable reference into the loaded table. Tests change a row before they call Show, so
    // that the stone is made with the changed values.
    game::StoneData& Row(int n) { return rm->stoneTable->masters[static_cast<size_t>(n)]; }
    // Overwrites the cell and makes its object at once. The pointer is good until the cell is
    // cleared; the cell itself stays and keeps the hit points.
    game::Stone* Show(int x, int y, int row) {
        sm().stoneParents.At(x, y) = game::StoneParent({x, y}, {x, y}, 1, row, false);
        sm().stoneParents.At(x, y).CreateMyStone();
        return sm().stoneParents.At(x, y).GetMyStone();
    }
    EnemyAtkManager* Melee(game::Stone* s) { return s->gameObject()->GetComponent<EnemyAtkManager>(); }
    // Counts the objects alive now. A projectile that has hit and gone is missing here and has to
    // be looked for in damage.
    template <class T>
    int Count() {
        return static_cast<int>(game.world().FindObjectsOfType<T>().size());
    }
};

TEST(EnemyMelee, IntervalBySpeed) {
    struct Case {
        float speed, seconds;
    };
    // The interval shrinks as speed rises, but not in proportion: 0 gives 1 s, 1 gives 0.8 s and
    // 20000 still 0.05 s. A negative speed is accepted and gives a slower strike. The first entry
    // names Case so that the braced list has a type.
    for (Case c : {Case{0, 1.0f}, {-10, 2.0f}, {1, 0.8f}, {500, 0.2831f}, {1000, 0.1f}, {9999, 0.075f}, {20000, 0.05f}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(EnemyAtkManager::IntervalFor(c.speed), c.seconds, 1e-4f);
    }
}

TEST(EnemyMelee, ReachIsTheFrameAroundTheStoneAndLeavingItKeepsTheTimer) {
    EnemyWorld w;
    w.Row(124)._spd = 0;  // one strike a second
    // No skills, so whatever lands in damage comes from the melee strike.
    w.Row(124).Skills = "-1";
    game::Stone* slime = w.Show(10, 10, 124);
    EnemyAtkManager* m = w.Melee(slime);
    ASSERT_NE(m, nullptr);
    // The eight cells around the stone, diagonals included; two cells away is already out of
    // reach.
    EXPECT_EQ(m->offsets.size(), 8u);
    w.PutHero(11, 11);  // diagonal
    EXPECT_TRUE(m->IsHeroNear());
    w.PutHero(12, 10);
    EXPECT_FALSE(m->IsHeroNear());
    w.PutHero(11, 11);
    w.game.Advance(0.5);
    const float t = m->timer;
    EXPECT_GT(t, 0.45f);
    w.PutHero(20, 20);
    w.game.Advance(2.0);
    // Compared exactly: out of reach the timer stands still, neither reset nor counting on.
    EXPECT_EQ(m->timer, t);
    EXPECT_TRUE(w.damage.empty());
    // The kept half second plus 0.6 s passes the one-second interval once. Had the timer been
    // reset, 0.6 s would bring no strike at all.
    w.PutHero(11, 9);
    w.game.Advance(0.6);
    ASSERT_EQ(w.damage.size(), 1u);
    EXPECT_EQ(w.damage[0], game::StoneManager::stoneTable()->masters[124]._atk * 10);  // _atk x 10
    // A new object (the cell left the window and came back) starts at 0.
    w.sm().stoneParents.At(10, 10).ClearStone();
    // One frame for the old object to go before the cell makes a new one.
    w.game.RunFrames(1);
    w.sm().stoneParents.At(10, 10).CreateMyStone();
    EXPECT_EQ(w.Melee(w.sm().stoneParents.At(10, 10).GetMyStone())->timer, 0.0f);
}

TEST(EnemyMelee, DamageIsWideAndSaturates) {
    // The product does not fit in 32 bits. The second case would overflow 64 bits as well and
    // stops at the largest value instead of wrapping to a negative one.
    EXPECT_EQ(game::EnemyAttackRules::Damage(std::numeric_limits<int32_t>::max(), 100), 214748364700LL);
    EXPECT_EQ(game::EnemyAttackRules::Damage(std::numeric_limits<int64_t>::max() / 2, 100),
              std::numeric_limits<int64_t>::max());
}

TEST(StoneSkills, TheFactoryAttachesEachSkillOnceAndClearingRemovesThem) {
    EnemyWorld w;
    w.Row(0).Skills = "-1";
    game::Stone* s = w.Show(5, 5, 0);
    EXPECT_NE(game::StoneSkillFactory::AddSkillComponent(s, 0), nullptr);
    // Null means nothing was added: here the skill is already attached, and below 12 and -1 name
    // no skill. The count of two shows that the refused calls left no trace.
    EXPECT_EQ(game::StoneSkillFactory::AddSkillComponent(s, 0), nullptr);
    EXPECT_EQ(game::StoneSkillFactory::AddSkillComponent(s, 12), nullptr);
    EXPECT_EQ(game::StoneSkillFactory::AddSkillComponent(s, -1), nullptr);
    EXPECT_NE(game::StoneSkillFactory::AddSkillComponent(s, 11), nullptr);
    EXPECT_EQ(s->attachedSkills.size(), 2u);
    EXPECT_NE(s->gameObject()->GetComponent<game::StoneSkill11>(), nullptr);
    s->RemoveAllSkills();
    w.game.RunFrames(1);
    // Asking for the base type finds a skill of any kind, so null means all are gone. The frame
    // before lets the removal take effect.
    EXPECT_EQ(s->gameObject()->GetComponent<game::StoneSkillBase>(), nullptr);
}

TEST(StoneSkills, HealingAfterAQuietSpellComesAtOnceAndSkill11HealsOnShowing) {
    EnemyWorld w;
    w.Row(0).Skills = "0";
    game::Stone* s = w.Show(5, 5, 0);
    game::StoneParent& p = w.sm().stoneParents.At(5, 5);
    // At full health the skill has nothing to heal but its wait runs out, so the first damage is
    // answered in the next frame. After that heal the wait starts anew: nothing at 1.9 s, the next
    // 50 by 2.1 s.
    w.game.Advance(3.0);
    EXPECT_EQ(p.stoneStatus.hp, p.stoneStatus.maxHp);
    p.stoneStatus.hp -= 100;
    w.game.RunFrames(1);
    EXPECT_EQ(p.stoneStatus.hp, p.stoneStatus.maxHp - 50);
    w.game.Advance(1.9);
    EXPECT_EQ(p.stoneStatus.hp, p.stoneStatus.maxHp - 50);
    w.game.Advance(0.2);
    EXPECT_EQ(p.stoneStatus.hp, p.stoneStatus.maxHp);
    (void)s;
    // Skill 11: a damaged stone is back at full when its object is made again.
    w.Row(1).Skills = "11";
    w.Show(7, 7, 1);
    game::StoneParent& q = w.sm().stoneParents.At(7, 7);
    q.stoneStatus.hp = 1;
    // Clearing removes the object while the hit points stay in the cell, so the full health below
    // comes from making the object again.
    q.ClearStone();
    w.game.RunFrames(1);
    q.CreateMyStone();
    EXPECT_EQ(q.stoneStatus.hp, q.stoneStatus.maxHp);
}

TEST(StoneSkills, TheHammerBurstComesTwoPointTwoSecondsAfterSteppingInRange) {
    EnemyWorld w;
    w.Row(0).Skills = "9";
    w.Show(20, 20, 0);
    w.PutHero(31, 20);  // 10.5 from the centre (20.5, 20.5)
    w.game.Advance(4.0);
    EXPECT_EQ(w.Count<game::HanmerBullet>(), 0);
    w.PutHero(29, 20);
    // 2.2 s at 60 frames a second are 132 frames. The four seconds out of range did not count
    // towards them. The limit of 400 ends the loop should no hammer appear.
    int frames = 0;
    while (w.Count<game::HanmerBullet>() == 0 && frames < 400) {
        w.game.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 132, 1);  // from -2 to 0.2 s
    // Eight 0.2 s apart, then a pause.
    w.game.Advance(1.5);
    // The eighth hammer comes 1.4 s after the first and a ninth would be due at 1.6 s, so 1.5 s
    // catches the whole burst. Hammers that have already hit are counted through damage.
    EXPECT_EQ(w.Count<game::HanmerBullet>() + static_cast<int>(w.damage.size()), 8);
}

TEST(Projectiles, HitRadiusAimAndPause) {
    EnemyWorld w;
    auto brew = [&w](float size, float distance) {
        auto* b = game::BattleTemplates::Spawn<game::BrewBullet>(game::BattleTemplates::BREW_BULLET, {20 + distance, 20.5f, 0});
        b->BulletInit(&w.sm().stoneParents.At(5, 5), 0.0f, 10.0f, size, 20);
        return b;
    };
    // Set before the first brew call, because the bullet takes its attack value from this cell.
    // The cell makes no object, so no melee strike mixes in.
    w.sm().stoneParents.At(5, 5) = game::StoneParent({5, 5}, {5, 5}, 1, 124, false);
    FieldHooks::Get().heroImagePosition = [] { return std::optional<engine::Vector3>({20, 20.5f, 0}); };
    // The hit radius is a fifth of the size: 1.0 for size 5 and 0.14 for size 0.7. Each pair lies
    // just inside and just outside, so two of the four hit.
    brew(5.0f, 0.99f);
    brew(5.0f, 1.01f);
    brew(0.7f, 0.13f);
    brew(0.7f, 0.15f);
    w.game.RunFrames(1);
    ASSERT_EQ(w.damage.size(), 2u);
    EXPECT_EQ(w.damage[0], 20 * game::StoneManager::stoneTable()->masters[124]._atk);  // the factor x _atk
    // Made on the hero's picture it flies down, not nowhere.
    EXPECT_EQ(game::EnemyBullet::AimFrom({3, 4, 0}, {3, 4, 0}), (engine::Vector3{0, -1, 0}));
    // The direction has length 1: (3, 4) is 5 long, which gives 0.6 and 0.8.
    EXPECT_EQ(game::EnemyBullet::AimFrom({0, 0, 0}, {3, 4, 0}), (engine::Vector3{0.6f, 0.8f, 0}));
    // Paused: nothing flies or ages; the hammer still spins.
    auto* h = game::BattleTemplates::Spawn<game::HanmerBullet>(game::BattleTemplates::HANMER_BULLET, {40, 40, 0});
    h->BulletInit();
    w.paused = true;
    const engine::Vector3 at = h->transform().position();
    w.game.Advance(1.0);
    EXPECT_EQ(h->transform().position(), at);
    EXPECT_EQ(h->lifeTime, 50.0f);
    EXPECT_NE(h->transform().localRotation(), 0.0f);
    EXPECT_EQ(h->HitDamage(), 300000);
}

// Quiet while no hero stands strictly between rows 189 and 220 (none at all, below, on
// either bound, above), however long he stays; on the stretch, one hammer after each 5 s,
// from (50, 80) toward him.
TEST(HanmerThrower, ThrowsOnlyWhileTheHeroIsOnItsStretch) {
    struct Case {
        const char* where;
        bool hero;
        float y;
        int hammers;  // after 12 s
    };
    const Case cases[] = {
        {"no hero", false, 200, 0},
        {"below the stretch", true, 150, 0},
        {"on its lower bound", true, 189, 0},
        {"on its upper bound", true, 220, 0},
        {"above the stretch", true, 260, 0},
        {"just inside the bottom", true, 189.5f, 2},
        {"in the middle", true, 200, 2},
        {"just inside the top", true, 219.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EnemyWorld w;
        auto* thrower = engine::Prefabs::Instantiate(game::HanmerParent::TEMPLATE, nullptr)->GetComponent<game::HanmerParent>();
        ASSERT_NE(thrower, nullptr);
        w.hero->transform().SetPosition({30, c.y, 0});
        if (!c.hero) w.hero->SetTag("Untagged");
        w.game.Advance(12.0);
        EXPECT_EQ(w.Count<game::HanmerBullet>(), c.hammers);
        if (c.hammers == 0) {
            EXPECT_EQ(thrower->timer, 0.0f);
        }
    }
}

// The thrower keeps its own clock while a panel is open; the hammer it throws then waits
// where it was made, aimed at the hero, and flies once the panel closes.
TEST(HanmerThrower, ThrowsThroughAnOpenPanel) {
    EnemyWorld w;
    ASSERT_NE(engine::Prefabs::Instantiate(game::HanmerParent::TEMPLATE, nullptr), nullptr);
    w.PutHero(30, 200);
    w.paused = true;
    w.game.Advance(5.1);
    const auto thrown = engine::World::Get().FindObjectsOfType<game::HanmerBullet>();
    ASSERT_EQ(thrown.size(), 1u);
    game::HanmerBullet* h = thrown[0];
    EXPECT_EQ(h->transform().position(), (engine::Vector3{50, 80, 0}));
    EXPECT_EQ(h->HitDamage(), 300000);
    w.game.Advance(1.0);
    EXPECT_EQ(h->transform().position(), (engine::Vector3{50, 80, 0}));
    w.paused = false;
    w.game.Advance(1.0);
    const engine::Vector3 at = h->transform().position();
    EXPECT_NEAR((at - engine::Vector3{50, 80, 0}).Magnitude(), 12.0f, 0.3f);
    EXPECT_LT(at.x, 50.0f) << "toward the hero at x 30";
    EXPECT_GT(at.y, 80.0f);
}

}  // namespace
}  // namespace fieldtest
