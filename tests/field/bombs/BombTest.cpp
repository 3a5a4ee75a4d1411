// Bombs: the blast by artifact 3, the hero's own damage, the reach, the fuse's cycles and
// its waits under a panel, what a confirmation makes near the cap, a bomb whose field is
// gone, and the per-frame guard that keeps blasts and shurikens apart.
#include <cmath>
#include <string>

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/Prefab.h"
#include "field/bombs/Bomb.h"
#include "field/bombs/BombContent.h"
#include "field/bombs/BombRules.h"
#include "field/stones/Stone.h"
#include "tests/field/hero/HeroWorld.h"

namespace fieldtest {
namespace {

namespace rules = game::bombrules;

TEST(BombRules, BlastDamageByArtifact3) {
    const struct {
        int level;
        int damage;
    } cases[] = {{0, 50}, {1, 80}, {100, 3'050}, {200, 6'050}, {201, 7'000}, {2'147'483'647, 2'147'483'647}};
    for (const auto& c : cases) EXPECT_EQ(rules::KoteiDamage(c.level), c.damage) << "level " << c.level;
}

TEST(BombRules, SelfDamage) {
    const float acc25At10 = 0.009f * 10.0f;  // accessory 25 at level 10
    const struct {
        int kotei, level13;
        float dec;
        int taken;
    } cases[] = {
        {50, 0, 0.0f, 50},
        {50, 2, 0.0f, 0},  // artifact 13 at 2 takes all of it: a 0 is shown
        {50, 1, 0.0f, 20},
        {6'050, 0, acc25At10, 5'505},
        {6'050, 0, 0.99f, 60},
        {7'000, 10, 0.5f, 3'350},
        // (1 - 0.09) x 1,100 in single precision is 1,000.99994: 1,000, where
        // 1,100 - 0.09 x 1,100 gives 1,001.
        {1'100, 0, 0.09f, 1'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::SelfDamage(c.kotei, c.level13, c.dec), c.taken) << c.kotei << " " << c.level13 << " " << c.dec;
    }
}

TEST(BombRules, ReachOfTheBlastAndOfTheHero) {
    herotest::HeroWorld w;
    w.EmptyField(40, 40, 20, 20);
    EXPECT_EQ(w.sm().GetCircularGrid({20, 20}, rules::BombSize(0)).size(), 29u);
    EXPECT_EQ(w.sm().GetCircularGrid({20, 20}, rules::BombSize(2)).size(), 81u);  // accessory 26 at 2
    const struct {
        engine::Vector2 hero;
        int size;
        bool hit;
    } cases[] = {
        {{0, 0}, 3, true},
        {{2, 1}, 3, true},
        {{2, 2}, 3, false},
        {{3, 0}, 3, false},
        {{3, 3}, 5, true},
        {{4, 3}, 5, false},
        {{2.7f, 0}, 3, true},
        {{2.8f, 0}, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::HeroInReach(c.hero, {0, 0}, c.size), c.hit) << c.hero.x << "," << c.hero.y << " size " << c.size;
    }
}

TEST(BombRules, NineFuseCyclesEndJustUnderTheMinimum) {
    const rules::Fuse f = rules::FuseCycles();
    const float expected[] = {0.5f, 0.447f, 0.393f, 0.34f, 0.287f, 0.233f, 0.18f, 0.127f, 0.0733f};
    ASSERT_EQ(f.cycles.size(), 9u);
    float total = 0;
    for (size_t i = 0; i < f.cycles.size(); ++i) {
        EXPECT_NEAR(f.cycles[i], expected[i], 0.0005f) << i;
        total += f.cycles[i];
    }
    EXPECT_EQ(f.endSpeed, 0.0199999921f);
    EXPECT_LT(f.endSpeed, 0.02f);
    EXPECT_NEAR(total, 2.58f, 0.005f);
}

TEST(BombRules, MakeAmountNearTheCap) {
    const struct {
        int held;
        int64_t m;
        int made;
    } cases[] = {{0, 10, 10}, {9'995, 10, 5}, {9'999, 100, 1}, {10'000, 10, 0}, {10'050, 10, 0}, {0, 100'000, 10'000}};
    for (const auto& c : cases) EXPECT_EQ(rules::MakeAmount(c.held, 10'000, c.m), c.made) << c.held << " m " << c.m;
}

// A field of plain blocks around the hero's spot, the hero elsewhere, bombs from the
// game's template.
class BombWorld : public herotest::HeroWorld {
public:
    BombWorld() {
        game::Bomb::RegisterDefault();
        // The hub whose pause the panel cases set.
        engine::GameObject::Create("CommonCanvas")->AddComponent<game::CommonCanvas>();
        EmptyField(40, 40, 5, 35);
        for (int x = 14; x <= 26; ++x)
            for (int y = 14; y <= 26; ++y) Block(x, y);
    }
    ~BombWorld() { game::CommonCanvas::SetSomeThingPanelOpenForTests(false); }
    void Block(int x, int y, int row = 0) {
        sm().stoneParents.At(x, y) = game::StoneParent({x, y}, {x, y}, 1, row, false);
        game::StoneParent& p = sm().stoneParents.At(x, y);
        p.stoneStatus.maxHp = p.stoneStatus.hp = 1'000'000;
    }
    int64_t Hp(int x, int y) { return sm().stoneParents.At(x, y).stoneStatus.hp; }
    engine::Ref<game::Bomb> Drop(float x, float y) {
        engine::GameObject* g = engine::Prefabs::Instantiate(game::Bomb::TEMPLATE, sm().otherStoneParent.Get());
        g->transform().SetPosition({x, y, 0});
        auto* b = g->GetComponent<game::Bomb>();
        b->BombInit();
        return engine::Ref<game::Bomb>(b);
    }
    // Frames until the bomb has blasted (or is gone), at most max.
    int FramesToBlast(const engine::Ref<game::Bomb>& b, int max = 600) {
        for (int i = 1; i <= max; ++i) {
            game.RunFrames(1);
            if (!b || b->exploded()) return i;
        }
        return -1;
    }
};

TEST(Bomb, BlastsAbout2_58sAfterTheDropAndHitsItsCircleOnce) {
    BombWorld w;
    auto b = w.Drop(20, 20);
    EXPECT_EQ(b->koteiDamage, 50);
    EXPECT_EQ(b->bombSize, 3);
    // 2.58 s of cycles; each of the 18 half-waits ends on a frame boundary (up to a
    // frame later), then one frame to the blast.
    const int frames = w.FramesToBlast(b);
    EXPECT_GE(frames, 155);
    EXPECT_LE(frames, 155 + 19);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->cyclesStarted(), 9);
    EXPECT_EQ(w.Hp(20, 20), 1'000'000 - 50);
    EXPECT_EQ(w.Hp(22, 21), 1'000'000 - 50);
    EXPECT_EQ(w.Hp(20, 23), 1'000'000 - 50);
    EXPECT_EQ(w.Hp(22, 22), 1'000'000 - 50);  // 4 + 4 <= 9
    EXPECT_EQ(w.Hp(23, 22), 1'000'000);       // 9 + 4 > 9
    EXPECT_EQ(w.Hp(24, 20), 1'000'000);
    w.game.RunFrames(2);
    EXPECT_FALSE(b);  // gone one frame after the blast
}

TEST(Bomb, HurtsTheHeroOnlyWhenClose) {
    BombWorld w;
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Health] = 2'000;
    w.status().CalculateCurrentStatus();
    const int full = w.status().maxHp;
    ASSERT_GT(full, 1'000);
    w.status().SetCurrentHP(full);
    w.move().SetHeroPos(23, 20);  // 3 away
    auto far = w.Drop(20, 20);
    w.FramesToBlast(far);
    EXPECT_EQ(w.status().nowHp, full);

    // Next to the blast: its damage less 30 per level of artifact 13 (switched on), less
    // the accessories' share, then through his defence and the usual 0.8 to 1.2. The
    // artifacts beside 13 and the switched-off 13 do nothing.
    const int defense = w.status().currentStatus[game::HeroStatusManager::Defense];
    const struct {
        int level3, level13;
        bool on13;
        float dec;
        int taken;  // before defence
    } cases[] = {
        {0, 0, true, 0.0f, 50},
        {0, 1, true, 0.0f, 20},
        {0, 1, false, 0.0f, 50},
        {5, 3, true, 0.0f, 110},
        {5, 3, true, 0.5f, 55},
        {5, 0, true, 0.0f, 200},
        {0, 2, true, 0.0f, 0},
    };
    w.move().SetHeroPos(20, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level3) + " / " + std::to_string(c.level13) + (c.on13 ? "" : " off") + " / " +
                     std::to_string(c.dec));
        for (int n : {12, 14}) {
            w.slot().kokuinLevelList[static_cast<size_t>(n)] = 9;
            w.slot().KokuinToggleBool[static_cast<size_t>(n)] = true;
        }
        w.slot().kokuinLevelList[3] = c.level3;
        w.slot().KokuinToggleBool[3] = true;
        w.slot().kokuinLevelList[13] = c.level13;
        w.slot().KokuinToggleBool[13] = c.on13;
        w.status().bombDamageDecRate = c.dec;
        w.status().SetCurrentHP(full);
        w.game.RunFrames(3);
        auto near = w.Drop(20, 20);
        w.FramesToBlast(near);
        const int b = game::HeroStatusManager::DamageAfterDefense(c.taken, defense);
        const int lost = full - w.status().nowHp;
        if (b < 1) {
            EXPECT_EQ(lost, 0);
        } else {
            EXPECT_GE(lost, static_cast<int>(0.8f * static_cast<float>(b)));
            EXPECT_LE(lost, static_cast<int>(1.2f * static_cast<float>(b)));
        }
    }
}

TEST(Bomb, APanelOpenedMidCycleDelaysTheNextCycleAndTheBlast) {
    BombWorld w;
    auto plain = w.Drop(20, 20);
    const int base = w.FramesToBlast(plain);
    w.game.RunFrames(3);
    auto b = w.Drop(20, 20);
    w.game.RunFrames(10);  // within the first cycle (0.5 s)
    game::CommonCanvas::SetSomeThingPanelOpenForTests(true);
    w.game.RunFrames(30);  // the first cycle's halves run on ...
    EXPECT_EQ(b->cyclesStarted(), 1);
    w.game.RunFrames(30);  // ... the second waits
    EXPECT_EQ(b->cyclesStarted(), 1);
    game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    const int rest = w.FramesToBlast(b);
    const int total = 70 + rest;
    // The cycle under way was not stopped: the delay is the time past its end.
    EXPECT_NEAR(total - base, 70 - 30, 3);
    // The blast itself waits too: a paused field takes no hit.
    w.game.RunFrames(3);
    const int64_t hp = w.Hp(20, 20);
    auto last = w.Drop(20, 20);
    for (int i = 0; i < base - 1; ++i) w.game.RunFrames(1);
    game::CommonCanvas::SetSomeThingPanelOpenForTests(true);
    w.game.RunFrames(60);
    EXPECT_FALSE(last->exploded());
    EXPECT_EQ(w.Hp(20, 20), hp);
    game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    w.FramesToBlast(last);
    EXPECT_EQ(w.Hp(20, 20), hp - 50);
}

TEST(Bomb, AFieldNoLongerReadyRemovesItUnexploded) {
    BombWorld w;
    auto b = w.Drop(20, 20);
    w.game.RunFrames(30);
    w.sm().isStoneInited = false;
    w.game.RunFrames(2);
    EXPECT_FALSE(b);
    w.sm().isStoneInited = true;
    w.game.RunFrames(200);
    EXPECT_EQ(w.Hp(20, 20), 1'000'000);
}

TEST(Bomb, DamageAndReachFollowArtifactsAndAccessories) {
    BombWorld w;
    w.slot().kokuinEnableBool[3] = true;
    w.slot().KokuinToggleBool[3] = true;
    w.slot().kokuinLevelList[3] = 201;
    w.status().bombAddRange = 2;
    auto b = w.Drop(20, 20);
    EXPECT_EQ(b->koteiDamage, 7'000);
    EXPECT_EQ(b->bombSize, 5);
    w.FramesToBlast(b);
    EXPECT_EQ(w.Hp(23, 23), 1'000'000 - 7'000);
    EXPECT_EQ(w.Hp(24, 23), 1'000'000 - 7'000);  // 16 + 9 = 25: on the rim, within
    EXPECT_EQ(w.Hp(24, 24), 1'000'000);
}

TEST(BombContent, APanelCancelsTheHoldAndHoldsTheCooldown) {
    BombWorld w;
    w.move().SetHeroPos(20, 30);
    w.slot().bombAmount = 3;
    auto* c = engine::GameObject::Create("BombButton")->AddComponent<game::BombContent>();
    game::CommonCanvas::SetSomeThingPanelOpenForTests(true);
    c->ButtonPush();
    w.game.RunFrames(1);
    EXPECT_FALSE(c->isPushing);
    EXPECT_EQ(w.slot().bombAmount, 3);
    game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    c->ButtonPush();
    w.game.RunFrames(1);
    c->ButtonPull();
    EXPECT_EQ(w.slot().bombAmount, 2);
    ASSERT_TRUE(c->isCooldown);
    game::CommonCanvas::SetSomeThingPanelOpenForTests(true);
    w.game.RunFrames(60);
    EXPECT_TRUE(c->isCooldown);  // frozen under the panel
    game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    int frames = 0;
    while (c->isCooldown && frames < 100) {
        w.game.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 27, 1);
}

TEST(StoneGuard, ShurikenAndBlastInOneFrameBothHitButEachOnlyOnce) {
    BombWorld w;
    w.ShownStone(20, 20);
    game::StoneParent& p = w.sm().stoneParents.At(20, 20);
    p.stoneStatus.maxHp = p.stoneStatus.hp = 1'000'000;
    p.AddDamageParent();  // a shuriken crossing the stone first
    const int64_t afterShuriken = p.stoneStatus.hp;
    p.AddDamageParent(int64_t{50});
    EXPECT_EQ(w.Hp(20, 20), afterShuriken - 50);
    p.AddDamageParent(int64_t{50});  // a second blast of the same frame
    EXPECT_EQ(w.Hp(20, 20), afterShuriken - 50);
    // A big stone takes one blast once although several of its cells are in the circle.
    ASSERT_TRUE(w.sm().CreateBigStoneParent(30, 30, 2, 0));
    game::StoneParent& big = w.sm().stoneParents.At(30, 30);
    big.stoneStatus.maxHp = big.stoneStatus.hp = 1'000'000;
    w.game.RunFrames(1);
    for (engine::Vector2Int c : w.sm().GetCircularGrid({31, 31}, 3)) w.sm().stoneParents.At(c.x, c.y).AddDamageParent(int64_t{50});
    EXPECT_EQ(w.sm().stoneParents.At(30, 30).stoneStatus.hp, 1'000'000 - 50);
}

}  // namespace
}  // namespace fieldtest
