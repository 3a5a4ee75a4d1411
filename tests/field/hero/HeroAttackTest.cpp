// The hero's attack: the interval by attack speed (frames at 60 fps), the pattern table
// in every facing, the extra lines, the blast, big stones hit once per covered cell, the
// story-rank refusal, a copy of the target list, spirits and shuriken throwers.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "core/ui/LocalizationManager.h"
#include "engine/config/Settings.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "field/hero/CircularMotion.h"
#include "field/hero/HeroAttackHooks.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/Syuriken.h"
#include "field/hero/SyurikenCreater.h"
#include "field/stones/Stone.h"
#include "tests/field/hero/HeroWorld.h"
#include "tests/support/SeededDraws.h"

namespace herotest {
namespace {

// A drill row whose attack pattern is 3 (AtkCount 3): the digging drill of the 13th grade.
constexpr int kPatternThree = 24;

using engine::Vector2Int;
using game::HeroAtkManager;
using game::StoneManager;

class AttackWorld : public HeroWorld {
public:
    AttackWorld() { game::HeroAttackHooks::Install(); }
    ~AttackWorld() { game::HeroAttackHooks::Uninstall(); }

    // A drill of that table row in hand.
    game::DrillSaveData& HoldDrill(int row) {
        game::DrillSaveData d;
        d.drillTableNumber = row;
        d.uniqueId = 77;
        d.maxDurability = 1000;
        d.nowDurability = 1000.0f;
        slot().drillSaveList.push_back(d);
        slot().heroData.activeDrillUniqueIdList = {77, 0, 0};
        slot().heroData.setDrillIndex = 0;
        status().CalculateCurrentStatus();
        return *slot().GetDrillData(77);
    }
    game::Stone* StoneAt(int x, int y) { return sm().stoneParents.At(x, y).GetMyStone(); }
    void Target(int x, int y) { atk().AddTarget({x, y}); }
};

TEST(HeroAttackInterval, TheCurveBySpeedAndTheFramesOfTheFirstAttack) {
    struct Case {
        float speed;
        float seconds;
        int hits;
        int frames;  // 0: not measured
    };
    const Case cases[] = {
        {0, 1.0f, 1, 61},
        {-100, 2.0f, 1, 121},
        {1, 0.7f, 1, 43},
        {1000, 0.0875f, 1, 6},
        {1001, 0.088f, 1, 0},
        {10000, 0.068999f, 1, 0},
        {15000, 0.05f, 2, 0},
        {20000, 0.05f, 3, 0},
        {89999, 0.05f, 9, 0},
        {90000, 0.05f, 10, 0},
        {500000, 0.05f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        HeroAtkManager::Interval r = HeroAtkManager::IntervalFor(c.speed);
        EXPECT_NEAR(r.actionTime, c.seconds, 1e-6f);
        EXPECT_EQ(r.atkCount, c.hits);
    }
    EXPECT_NEAR(HeroAtkManager::IntervalFor(100).actionTime, 0.570f, 0.001f);
    for (const Case& c : cases) {
        if (c.frames == 0) continue;
        SCOPED_TRACE(c.speed);
        AttackWorld w;
        w.EmptyField(30, 30, 10, 10);
        w.ShownStone(10, 9);
        w.atk().SetAtkSpeed(c.speed);
        // The stick held into the stone keeps it the target.
        w.Push(0, -1);
        int frames = 0;
        while (w.atk().attacks() == 0 && frames < 500) {
            w.game.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(HeroAttackPatterns, EveryPatternInEveryFacingFromTheTable) {
    fieldtest::FieldWorld w;
    w.IdleMap(40, 40);
    StoneManager& sm = w.sm();
    const int facings[] = {StoneManager::FACE_DOWN, StoneManager::FACE_LEFT, StoneManager::FACE_RIGHT, StoneManager::FACE_UP};
    for (int f : facings) {
        SCOPED_TRACE(f);
        auto ten = sm.GetPatternPositions(10, 20, 20, f);
        EXPECT_EQ(ten.size(), 10u);
        std::set<std::pair<int, int>> distinct;
        for (Vector2Int c : ten) distinct.insert({c.x, c.y});
        EXPECT_EQ(distinct.size(), 10u);
        EXPECT_EQ(sm.GetPatternPositions(9, 20, 20, f).size(), 6u);
        EXPECT_EQ(sm.GetPatternPositions(9, 20, 20, f), sm.Get6Positions(20, 20, f));
        EXPECT_TRUE(sm.GetPatternPositions(8, 20, 20, f).empty());
        EXPECT_TRUE(sm.GetPatternPositions(11, 20, 20, f).empty());
        EXPECT_EQ(sm.GetPatternPositions(7, 20, 20, f).size(), 7u);
        EXPECT_EQ(sm.Get77Positions(20, 20, f).size(), 14u);
    }
    // The orders, and the one irregular row (five cells across a row, down a column).
    using V = std::vector<Vector2Int>;
    EXPECT_EQ(sm.Get5Positions(20, 20, StoneManager::FACE_DOWN), (V{{20, 19}, {21, 19}, {22, 19}, {19, 19}, {18, 19}}));
    EXPECT_EQ(sm.Get5Positions(20, 20, StoneManager::FACE_LEFT), (V{{19, 20}, {19, 21}, {19, 19}, {19, 22}, {19, 18}}));
    EXPECT_EQ(sm.GetThreePositions(20, 20, StoneManager::FACE_UP), (V{{20, 21}, {21, 21}, {19, 21}}));
    EXPECT_EQ(sm.Get6Positions(20, 20, StoneManager::FACE_RIGHT),
              (V{{21, 20}, {21, 21}, {21, 19}, {22, 20}, {22, 21}, {22, 19}}));
    EXPECT_EQ(sm.Get10Positions(20, 20, StoneManager::FACE_DOWN)[5], (Vector2Int{20, 18}));
    EXPECT_EQ(sm.GetAmountPositions(20, 20, 2, StoneManager::FACE_LEFT), (V{{19, 20}, {18, 20}}));
    V across = sm.Get77Positions(20, 20, StoneManager::FACE_UP);
    EXPECT_EQ((V{across.begin(), across.begin() + 4}), (V{{21, 20}, {19, 20}, {22, 20}, {18, 20}}));
    // Cells outside the grid are dropped.
    EXPECT_TRUE(sm.GetThreePositions(0, 20, StoneManager::FACE_LEFT).empty());
    EXPECT_EQ(sm.Get10Positions(0, 20, StoneManager::FACE_DOWN).size(), 6u);
    // Circles and edges.
    EXPECT_EQ(sm.GetCircularGrid({20, 20}, 2).size(), 13u);
    EXPECT_EQ(sm.GetCircularGrid({20, 20}, 3).size(), 29u);
    EXPECT_EQ(sm.GetCircularGrid({0, 0}, 2).size(), 6u);
    EXPECT_EQ(sm.GetCircularGrid({20, 20}, 2).front(), (Vector2Int{18, 20}));
    // A huge radius walks only the grid: every cell once.
    EXPECT_EQ(sm.GetCircularGrid({20, 20}, 1 << 30).size(), 40u * 44u);
    EXPECT_TRUE(sm.IsEdgePosition(-0.6f, 3));
    EXPECT_FALSE(sm.IsEdgePosition(-0.5f, 3));  // half to even: 0
    EXPECT_TRUE(sm.IsEdgePosition(39.5f, 3));   // 40
    EXPECT_FALSE(sm.IsEdgePosition(38.5f, 43.4f));
}

TEST(HeroAttackPatterns, ExtraLinesAreAppendedWithoutRepeats) {
    AttackWorld w;
    w.EmptyField(40, 40, 20, 20);
    using V = std::vector<Vector2Int>;
    V four = w.atk().AttackCells(4, 20, 20, StoneManager::FACE_DOWN, true, false);
    ASSERT_EQ(four.size(), 9u);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(four[static_cast<size_t>(k)], (Vector2Int{20, 19 - k}));
    EXPECT_EQ(w.atk().AttackCells(8, 20, 20, StoneManager::FACE_RIGHT, false, true).size(), 14u);
    // Pattern 3 with the side lines: the two side cells of the hero's own row are new.
    EXPECT_EQ(w.atk().AttackCells(3, 20, 20, StoneManager::FACE_DOWN, true, true).size(), 3u + 8u + 14u);
}

TEST(HeroAttack, ABigStoneUnderTwoPatternCellsIsHitTwiceAndTheBlastFollowsItsRate) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.HoldDrill(kPatternThree);
    ASSERT_EQ(w.status().GetNowDrillAtkCount(), 3);
    w.sm().CreateBigStoneParent(10, 8, 2, 1);
    w.sm().stoneParents.At(10, 8).CreateMyStone();
    w.ShownStone(12, 10);  // beside the hero: only the blast reaches it
    w.image().stateNumber = game::HeroImageChanger::kDown;
    w.Target(10, 8);
    w.status().lastAtkBombRate = 0.0f;
    w.atk().Attack();
    EXPECT_EQ(w.StoneAt(10, 8)->hitsTaken(), 2);
    EXPECT_EQ(w.StoneAt(12, 10)->hitsTaken(), 0);
    w.status().lastAtkBombRate = 1.0f;
    w.atk().Attack();
    EXPECT_EQ(w.StoneAt(12, 10)->hitsTaken(), 1);
    // The blast reaches the big stone through its three cells within radius 2 as well.
    EXPECT_EQ(w.StoneAt(10, 8)->hitsTaken(), 2 + 2 + 3);
}

// The blast after an attack on either side of its seeded draw: a rate above a draw in
// [0, 1] sets it off. The hit on the target draws twice first (the critical test and
// the amount).
TEST(HeroAttack, TheBlastAfterAnAttackOnEitherSideOfItsDraw) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.HoldDrill(0);  // pattern 1: the target only
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Mining] = 1000;
    w.status().CalculateCurrentStatus();
    w.ShownStone(10, 9);
    w.ShownStone(12, 10);  // beside the hero: only the blast reaches it
    for (engine::Vector2Int c : {engine::Vector2Int{10, 9}, engine::Vector2Int{12, 10}}) {
        auto& st = w.sm().stoneParents.At(c.x, c.y).stoneStatus;
        st.maxHp = st.hp = 1'000'000'000'000;
    }
    w.image().stateNumber = game::HeroImageChanger::kDown;
    w.Target(10, 9);
    const uint64_t seed = 77;
    seeded::Reseed(seed);
    engine::Random::value();
    engine::Random::value();
    const float r = engine::Random::Range(0.0f, 1.0f);
    ASSERT_GT(r, 0.0f);
    for (const auto& [rate, blast] : {std::pair{r, false}, std::pair{seeded::Above(r), true}}) {
        SCOPED_TRACE(rate);
        const int before = w.StoneAt(12, 10)->hitsTaken();
        const int targetBefore = w.StoneAt(10, 9)->hitsTaken();
        w.status().lastAtkBombRate = rate;
        seeded::Reseed(seed);
        w.atk().Attack();
        EXPECT_EQ(w.StoneAt(10, 9)->hitsTaken(), targetBefore + (blast ? 2 : 1));
        EXPECT_EQ(w.StoneAt(12, 10)->hitsTaken(), before + (blast ? 1 : 0));
    }
}

TEST(HeroAttack, AStoneAboveTheStoryRankShowsTheCautionAndWearsNothing) {
    AttackWorld w;
    engine::Settings::Get().dataDir = std::string(VELMORA_BINARY_DIR) + "/data";
    engine::Settings::Get().lang = "en";
    engine::GameObject::Create("Strings")->AddComponent<game::LocalizationManager>();
    w.EmptyField(30, 30, 10, 10);
    game::DrillSaveData& d = w.HoldDrill(0);
    w.ShownStone(10, 9, 10);  // StoneRank 1
    w.image().stateNumber = game::HeroImageChanger::kDown;
    w.Target(10, 9);
    w.atk().Attack();
    EXPECT_EQ(w.StoneAt(10, 9)->hitsTaken(), 0);
    EXPECT_EQ(d.nowDurability, 1000.0f);
    EXPECT_EQ(w.h->heroDisplayText->textUI->text, "You can't dig this yet.");
    // At the stone's rank the attack wears the drill and hits.
    w.slot().storyRank = 1;
    w.atk().Attack();
    EXPECT_EQ(w.StoneAt(10, 9)->hitsTaken(), 1);
    EXPECT_EQ(d.nowDurability, 999.0f);
}

// Every attack on a target wears the drill in hand by 1 less its rate, in single
// precision: 300 attacks at the highest rate (0.99) take 50 to 47.0005035, not to the
// 47.0000038 of one subtraction of 300 x 0.00999999; two targets wear it twice.
TEST(HeroAttack, EachAttackWearsTheDrillByOneLessItsRate) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    game::DrillSaveData& d = w.HoldDrill(kPatternThree);  // three cells, one wear
    d.nowDurability = 50.0f;
    for (int x : {9, 10, 11}) {
        w.ShownStone(x, 9);
        w.sm().stoneParents.At(x, 9).stoneStatus.maxHp = w.sm().stoneParents.At(x, 9).stoneStatus.hp = 1'000'000'000'000;
    }
    w.image().stateNumber = game::HeroImageChanger::kDown;
    w.Target(10, 9);
    w.status().duraRate = 0.99f;
    for (int i = 0; i < 300; ++i) w.atk().Attack();
    EXPECT_EQ(d.nowDurability, 47.0005035f);
    EXPECT_EQ(w.StoneAt(10, 9)->hitsTaken(), 300);
    w.status().duraRate = 0.25f;
    w.Target(11, 9);
    w.atk().Attack();
    EXPECT_EQ(d.nowDurability, 47.0005035f - 0.75f - 0.75f);
}

TEST(HeroAttack, TheAttackWalksACopyOfItsTargetsWhileHitsDestroyThem) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    game::DrillSaveData& d = w.HoldDrill(kPatternThree);
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Mining] = 100000;
    w.status().CalculateCurrentStatus();
    for (int x : {9, 10, 11}) w.ShownStone(x, 9);
    w.image().stateNumber = game::HeroImageChanger::kDown;
    w.Target(10, 9);
    w.Target(11, 9);
    w.atk().Attack();
    // Both entries ran (the drill worn twice); each destroyed stone left the list.
    EXPECT_EQ(d.nowDurability, 998.0f);
    for (int x : {9, 10, 11}) EXPECT_EQ(w.sm().stoneParents.At(x, 9).aliveStatusInt, 2);
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
}

