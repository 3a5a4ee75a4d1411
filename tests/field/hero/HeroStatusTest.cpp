// The status computation, damage intake, hit points and drill wear.
#include <functional>
#include <limits>

#include "core/masterdata/EnchantTable.h"
#include "core/ui/TextFormat.h"
#include "core/util/DropSozaiManager.h"
#include "engine/runtime/Prefab.h"
#include "field/hero/HeroBar.h"
#include "tests/field/hero/HeroWorld.h"

using namespace game;
using herotest::HeroWorld;
using S = HeroStatusManager;

namespace {

// An owned drill of that row in equip slot 0, in hand.
DrillSaveData& HoldDrill(SaveSlot& slot, int row, std::array<int, 8> values, int id = 77) {
    // Builds the drill apart and returns a reference to the copy inside drillSaveList. Set more
    // fields through it straight away: once the list grows the reference may be stale, and
    // GetDrillData(id) is the way back to the drill.
    DrillSaveData d;
    d.drillTableNumber = row;
    d.uniqueId = id;
    // The position in values is the status index: position 0 feeds Health, 1 Mining and 7 Fishing.
    // Both lists get the same numbers, so the drill starts with no gain worked into either of
    // them.
    d.drillKisoStatusList = values;
    d.calcStatusList = values;
    d.maxDurability = 100;
    d.nowDurability = 100.0f;
    slot.drillSaveList.push_back(d);
    // An id of 0 marks an empty equip slot, so slots 1 and 2 hold nothing. setDrillIndex then
    // picks which slot is the one in hand.
    slot.heroData.activeDrillUniqueIdList = {id, 0, 0};
    slot.heroData.setDrillIndex = 0;
    return slot.drillSaveList.back();
}

void Artifact(SaveSlot& s, int n, int level) {
    // The level and the switch are separate lists under the same number. Both are needed for an
    // effect, which is why a case can turn an artifact off after this call and keep its level.
    s.kokuinLevelList[static_cast<size_t>(n)] = level;
    s.KokuinToggleBool[static_cast<size_t>(n)] = true;
}

void Pet(SaveSlot& s, int boss, int amount) {
    // Works like the artifacts: the amount counts while isKouka is set, and a pet owned but
    // switched off contributes nothing.
    s.GetStoneData(boss).getAmount = amount;
    s.GetStoneData(boss).isKouka = true;
}

}  // namespace

