// The 30 accessory effects applied through the factory to the hero's status values.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/masterdata/AccessoryFactory.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/HeroStatusValues.h"
#include "core/save/SaveSlot.h"

using namespace game;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// Everything the effects may change.
struct Values {
    // The member order matters: Take and the literal in the last test fill this struct by
    // position, so a new member must be added at the same place in both.
    std::array<int, 8> status;
    float expRate, duraRate, stoneKill, enemyKill, bossKill, lastAtkBomb, fishingGold, bombDamageDec;
    int bombAddRange;
    // The floats are compared exactly, without tolerance, so expected values must be the very
    // results of the float arithmetic.
    bool operator==(const Values&) const = default;
};

Values Take(const HeroStatusValues& v) {
    return {v.currentStatus, v.expRate, v.duraRate, v.stoneKillRate,
            v.enemyKillRate, v.bossKillRate, v.lastAtkBombRate, v.fishingGoldRate,
            v.bombDamageDecRate, v.bombAddRange};
}

// GoogleTest finds this function through the argument's namespace and uses it in failure messages.
// Nine significant digits are enough to tell any two different floats apart, which matters with
// exact comparison.
void PrintTo(const Values& v, std::ostream* os) {
    *os << "status";
    for (int s : v.status) *os << " " << s;
    char rates[256];
    std::snprintf(rates, sizeof rates, "; rates %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g; bomb %d", v.expRate, v.duraRate,
                  v.stoneKill, v.enemyKill, v.bossKill, v.lastAtkBomb, v.fishingGold, v.bombDamageDec, v.bombAddRange);
    *os << rates;
}

class AccessoryEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        EffectSeams::ResetForTests();
        // Accessory levels are read through this seam, so each test controls them by editing
        // slot_.
        EffectSeams::slot = [this] { return &slot_; };
        values_.currentStatus = {10, 20, 30, 40, 50, 60, 70, 80};
        // Records the value instead of storing it. Copies of values_ copy this function too, so a
        // call made on a copy still lands in the fixture's hpSet.
        values_.setCurrentHP = [this](int hp) { hpSet.push_back(hp); };
    }
    // The seam functions capture the fixture and must not outlive it.
    void TearDown() override { EffectSeams::ResetForTests(); }
    // Grows the list when needed, so that a test can set a level for any accessory in any order.
    void Level(int n, int level) {
        auto& list = slot_.accessorySaveDataList;
        if (list.size() <= static_cast<size_t>(n)) list.resize(static_cast<size_t>(n) + 1);
        list[static_cast<size_t>(n)].plusAmount = level;
    }

    SaveSlot slot_;
    HeroStatusValues values_;
    std::vector<int> hpSet;
};