TEST(HeroAttackHooks, WideEnemyDamageSaturatesIntoTheHerosIntake) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Defense] = 0;
    w.status().CalculateCurrentStatus();
    ASSERT_GT(w.status().GetCurrentHp(), 0);
    // _atk 2^31 - 1 times 100: far beyond an int, taken as the largest one.
    game::FieldHooks::Get().heroAddDamage(int64_t{2147483647} * 100);
    EXPECT_EQ(w.status().GetCurrentHp(), 0);
    EXPECT_TRUE(game::FieldHooks::Get().heroIsDead());
}

TEST(HeroSpirits, ASpiritHitsAStoneOnceUntilItLeavesIt) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    // A 3 x 3 stone under the whole circle of radius 1.1 around (10.5, 10.5).
    w.sm().CreateBigStoneParent(9, 9, 3, 1);
    w.sm().stoneParents.At(9, 9).CreateMyStone();
    auto* centre = engine::GameObject::Create("Centre");
    centre->transform().SetPosition({10.5f, 10.5f, 0});
    auto* spirit = engine::GameObject::Create("Spirit")->AddComponent<game::CircularMotion>();
    spirit->parent = centre;
    w.game.RunFrames(1);
    for (int i = 0; i < 200; ++i) spirit->Step(0.02f);
    EXPECT_EQ(w.StoneAt(9, 9)->hitsTaken(), 1);
    // Over single stones with an empty cell between them each entry is a hit.
    w.sm().stoneParents.At(9, 9).ClearStone();
    w.EmptyField(30, 30, 10, 10);
    centre->transform().SetPosition({10.5f, 10.5f, 0});
    w.ShownStone(11, 10);  // right of the centre: angle 0
    spirit->angle = 3.5f;  // on the far side
    int before = w.StoneAt(11, 10)->hitsTaken();
    // A little more than a turn (2 pi / 3 s) enters the stone once.
    for (int i = 0; i < 105; ++i) spirit->Step(0.02f);
    EXPECT_EQ(w.StoneAt(11, 10)->hitsTaken() - before, 1);
    for (int i = 0; i < 105; ++i) spirit->Step(0.02f);
    EXPECT_EQ(w.StoneAt(11, 10)->hitsTaken() - before, 2);
}