// Runs one rule per table row: a fresh save slot, the row's setup, one computation, one status
// compared. A fresh slot has 1 allocated in a status, which explains results such as 13 for four
// pets at 3 each (1 + 12) and 10 for an artifact of level 9 (1 + 9).
TEST(HeroStatus, EachRuleOfTheComputation) {
    HeroWorld w;
    struct Case {
        const char* what;
        // The setup gets the world beside the slot because one rule depends on the drill table,
        // which is not part of the save.
        std::function<void(SaveSlot&, HeroWorld&)> setup;
        int index;
        int expected;
    };
    // Returns a setup step that replaces the allocated 1 with v, for rows that combine it with a
    // pet or an artifact.
    auto mining = [](int v) { return [v](SaveSlot& s, HeroWorld&) { s.heroData.kisoStatusList[S::Mining] = v; }; };
    const Case cases[] = {
        {"3 pets multiplying Mining 1,000 (1 % each)",
         [&](SaveSlot& s, HeroWorld& hw) {
             // Three pets at 1 % make a factor of 1.03, so 1,000 becomes 1,030.
             mining(1000)(s, hw);
             Pet(s, 159, 3);
         },
         S::Mining, 1030},
        {"a pet switched off adds nothing",
         [&](SaveSlot& s, HeroWorld& hw) {
             mining(1000)(s, hw);
             Pet(s, 159, 3);
             s.GetStoneData(159).isKouka = false;
         },
         S::Mining, 1000},
        {"4 pets adding to Mining (3 each)", [](SaveSlot& s, HeroWorld&) { Pet(s, 151, 4); }, S::Mining, 13},
        {"artifact 1 adds its level to Mining", [](SaveSlot& s, HeroWorld&) { Artifact(s, 1, 9); }, S::Mining, 10},
        {"artifact 14 at 50 on Mining 1,000",
         [&](SaveSlot& s, HeroWorld& hw) {
             // (50 + 100) / 100 is exactly 1.5, so this row shows the plain formula without a
             // rounding question.
             mining(1000)(s, hw);
             Artifact(s, 14, 50);
         },
         S::Mining, 1500},
        // In single precision (18 + 100) / 100 = 1.17999995: 50 x that truncates to 58;
        // 50 + 50 x 18 / 100, or 118 x 50 / 100, would give 59.
        {"artifact 14 at 18 on Mining 50",
         [&](SaveSlot& s, HeroWorld& hw) {
             mining(50)(s, hw);
             Artifact(s, 14, 18);
         },
         S::Mining, 58},
        {"artifact 15 at 18 on Attack 100",
         [](SaveSlot& s, HeroWorld&) {
             // The factor is again 1.17999995. Times 100 it stays just under 118 in single
             // precision and truncates to 117, so integer or double arithmetic would break this
             // row.
             s.heroData.kisoStatusList[S::Attack] = 100;
             Artifact(s, 15, 18);
         },
         S::Attack, 117},
        {"artifact 14 switched off",
         [&](SaveSlot& s, HeroWorld& hw) {
             mining(1000)(s, hw);
             Artifact(s, 14, 50);
             // The level stays at 50; the switch alone must bring the result back to 1,000.
             s.KokuinToggleBool[14] = false;
         },
         S::Mining, 1000},
        {"artifact 17 at 5 on Defense 333",
         [](SaveSlot& s, HeroWorld&) {
             // 499 is 333 x 1.5 = 499.5 with the fraction dropped. The odd base tells truncation
             // from rounding, which would give 500.
             s.heroData.kisoStatusList[S::Defense] = 333;
             Artifact(s, 17, 5);
         },
         S::Defense, 499},
        {"the Mining boost on 333",
         [](SaveSlot& s, HeroWorld&) {
             s.heroData.kisoStatusList[S::Mining] = 333;
             s.kakinItemKouka[10] = 1;
         },
         S::Mining, 499},
        {"a boost counts only at exactly 1",
         [](SaveSlot& s, HeroWorld&) {
             // Guards against a test for "above 0": with a count of 2 the value must stay 333, not
             // rise to 499.
             s.heroData.kisoStatusList[S::Mining] = 333;
             s.kakinItemKouka[10] = 2;
         },
         S::Mining, 333},
        {"the Speed boost on MoveSpeed 100",
         [](SaveSlot& s, HeroWorld&) {
             // The Speed boost is a factor of 1.3, smaller than the 1.5 of the Mining boost.
             s.heroData.kisoStatusList[S::MoveSpeed] = 100;
             s.kakinItemKouka[12] = 1;
         },
         S::MoveSpeed, 130},
        {"a digging drill with Mining 1,000 and 500 of its soul",
         [](SaveSlot& s, HeroWorld&) {
             HoldDrill(s, 0, {0, 1000, 0, 0, 0, 0, 0, 0});
             // The soul of a drill is the material numbered 120 + row: 120 for row 0 here, 123 for
             // row 3 and 190 for row 70. Having 500 of it gives the factor 1.1.
             s.GetSozaiData(120).haveAmount = 500;
         },
         S::Mining, 1101},  // 1 allocated + 1,000 x 1.1
        {"row 100 counts materials 220 and 221",
         [](SaveSlot& s, HeroWorld&) {
             HoldDrill(s, 100, {0, 1000, 0, 0, 0, 0, 0, 0});
             // The two stocks are added before the factor is taken: 300 + 200 = 500, the same 1.1
             // as 500 of a single soul. Material 340 is held at 0, so it has no part in the
             // result.
             s.GetSozaiData(220).haveAmount = 300;
             s.GetSozaiData(221).haveAmount = 200;
             s.GetSozaiData(220 + 120).haveAmount = 0;
         },
         S::Mining, 1101},
        {"a fishing drill (Category 2) multiplies Fishing",
         [](SaveSlot& s, HeroWorld&) {
             // The drill carries 1,000 of both Mining and Fishing, so this row and the next can
             // show that its Category decides which of the two is multiplied.
             HoldDrill(s, 70, {0, 1000, 0, 0, 0, 0, 0, 1000});
             s.GetSozaiData(190).haveAmount = 500;
         },
         S::Fishing, 1101},
        {"... and not Mining",
         [](SaveSlot& s, HeroWorld&) {
             HoldDrill(s, 70, {0, 1000, 0, 0, 0, 0, 0, 1000});
             s.GetSozaiData(190).haveAmount = 500;
         },
         S::Mining, 1001},
        {"a Category 5 drill multiplies nothing",
         [](SaveSlot& s, HeroWorld& hw) {
             // Changes the loaded table itself, which a fresh save slot does not undo; the loop
             // below sets the Category back before each row.
             hw.rm->drillTable->masters[3].Category = 5;
             HoldDrill(s, 3, {0, 1000, 1000, 0, 0, 0, 0, 1000});
             s.GetSozaiData(123).haveAmount = 500;
         },
         S::Mining, 1001},
        {"an id no drill carries is an empty hand",
         [](SaveSlot& s, HeroWorld&) {
             HoldDrill(s, 0, {0, 1000, 0, 0, 0, 0, 0, 0});
             // The drill is still owned, but the lookup goes by id and finds none, leaving the
             // allocated 1.
             s.heroData.activeDrillUniqueIdList = {12345, 0, 0};
         },
         S::Mining, 1},
        {"an equipped drill not in hand adds nothing",
         [](SaveSlot& s, HeroWorld&) {
             HoldDrill(s, 0, {0, 1000, 0, 0, 0, 0, 0, 0});
             // Has to follow HoldDrill, which sets the index to 0. Slot 1 holds id 0, so the hand
             // is empty although the drill sits in slot 0.
             s.heroData.setDrillIndex = 1;
         },
         S::Mining, 1},
        {"Defense -3 shows as 0",
         [](SaveSlot& s, HeroWorld&) { s.heroData.kisoStatusList[S::Defense] = -3; }, S::Defense, 0},
        {"sums saturate",
         [](SaveSlot& s, HeroWorld&) {
             // A plain int sum of the largest value and 1,000 would overflow, which is undefined
             // behaviour; the result must stop at the maximum.
             s.heroData.kisoStatusList[S::Mining] = std::numeric_limits<int>::max();
             Artifact(s, 1, 1000);
         },
         S::Mining, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slot and Category are reset before the setup, so rows do not depend on their order and a
        // new row can go anywhere.
        w.slot() = SaveSlot{};
        w.rm->drillTable->masters[3].Category = 0;
        c.setup(w.slot(), w);
        w.status().CalculateCurrentStatus();
        EXPECT_EQ(w.status().currentStatus[static_cast<size_t>(c.index)], c.expected);
    }
}

TEST(HeroStatus, DrillInHandMultiplierAndItsPicture) {
    HeroWorld w;
    w.slot() = SaveSlot{};
    HoldDrill(w.slot(), 0, {0, 1000, 0, 0, 0, 0, 0, 0});
    w.slot().GetSozaiData(120).haveAmount = 500;
    w.status().CalculateCurrentStatus();
    EXPECT_FLOAT_EQ(w.status().GetGemAddRate(), 1.1f);
    EXPECT_EQ(w.status().currentStatus[S::Mining], 1101);  // 1 allocated + 1,100 of the drill
    ASSERT_NE(w.status().GetCurrentDrill(), nullptr);
    EXPECT_EQ(w.status().GetCurrentDrill()->uniqueId, 77);
    ASSERT_NE(w.status().drillImage.Get(), nullptr);
    ASSERT_NE(w.status().drillImage->sprite, nullptr);
    EXPECT_EQ(w.status().drillImage->sprite->path().find("drill_0") != std::string::npos, true);
    // The drill in hand is found by its id in the owned list, which may grow.
    for (int i = 0; i < 50; ++i) {
        DrillSaveData other;
        other.uniqueId = 1000 + i;
        // Inserting at the front moves the drill from position 0 to 50 with no computation in
        // between. A remembered position or address would now lead to the wrong drill.
        w.slot().drillSaveList.insert(w.slot().drillSaveList.begin(), other);
    }
    ASSERT_NE(w.status().GetCurrentDrill(), nullptr);
    EXPECT_EQ(w.status().GetCurrentDrill()->uniqueId, 77);
    // No drill: no multiplier, no picture.
    w.slot().heroData.activeDrillUniqueIdList = {0, 0, 0};
    // The emptied hand takes effect on the picture and the multiplier through this computation.
    // The attack count of an empty hand is 1, not 0.
    w.status().CalculateCurrentStatus();
    EXPECT_EQ(w.status().GetCurrentDrill(), nullptr);
    EXPECT_FLOAT_EQ(w.status().GetGemAddRate(), 1.0f);
    EXPECT_EQ(w.status().drillImage->sprite, nullptr);
    EXPECT_EQ(w.status().GetNowDrillAtkCount(), 1);
}

TEST(HeroStatus, MaximumHitPointsAndTheSpeedsHandedOn) {
    HeroWorld w;
    w.slot() = SaveSlot{};
    w.slot().heroData.kisoStatusList[S::Health] = 10;
    // Health 10 alone gives 185 + 15 x 10 = 335; artifact 4 at level 3 accounts for the other 60
    // of the expected 395.
    Artifact(w.slot(), 4, 3);
    w.slot().heroData.kisoStatusList[S::MoveSpeed] = 100;
    w.slot().heroData.kisoStatusList[S::AttackSpeed] = 250;
    // Starts far above the maximum, so the computation has to cut it down.
    w.status().nowHp = 100000;
    w.status().CalculateCurrentStatus();
    EXPECT_EQ(w.status().maxHp, 395);
    EXPECT_EQ(w.status().nowHp, 395);  // cut to the maximum
    // The computation also passes the speeds to the movement and attack managers: MoveSpeed 100
    // arrives as 7.5, AttackSpeed 250 unchanged.
    EXPECT_FLOAT_EQ(w.move().GetHeroMoveSpeed(), 7.5f);
    EXPECT_FLOAT_EQ(w.atk().atkSpeed, 250.0f);
    // A huge Health saturates instead of overflowing.
    w.slot().heroData.kisoStatusList[S::Health] = std::numeric_limits<int>::max();
    w.status().CalculateCurrentStatus();
    EXPECT_EQ(w.status().maxHp, std::numeric_limits<int>::max());
    // The rates start over with every computation.
    w.status().expRate = 3.0f;
    w.status().duraRate = 0.5f;
    w.status().heelAmount = 10;
    w.status().CalculateCurrentStatus();
    EXPECT_FLOAT_EQ(w.status().expRate, 1.0f);
    EXPECT_FLOAT_EQ(w.status().duraRate, 0.0f);
    EXPECT_EQ(w.status().heelAmount, 0);
}

TEST(HeroStatus, SpiritsAndShurikensAreHiddenByEachComputation) {
    HeroWorld w;
    w.h->SetReise(3);
    // Levels count from 1 and the list from 0: level 3 shows element 2, and level 0 shows none.
    for (size_t i = 0; i < w.h->seireList.size(); ++i) EXPECT_EQ(w.h->seireList[i]->activeSelf(), i == 2) << i;
    w.h->SetSyuriken(1);
    EXPECT_TRUE(w.h->syurikenList[0]->activeSelf());
    w.h->SetReise(0);
    for (auto& s : w.h->seireList) EXPECT_FALSE(s->activeSelf());
    w.h->SetReise(3);
    w.h->SetReise(9);  // beyond the list: none
    for (auto& s : w.h->seireList) EXPECT_FALSE(s->activeSelf());
    w.h->SetReise(2);
    // The fresh hero has nothing that grants a spirit, so the one shown by hand must disappear and
    // stay hidden.
    w.status().CalculateCurrentStatus();
    for (auto& s : w.h->seireList) EXPECT_FALSE(s->activeSelf());
    for (auto& s : w.h->syurikenList) EXPECT_FALSE(s->activeSelf());
    // The loops above would pass on empty lists without checking anything; the sizes rule that
    // out.
    ASSERT_EQ(w.h->seireList.size(), 5u);
    ASSERT_EQ(w.h->syurikenList.size(), 3u);
}

// What is left is damage x (1 - defense / (defense + band)), truncated toward zero, and the band
// grows with the damage. 9,999 against 30 uses band 30 and leaves 4,999.5, so 4999; one point more
// uses band 100 and leaves 10,000 x 100 / 130, so 7692. A negative defense counts as 0, and the
// largest one must not overflow when the band is added.
TEST(HeroDamage, DefenceBands) {
    struct Case {
        int damage;
        int defense;
        int k;
        int left;
    };
    const Case cases[] = {
        {9999, 30, 30, 4999},
        {10000, 30, 100, 7692},
        {100, 30, 30, 50},
        {1999999, 30, 10000, -1},
        {2000000, 30, 20000, -1},
        {500, 0, 30, 500},
        {-5, 30, 30, -2},
        {100, -7, 30, 100},
        {1000, std::numeric_limits<int>::max(), 30, 0},
        // (1 - 3 / 33) x 33 in single precision is 29.9999981: 29, where 33 x 30 / 33 or
        // 33 - 33 x 3 / 33 give 30.
        {33, 3, 30, 29},
        {121, 3, 30, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " against " + std::to_string(c.defense));
        EXPECT_EQ(S::DefenseBand(c.damage), c.k);
        // -1 marks rows that check the band alone, so a row cannot expect -1 as its remaining
        // damage.
        if (c.left != -1) {
            EXPECT_EQ(S::DamageAfterDefense(c.damage, c.defense), c.left);
        }
    }
}

TEST(HeroDamage, HitsTakeTheRandomShareAndShowTheirNumber) {
    HeroWorld w;
    std::vector<int> shown;
    // Stands in for the number display and records what the player would see, to be compared with
    // the hit points really lost.
    HeroSeams::showHeroDamageText = [&shown](int n, engine::Vector3) { shown.push_back(n); };
    w.slot() = SaveSlot{};
    w.slot().heroData.kisoStatusList[S::Defense] = 30;
    // Gives a maximum of 185 + 15 x 1,000 = 15,185, so no hit in the two loops comes near killing
    // the hero or being cut off at 0.
    w.slot().heroData.kisoStatusList[S::Health] = 1000;
    w.status().CalculateCurrentStatus();
    w.status().SetHpInit();
    // Both start outside the possible results, so the first hit replaces them. Defense 30 halves
    // 100 to 50, and the random factor from 0.8 to 1.2 spreads that over 40 to 60.
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = w.status().nowHp;
        w.status().AddDamage(100);
        const int lost = before - w.status().nowHp;
        lowest = std::min(lowest, lost);
        highest = std::max(highest, lost);
        ASSERT_EQ(shown.back(), lost);
        w.status().SetHpInit();
    }
    EXPECT_GE(lowest, 40);
    EXPECT_LE(highest, 60);
    // The bounds above would also hold for a constant 50; these two show that the factor really
    // varies.
    EXPECT_LT(lowest, 45);
    EXPECT_GT(highest, 55);
    // Defense 0: the full damage times the factor.
    w.slot().heroData.kisoStatusList[S::Defense] = 0;
    w.status().CalculateCurrentStatus();
    for (int i = 0; i < 50; ++i) {
        w.status().SetHpInit();
        w.status().AddDamage(1000);
        const int lost = w.status().maxHp - w.status().nowHp;
        EXPECT_GE(lost, 800);
        EXPECT_LE(lost, 1200);
    }
    // Below 1 after the defence, or an invincible hero: the number 0, nothing else.
    w.status().SetHpInit();
    w.slot().heroData.kisoStatusList[S::Defense] = 1000000;
    // A changed allocation reaches AddDamage through currentStatus, so each change of Defense here
    // needs a new computation.
    w.status().CalculateCurrentStatus();
    shown.clear();
    w.status().AddDamage(1);
    w.slot().heroData.kisoStatusList[S::Defense] = 0;
    w.status().CalculateCurrentStatus();
    // Defense is back at 0, so the second 0 can come from nothing but the invincibility.
    w.h->isMuteki = true;
    w.status().AddDamage(500);
    w.h->isMuteki = false;
    EXPECT_EQ(shown, (std::vector<int>{0, 0}));
    EXPECT_EQ(w.status().nowHp, w.status().maxHp);
    // The header text counts down to the new value over 0.15 s.
    w.status().SetHpInit();
    w.status().AddDamage(100);
    // 0.3 s is twice the length of the countdown, so the text has settled on the final value.
    w.game.Advance(0.3);
    EXPECT_EQ(w.status().hpText(), FormatN0(w.status().nowHp) + "/" + FormatN0(w.status().maxHp));
}