// Each row: one accessory worn alone at level 10, and what it changes from the start
// values (status 10, 20, ..., 80, expRate 1, the other rates 0).
TEST_F(AccessoryEffectTest, EveryEffectAtLevelTenTable) {
    const Values start = Take(values_);
    struct Case {
        int n;
        Values expected;
    };
    std::vector<Case> cases;
    // Accessories 0 to 7 each raise one status value by the level, and 10 to 17 raise the same
    // eight by twice the level: at level 10 that is 10 and 20.
    for (int s = 0; s < 8; ++s) {
        Values v = start;
        v.status[static_cast<size_t>(s)] += 10;
        cases.push_back({s, v});
        v = start;
        v.status[static_cast<size_t>(s)] += 20;
        cases.push_back({10 + s, v});
    }
    // Builds an expected result from the start values plus one change, so every field not named
    // must stay as it was.
    auto with = [&](auto change) {
        Values v = start;
        change(v);
        return v;
    };
    cases.push_back({8, with([](Values& v) { v.status = {20, 30, 40, 50, 60, 70, 80, 90}; })});
    cases.push_back({9, with([](Values& v) { v.expRate = 1.1f; })});
    cases.push_back({18, with([](Values& v) { v.expRate = 1.15f; })});
    cases.push_back({28, with([](Values& v) { v.expRate = 1.3f; })});
    // The odd digits are deliberate: 0.049999997f is the float next to 0.05f, and 0.0100000007f is
    // the one next to 0.01f. Rounding these literals would make the exact comparison fail.
    cases.push_back({19, with([](Values& v) { v.duraRate = 0.049999997f; })});
    cases.push_back({20, with([](Values& v) { v.stoneKill = 0.0100000007f; })});
    cases.push_back({21, with([](Values& v) { v.enemyKill = 0.0100000007f; })});
    cases.push_back({22, with([](Values& v) { v.bossKill = 0.0100000007f; })});
    cases.push_back({23, with([](Values& v) { v.lastAtkBomb = 0.0100000007f; })});
    cases.push_back({24, with([](Values& v) { v.fishingGold = 0.099999994f; })});
    cases.push_back({25, with([](Values& v) { v.bombDamageDec = 0.0899999961f; })});
    cases.push_back({26, with([](Values& v) { v.bombAddRange = 10; })});
    cases.push_back({27, start});  // hit points only
    cases.push_back({29, start});
    // Guards the list itself: an accessory left out here would otherwise go untested without
    // notice.
    ASSERT_EQ(cases.size(), 30u);
    for (const auto& c : cases) {
        // A fresh copy for each case keeps effects from adding up. Levels from earlier cases stay
        // in the slot but do no harm, since only accessory c.n is applied.
        HeroStatusValues v = values_;
        Level(c.n, 10);
        hpSet.clear();
        AccessoryFactory::AddAccessory(c.n, v);
        EXPECT_EQ(Take(v), c.expected) << "accessory " << c.n;
        EXPECT_EQ(hpSet, c.n == 27 ? std::vector<int>{1} : std::vector<int>{}) << "accessory " << c.n;
    }
}

TEST_F(AccessoryEffectTest, RulesTable) {
    struct Worn {
        int n, level;
    };
    struct Case {
        const char* rule;
        std::vector<Worn> worn;
        // A plain function pointer, so the checks below can't capture anything and see only the
        // values passed in.
        void (*check)(const HeroStatusValues&);
    };
    // Accessory 19 adds 0.005 per level: 150 gives 0.75 and 250 would give 1.25, which the cap
    // cuts to 0.99. Worn twice at 150, the sum of 1.5 is cut the same way. For accessory 10 at the
    // largest level, 10 plus twice the level exceeds an int, so Health stops at the maximum
    // instead of wrapping. The last case is 10 + 3 + 4 = 17.
    const Case cases[] = {
        {"8 at level 5: + 5 to all eight", {{8, 5}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.currentStatus, (std::array<int, 8>{15, 25, 35, 45, 55, 65, 75, 85})); }},
        {"10 at level 5: + 10 to Health only", {{10, 5}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.currentStatus, (std::array<int, 8>{20, 20, 30, 40, 50, 60, 70, 80})); }},
        {"19 at level 150: 0.75", {{19, 150}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.duraRate, 0.75f); }},
        {"19 at level 198 (its table maximum): 0.98999995, each attack still wears 0.0100000501", {{19, 198}}, [](const HeroStatusValues& v) {
             // In decimal, 198 times 0.005 is exactly the cap, but the float result falls just
             // below it, so the remainder is slightly more than 0.01.
             EXPECT_EQ(v.duraRate, 0.98999995f);
             EXPECT_EQ(1.0f - v.duraRate, 0.0100000501f);
         }},
        {"19 at level 250: 1.25 capped at 0.99", {{19, 250}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.duraRate, 0.99f); }},
        {"19 twice at 150: capped after each addition", {{19, 150}, {19, 150}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.duraRate, 0.99f); }},
        {"9, 18 and 28 at level 10: expRate 1.55f exactly", {{9, 10}, {18, 10}, {28, 10}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.expRate, 1.55f); }},
        {"26 at level 2: bombAddRange 2 (bombs of size 5)", {{26, 2}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.bombAddRange, 2); }},
        {"10 at the largest level: Health saturates", {{10, kMax}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.currentStatus[0], kMax); }},
        {"8 and 0 add up", {{8, 3}, {0, 4}}, [](const HeroStatusValues& v) { EXPECT_EQ(v.currentStatus[0], 17); }},
    };
    for (const auto& c : cases) {
        HeroStatusValues v = values_;
        // All worn accessories act on the same values in the listed order. The level is written
        // just before each use, so one accessory can appear twice.
        for (auto [n, level] : c.worn) {
            Level(n, level);
            AccessoryFactory::AddAccessory(n, v);
        }
        SCOPED_TRACE(c.rule);
        c.check(v);
    }
}