TEST(HeroShurikens, AThrowerThrowsAfterItsTimeThenEveryTimePlusFiveAndAShurikenFliesFiftyCells) {
    AttackWorld w;
    w.EmptyField(80, 30, 10, 10);
    game::Syuriken::RegisterDefault();
    w.image().stateNumber = game::HeroImageChanger::kRight;
    auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<game::SyurikenCreater>();
    thrower->atkTime = 1.0f;
    w.ShownStone(30, 10);
    w.ShownStone(70, 10);  // beyond 2 s of flight
    w.game.Advance(0.99);
    EXPECT_EQ(thrower->thrown(), 0);
    w.game.Advance(0.05);
    EXPECT_EQ(thrower->thrown(), 1);
    w.game.Advance(2.2);
    // Half a cell a physics step: two hits in the cell it flies through, none beyond 50 cells.
    EXPECT_EQ(w.StoneAt(30, 10)->hitsTaken(), 2);
    EXPECT_EQ(w.StoneAt(70, 10)->hitsTaken(), 0);
    w.game.Advance(3.7);  // 6.95 s: not yet
    EXPECT_EQ(thrower->thrown(), 1);
    w.game.Advance(0.1);
    EXPECT_EQ(thrower->thrown(), 2);
}

}  // namespace
}  // namespace herotest