TEST(HeroDamage, DeathOpensThePanelOnceAndARaceStopsOnce) {
    HeroWorld w;
    int panels = 0, stops = 0;
    bool panelShowing = false;
    // The two seams work as a pair: opening sets the flag the hero asks about, and that answer
    // keeps a second blow from opening the panel again.
    HeroSeams::openDeathPanel = [&] {
        ++panels;
        panelShowing = true;
    };
    HeroSeams::deathPanelShowing = [&] { return panelShowing; };
    HeroSeams::raceStop = [&] { ++stops; };
    w.slot() = SaveSlot{};
    w.status().CalculateCurrentStatus();
    w.status().SetHpInit();
    // Gives the attack manager a target to lose: dying must empty its list.
    w.atk().AddTarget({3, 3});
    w.status().AddDamage(100000);
    EXPECT_EQ(w.status().nowHp, 0);
    EXPECT_TRUE(w.status().isDead());
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
    w.status().AddDamage(100000);  // while the panel shows
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(w.status().nowHp, 0);

    // On a race course: the race stops once per race, the panel never opens.
    panelShowing = false;
    // Map number 150 is what makes this a race course.
    w.IdleMap(20, 20)->mapNumber = 150;
    w.status().SetHpInit();
    w.status().AddDamage(100000);
    w.status().AddDamage(100000);
    w.status().AddDamage(100000);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(panels, 1);
    // The race's end fills the hit points: the next race stops again.
    w.status().SetHpInit();
    w.status().AddDamage(100000);
    EXPECT_EQ(stops, 2);
    // So does a new scene (another course entered).
    w.status().SetCurrentHP(1);
    engine::World::Get().RegisterScene("NextCourse", 60, [] {});
    // The hero outlives the load, as its status is read right after, so raceStopped has to be
    // cleared by the load and not by building a new hero.
    engine::World::Get().LoadSceneImmediate("NextCourse");
    EXPECT_FALSE(w.status().raceStopped());
}