TEST_F(AccessoryEffectTest, LevelZeroAddsNothingButEffect27StillSetsOneHitPoint) {
    // The slot starts without records and the numbers rise, so each call adds one row and the list
    // ends at 30.
    for (int n = 0; n < 30; ++n) {
        HeroStatusValues v = values_;
        hpSet.clear();
        AccessoryFactory::AddAccessory(n, v);  // no record yet: level 0
        EXPECT_EQ(Take(v), Take(values_)) << n;
        EXPECT_EQ(hpSet, n == 27 ? std::vector<int>{1} : std::vector<int>{}) << n;
    }
    // Reading a level grows the slot's records up to that row, as the save's accessor does.
    EXPECT_EQ(slot_.accessorySaveDataList.size(), 30u);
}

TEST_F(AccessoryEffectTest, NumbersOutsideTheMapAndMissingSeamsChangeNothing) {
    // -1 and 30 are the nearest numbers outside the valid range 0 to 29.
    for (int n : {-1, 30, 1000}) {
        HeroStatusValues v = values_;
        AccessoryFactory::AddAccessory(n, v);
        EXPECT_EQ(Take(v), Take(values_)) << n;
    }
    EXPECT_TRUE(hpSet.empty());
    EXPECT_EQ(AccessoryFactory::GetAccessoryMap().size(), 30u);

    // Without installed values the seam form does nothing; with them it writes there.
    Level(2, 4);
    AccessoryFactory::AddAccessory(2);
    EffectSeams::heroStatus = [this] { return &values_; };
    AccessoryFactory::AddAccessory(2);
    // 30 + 4: only the second call counted, as the first ran before heroStatus was set.
    EXPECT_EQ(values_.currentStatus[2], 34);

    // Without a slot every level is 0.
    EffectSeams::slot = nullptr;
    // Accessory 2 still has level 4 in slot_, but it can't be reached now, so the call adds 0 and
    // the value stays 34.
    AccessoryFactory::AddAccessory(2);
    EXPECT_EQ(values_.currentStatus[2], 34);
    // Its setCurrentHP is empty, and calling an empty std::function throws, so the effect has to
    // check for it first.
    HeroStatusValues noHp;
    AccessoryFactory::AddAccessory(27, noHp);  // no hit-point function: nothing happens
}

TEST_F(AccessoryEffectTest, TheRuleTableNamesEveryEffectAndResetRatesStartsOver) {
    int index = 0;
    // Position, number and name must agree, because the factory finds an effect by number; a row
    // moved within the table fails here.
    for (const AccessoryRule& r : AccessoryEffect::Table()) {
        char name[40];
        std::snprintf(name, sizeof name, "AccessoryEffect%03d", index);
        EXPECT_STREQ(r.name, name);
        EXPECT_EQ(r.number, index);
        EXPECT_EQ(AccessoryFactory::GetEffect(index)->Name(), r.name);
        ++index;
    }
    EXPECT_EQ(index, 30);

    HeroStatusValues v;
    v.expRate = 3.0f;
    // Every rate is moved off its default first, so a rate that ResetRates forgets shows up.
    v.duraRate = v.stoneKillRate = v.enemyKillRate = v.bossKillRate = 0.5f;
    v.lastAtkBombRate = v.fishingGoldRate = v.bombDamageDecRate = 0.5f;
    v.bombAddRange = 4;
    v.currentStatus = {1, 2, 3, 4, 5, 6, 7, 8};
    v.ResetRates();
    // expRate goes back to 1 because it is a multiplier, the other rates go to 0, and the status
    // values are left alone.
    EXPECT_EQ(Take(v), (Values{{1, 2, 3, 4, 5, 6, 7, 8}, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