namespace herotest {
namespace {

// Every attack sets the animation's trigger "Atk" and the hero swings: the weapon's pivot
// turns and the picture lunges toward the facing, then both come back to rest. A refused
// attack (a stone above the story rank) swings too; a frame without an attack does not.
TEST(HeroAttackSwing, EachAttackSwingsTowardTheFacingAndComesBackToRest) {
    struct Case {
        int facing;
        int x, y;               // the target cell, the hero on (10, 10)
        int row;                // the stone row (10 has StoneRank 1)
        engine::Vector2 lunge;  // the sign of the picture's push
    };
    using C = game::HeroImageChanger;
    const Case cases[] = {
        {C::kDown, 10, 9, 0, {0, -1}},
        {C::kLeft, 9, 10, 0, {-1, 0}},
        {C::kRight, 11, 10, 0, {1, 0}},
        {C::kUp, 10, 11, 0, {0, 1}},
        {C::kDown, 10, 9, 10, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " row " + std::to_string(c.row));
        AttackWorld w;
        w.EmptyField(30, 30, 10, 10);
        w.ShownStone(c.x, c.y, c.row);
        engine::Animator* anim = w.atk().atkAnim.Get();
        ASSERT_NE(anim, nullptr);
        engine::GameObject* pivot = w.h->imageParent->transform().Find("SwingPivot")->gameObject();
        engine::GameObject* chara = w.image().charaImage->gameObject();
        ASSERT_EQ(w.image().bukiImage->gameObject()->transform().parent(), &pivot->transform());
        w.game.RunFrames(3);
        EXPECT_EQ(anim->triggerCount("Atk"), 0);
        w.image().stateNumber = c.facing;
        w.Target(c.x, c.y);
        for (int n = 1; n <= 2; ++n) {
            w.atk().Attack();
            EXPECT_EQ(anim->triggerCount("Atk"), n);
            // Mid-swing: turned and pushed toward the target.
            w.game.RunFrames(5);
            EXPECT_EQ(anim->playing(), "HeroAtk");
            EXPECT_GT(std::abs(pivot->transform().localRotation()), 20.0f);
            const engine::Vector3 p = chara->transform().localPosition();
            EXPECT_GT(p.x * c.lunge.x + p.y * c.lunge.y, 0.05f);
            // At rest again well before the next attack could come.
            w.game.RunFrames(15);
            EXPECT_EQ(anim->playing(), "");
            EXPECT_NEAR(pivot->transform().localRotation(), 0.0f, 1e-4f);
            EXPECT_NEAR(chara->transform().localPosition().x, 0.0f, 1e-4f);
            EXPECT_NEAR(chara->transform().localPosition().y, 0.0f, 1e-4f);
        }
    }
}

// The timer's own attacks set the trigger as well, once per attack.
TEST(HeroAttackSwing, TheTimerSwingsOncePerAttack) {
    AttackWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.slot().heroData.kisoStatusList[game::HeroStatusManager::Mining] = 1;
    w.status().CalculateCurrentStatus();
    w.sm().stoneParents.At(10, 9) = game::StoneParent({10, 9}, {10, 9}, 1, 0, false);
    w.sm().stoneParents.At(10, 9).CreateMyStone();
    w.sm().stoneParents.At(10, 9).stoneStatus.maxHp = w.sm().stoneParents.At(10, 9).stoneStatus.hp = 1'000'000'000;
    w.atk().SetAtkSpeed(1000);
    w.Push(0, -1);
    w.game.RunFrames(120);
    EXPECT_GE(w.atk().attacks(), 10);
    EXPECT_EQ(w.atk().atkAnim->triggerCount("Atk"), w.atk().attacks());
}

}  // namespace
}  // namespace herotest