TEST(HeroHitPoints, SavedValuesTheFractionAndHealing) {
    HeroWorld w;
    struct Case {
        int saved;
        int expected;  // with a maximum of 200
    };
    // A saved value of 0 or less means a full bar, and one above the maximum is cut to it; those
    // in between are kept.
    const Case cases[] = {{37, 37}, {0, 200}, {-5, 200}, {500, 200}, {199, 199}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        w.slot() = SaveSlot{};
        w.slot().heroData.kisoStatusList[S::Health] = 1;  // 185 + 15
        w.slot().heroData.currentHp = c.saved;
        // Clears what the previous row left, so the result comes from StatusInit and the saved
        // value.
        w.status().nowHp = 0;
        w.status().StatusInit();
        EXPECT_EQ(w.status().maxHp, 200);
        EXPECT_EQ(w.status().nowHp, c.expected);
    }
    // The save takes the hit points along.
    w.status().nowHp = 37;
    ASSERT_TRUE(SaveModel::Instance()->SaveCall());
    EXPECT_EQ(w.slot().heroData.currentHp, 37);

    // A fraction of nothing is 0 (an effect may set hit points before the first maximum).
    w.status().maxHp = 0;
    w.status().SetCurrentHP(5);
    EXPECT_FLOAT_EQ(w.status().HpFraction(), 0.0f);
    w.status().CalculateCurrentStatus();
    w.status().SetCurrentHP(50);
    EXPECT_FLOAT_EQ(w.status().HpFraction(), 0.25f);
    EXPECT_FLOAT_EQ(w.status().hpSlider->value(), 0.25f);
    EXPECT_EQ(w.status().hpText(), "50/200");
    w.status().AddHp(500);
    EXPECT_EQ(w.status().nowHp, 200);
    EXPECT_TRUE(w.status().isHpMAX());

    // The periodic heal: every 3 s, amount plus rate x maximum, not while a panel is open.
    w.status().SetCurrentHP(10);
    w.status().SetHeelAmount(5);
    w.status().SetHeelRate(0.1f);
    // Stops just short of the 3 s; the next 0.2 s crosses them and heals 5 + 0.1 x 200 = 25, from
    // 10 to 35.
    w.game.Advance(2.9);
    EXPECT_EQ(w.status().nowHp, 10);
    w.game.Advance(0.2);
    EXPECT_EQ(w.status().nowHp, 35);
    // Called directly, the heal applies the same 25 without waiting for the timer.
    w.status().AutoHeel();
    EXPECT_EQ(w.status().nowHp, 60);
}

TEST(HeroDrillWear, WearProtectionAndBreaking) {
    HeroWorld w;
    auto* drops = engine::GameObject::Create("DropSozaiManager")->AddComponent<DropSozaiManager>();
    engine::Prefabs::Register("HeroTestDrop", [](engine::GameObject* p) { return engine::GameObject::Create("Drop", p); });
    // A breaking drill leaves its material through this manager, so it needs a prefab it can
    // create.
    drops->dropSozaiPrefab = "HeroTestDrop";
    std::vector<std::array<int, 3>> made;
    DropSozaiManager::sozaiInit = [&made](engine::GameObject*, int k, int n, int a) { made.push_back({k, n, a}); };
    w.slot() = SaveSlot{};
    DrillSaveData& d = HoldDrill(w.slot(), 0, {0, 10, 0, 0, 0, 0, 0, 0});
    d.nowDurability = 50.0f;
    w.status().CalculateCurrentStatus();
    // Has to come after the computation, which sets the rate back to 0. One use costs 1 x (1 -
    // duraRate), here about 0.01.
    w.status().duraRate = 0.99f;
    w.status().UseDrill(nullptr);
    // 1 - 0.99 in single precision is 0.00999999046.
    EXPECT_EQ(w.slot().GetDrillData(77)->nowDurability, 49.9900017f);

    // A protected drill at 0 keeps durability 1 and is unequipped.
    w.status().duraRate = 0.0f;
    // With no wear waived, one use takes the full 1 and brings the durability to exactly 0, the
    // point where isNoneDestroy decides between keeping and deleting.
    w.slot().GetDrillData(77)->nowDurability = 1.0f;
    w.slot().GetDrillData(77)->isNoneDestroy = true;
    w.status().UseDrill(nullptr);
    ASSERT_NE(w.slot().GetDrillData(77), nullptr);
    EXPECT_FLOAT_EQ(w.slot().GetDrillData(77)->nowDurability, 1.0f);
    EXPECT_EQ(w.slot().heroData.activeDrillUniqueIdList[0], 0);
    EXPECT_EQ(w.status().GetCurrentDrill(), nullptr);
    EXPECT_EQ(w.slot().totalFinishDrillAmount, 0);

    // An unprotected one is deleted, leaves one material 53 and counts as finished.
    w.slot().heroData.activeDrillUniqueIdList = {77, 0, 0};
    w.slot().GetDrillData(77)->isNoneDestroy = false;
    w.status().CalculateCurrentStatus();
    w.status().UseDrill(nullptr);
    EXPECT_EQ(w.slot().GetDrillData(77), nullptr);
    EXPECT_EQ(w.slot().heroData.activeDrillUniqueIdList[0], 0);
    EXPECT_EQ(w.slot().totalFinishDrillAmount, 1);
    EXPECT_EQ(w.status().GetCurrentDrill(), nullptr);
    EXPECT_EQ(w.status().GetNowDrillAtkCount(), 1);
    EXPECT_EQ(made, (std::vector<std::array<int, 3>>{{0, 53, 1}}));
    // Without a drill nothing wears.
    w.status().UseDrill(nullptr);
    EXPECT_EQ(w.slot().totalFinishDrillAmount, 1);
    // These hooks are static and outlive the test, while sozaiInit holds a reference to the local
    // list; left set, a later test would write into a destroyed vector.
    DropSozaiManager::sozaiInit = nullptr;
    DropSozaiManager::landDrop = nullptr;
}

TEST(HeroStatus, EnchantsOfTheDrillsAndAccessoriesOfThePreset) {
    HeroWorld w;
    w.rm->enchantTable = std::make_unique<EnchantTable>();
    w.rm->enchantTable->LoadPlainText(fieldtest::Table("enchant"), "enchant");
    w.slot() = SaveSlot{};
    // In hand: Health 100 with Health Up I (+10), a spirit of level 2 and vision 5, light 4.
    DrillSaveData& d = HoldDrill(w.slot(), 0, {100, 0, 0, 0, 0, 0, 0, 0});
    // Written before the second drill is added, because the reference may not survive that
    // push_back. -1 marks a free enchant place.
    d.enchantNumList = {0, 97, 129, -1, -1};
    // Another equipped drill, computed first: its spirit level is replaced by the one in hand.
    DrillSaveData other;
    other.uniqueId = 88;
    other.drillTableNumber = 1;
    other.enchantNumList = {100, -1, -1, -1, -1};
    w.slot().drillSaveList.push_back(other);
    // Both drills are equipped and the one in slot 0 is in hand. Enchants of the other count too,
    // so the spirit shown depends on the order of computation: level 2, element 1, must win.
    w.slot().heroData.activeDrillUniqueIdList = {77, 88, 0};
    w.status().CalculateCurrentStatus();
    // The enchant raises the drill's own 100 to 110, and the allocated 1 is added to that. The
    // maximum follows from 111 as 185 + 1,665 = 1,850.
    EXPECT_EQ(w.status().currentStatus[S::Health], 1 + 110);
    EXPECT_EQ(w.status().maxHp, 185 + 15 * 111);
    for (size_t i = 0; i < w.h->seireList.size(); ++i) EXPECT_EQ(w.h->seireList[i]->activeSelf(), i == 1) << i;
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 17.0f);
    EXPECT_EQ(FieldHooks::Get().drillLightAmount(), 4);

    // Accessories: 8 at level 5 adds 5 to all eight, 19 at 150 waives 0.75 of the wear,
    // 9 at 10 raises the experience factor.
    w.slot().GetAccessoryData(8).plusAmount = 5;
    w.slot().GetAccessoryData(19).plusAmount = 150;
    w.slot().GetAccessoryData(9).plusAmount = 10;
    // Owning an accessory is not enough; the preset names those worn. The -1 in second place is a
    // gap and not the end, since 19 and 9 behind it must still count.
    w.slot().GetAccePresetData().acceIndexList = {8, -1, 19, 9, -1, -1, -1, -1, -1, -1};
    w.status().CalculateCurrentStatus();
    // The 5 is added flat, beside the drill's 110, and is not raised by the enchant.
    EXPECT_EQ(w.status().currentStatus[S::Health], 1 + 110 + 5);
    EXPECT_EQ(w.status().currentStatus[S::Luck], 1 + 5);
    EXPECT_FLOAT_EQ(w.status().duraRate, 0.75f);
    EXPECT_FLOAT_EQ(w.status().expRate, 1.1f);
    // The next computation without them starts the rates over.
    w.slot().GetAccePresetData().acceIndexList.fill(-1);
    w.status().CalculateCurrentStatus();
    EXPECT_FLOAT_EQ(w.status().duraRate, 0.0f);
    EXPECT_FLOAT_EQ(w.status().expRate, 1.0f);
    // The one that sets the hit points, before the maximum is known.
    w.status().maxHp = 0;
    w.slot().GetAccessoryData(27).plusAmount = 1;
    w.slot().GetAccePresetData().acceIndexList = {27, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    w.status().CalculateCurrentStatus();
    EXPECT_EQ(w.status().nowHp, 1);
    EXPECT_GT(w.status().maxHp, 1);
}
