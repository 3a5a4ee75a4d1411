// The 140 enchant effects applied through the factory, and the random enchant draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/EnchantFactory.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace game;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Everything an effect may change, in one array: the eight values, then the durability cap
// and the extras.
enum Field {
    // The first eight enumerators double as indexes into calcStatusList, so their order must match
    // that list: the tables below cast a loop counter from 0 to 7 straight to Field.
    H,
    MI,
    AT,
    AS,
    MS,
    DF,
    LU,
    FI,  // calcStatusList
    DUR,
    NONE_DESTROY,
    LIGHT,
    SEIRE,
    SYURIKEN,
    EXP,
    GOLD,
    VISION,
    HORI8,
    HORI44,
    // A new field goes before this line and needs its own line in Take; without that its entry
    // stays 0 and a change to it goes unseen.
    FIELD_COUNT
};
using Snapshot = std::array<int, FIELD_COUNT>;

// Flags become 0 or 1 so that one array comparison covers everything. The base values, the current
// durability and the enchant list are left out, which is why the hundred table checks those three
// separately.
Snapshot Take(const DrillSaveData& d) {
    Snapshot s{};
    for (int i = 0; i < 8; ++i) s[static_cast<size_t>(i)] = d.calcStatusList[static_cast<size_t>(i)];
    s[DUR] = d.maxDurability;
    s[NONE_DESTROY] = d.isNoneDestroy;
    s[LIGHT] = d.lightAmount;
    s[SEIRE] = d.seireLevel;
    s[SYURIKEN] = d.syurikenLevel;
    s[EXP] = d.expAmount;
    s[GOLD] = d.goldAmount;
    s[VISION] = d.addVision;
    s[HORI8] = d.isAddHori8;
    s[HORI44] = d.isAddHori44;
    return s;
}

// A drill whose values are all 100 and durability cap 1000, extras cleared.
DrillSaveData Hundreds() {
    // With 100 as the start, an add of 20 reads as 120 and a factor of 1.25 as 125. A stray write
    // to the 7s, to 3.5 (exact in a float) or to the partly filled enchant list would show up.
    DrillSaveData d;
    d.calcStatusList.fill(100);
    d.drillKisoStatusList.fill(7);
    d.maxDurability = 1000;
    d.nowDurability = 3.5f;
    d.enchantNumList = {1, 2, 3, -1, -1};
    return d;
}

// The effect seams are static, so a slot or random source set by one test would still be there for
// the next. Resetting on both sides keeps the tests independent of their order.
class EnchantEffectTest : public ::testing::Test {
protected:
    void SetUp() override { EffectSeams::ResetForTests(); }
    void TearDown() override { EffectSeams::ResetForTests(); }
};

// Each row: an effect applied alone to Hundreds(), and the fields it changes with their new
// values; every other field must stay as it was.
TEST_F(EnchantEffectTest, EveryEffectOnAHundredTable) {
    struct Case {
        int effect;
        std::vector<std::pair<Field, int>> changes;
    };
    std::vector<Case> cases;
    const int adds[5] = {10, 20, 40, 80, 80};
    const int timesHundred[5] = {108, 115, 125, 140, 180};  // 1.08f .. 1.8f x 100, single precision
    // Status s and grade g give the effect number: 5 * s + g adds, 45 + 5 * s + g multiplies. For
    // Attack (s = 2) at g = 3, effect 13 adds 80 to give 180 and effect 58 multiplies by 1.4 to
    // give 140.
    for (int s = 0; s < 8; ++s) {
        for (int g = 0; g < 5; ++g) {
            cases.push_back({5 * s + g, {{static_cast<Field>(s), 100 + adds[g]}}});
            const int product = (s == MI && g == 4) ? 148 : timesHundred[g];  // effect 54: 1.48
            cases.push_back({45 + 5 * s + g, {{static_cast<Field>(s), product}}});
        }
    }
    // The durability cap starts at 1000, not 100, and has families of its own: 40 to 44 add, 85 to
    // 89 multiply. Number 90 stands alone between the factors and the light levels, so LIGHT
    // begins at 91.
    const int durAdds[5] = {200, 400, 700, 1000, 2000};
    const int durTimes[5] = {1080, 1150, 1250, 1400, 1800};
    for (int g = 0; g < 5; ++g) {
        cases.push_back({40 + g, {{DUR, 1000 + durAdds[g]}}});
        cases.push_back({85 + g, {{DUR, durTimes[g]}}});
        cases.push_back({91 + g, {{LIGHT, g + 1}}});
        cases.push_back({96 + g, {{SEIRE, g + 1}}});
        cases.push_back({121 + g, {{VISION, g + 2}}});
    }
    const int exps[5] = {2, 5, 10, 20, 100};
    const int golds[5] = {3, 6, 12, 30, 100};
    const int allAdds[5] = {30, 100, 150, 200, 300};
    for (int g = 0; g < 5; ++g) {
        cases.push_back({101 + g, {{EXP, exps[g]}}});
        cases.push_back({106 + g, {{GOLD, golds[g]}}});
        std::vector<std::pair<Field, int>> all;
        for (int s = 0; s < 8; ++s) all.emplace_back(static_cast<Field>(s), 100 + allAdds[g]);
        cases.push_back({116 + g, all});
    }
    for (int g = 0; g < 3; ++g) cases.push_back({126 + g, {{SYURIKEN, g + 1}}});
    cases.push_back({90, {{NONE_DESTROY, 1}}});
    cases.push_back({111, {}});  // no slot in play: nothing
    cases.push_back({112, {}});
    cases.push_back({113, {}});
    cases.push_back({114, {}});
    cases.push_back({115, {}});
    cases.push_back({129, {{VISION, 5}, {LIGHT, 4}}});
    cases.push_back({130, {{MI, 140}, {AS, 140}}});
    cases.push_back({131, {{AT, 140}, {AS, 140}}});
    cases.push_back({132, {{H, 140}, {DF, 140}}});
    cases.push_back({133, {{LU, 140}, {FI, 140}}});
    // 1000 + 99999 = 100999. In the next row Attack is 100 x 2 and Defense is 100 - 9999 = -9899:
    // a status may go below zero.
    cases.push_back({134, {{DUR, 100999}}});
    cases.push_back({135, {{AT, 200}, {DF, -9899}}});
    {
        std::vector<std::pair<Field, int>> all;
        for (int s = 0; s < 8; ++s) all.emplace_back(static_cast<Field>(s), 130);
        cases.push_back({136, all});
    }
    cases.push_back({137, {{AS, 10099}}});
    cases.push_back({138, {{HORI8, 1}}});
    cases.push_back({139, {{HORI44, 1}}});

    // Holds distinct numbers, so a row listed twice cannot make up for a missing one.
    std::set<int> covered;
    for (const auto& c : cases) {
        DrillSaveData d = Hundreds();
        Snapshot expected = Take(d);
        // The expectation starts as the untouched snapshot and takes over only the listed changes,
        // so the comparison also fails when an effect alters a field that its row does not
        // mention.
        for (auto [f, v] : c.changes) expected[f] = v;
        EnchantFactory::AddEnchant(d, c.effect);
        EXPECT_EQ(Take(d), expected) << "effect " << c.effect;
        // Never touched by an effect.
        EXPECT_EQ(d.drillKisoStatusList, (std::array<int, 8>{7, 7, 7, 7, 7, 7, 7, 7})) << "effect " << c.effect;
        EXPECT_EQ(d.nowDurability, 3.5f) << "effect " << c.effect;
        EXPECT_EQ(d.enchantNumList, (std::array<int, 5>{1, 2, 3, -1, -1})) << "effect " << c.effect;
        covered.insert(c.effect);
    }
    EXPECT_EQ(covered.size(), 140u);  // every effect number has its row above
}

// Cases where single precision, the order of two steps or the saturating store decide.
TEST_F(EnchantEffectTest, ArithmeticRulesTable) {
    // The arrays may be given short: the rest is then 0, so {100} means H = 100 and seven zeros,
    // and those zeros must survive the effect.
    struct Case {
        const char* rule;
        int effect;
        std::array<int, 8> before;
        std::array<int, 8> after;
    };
    // Worked rows: 136 turns -5 into -6.5 and stores -6, because truncation goes toward zero and
    // not down. 120 takes kMax - 299 to one above the top, the smallest possible overflow, and
    // must store kMax.
    const Case cases[] = {
        {"46: 100 x 1.15f = 115 (double precision would give 114)", 46, {100}, {115}},
        {"48: 10 x 1.4f = 14 (double precision would give 13)", 48, {10}, {14}},
        {"46: 110 x 1.15f = 126.5, truncated", 46, {110}, {126}},
        {"136: each value x 1.3, truncated toward zero", 136, {1, 7, 10, 0, -5, 3, 100, 33}, {1, 9, 13, 0, -6, 3, 130, 42}},
        {"135: Attack doubled, Defense - 9999", 135, {0, 0, 45, 0, 0, 20, 0, 0}, {0, 0, 90, 0, 0, -9979, 0, 0}},
        {"135: a doubled large Attack saturates", 135, {0, 0, kMax, 0, 0, 0, 0, 0}, {0, 0, kMax, 0, 0, -9999, 0, 0}},
        {"135: Defense - 9999 near the bottom saturates", 135, {0, 0, 0, 0, 0, kMin + 5, 0, 0}, {0, 0, 0, 0, 0, kMin, 0, 0}},
        {"49: a value near 2^31 x 1.8 saturates", 49, {kMax - 100}, {kMax}},
        {"49: the lowest value x 1.8 saturates", 49, {kMin}, {kMin}},
        {"120: + 300 to all saturates at the top", 120, {kMax, kMax - 299, 0, 0, 0, 0, 0, 0}, {kMax, kMax, 300, 300, 300, 300, 300, 300}},
        {"137: AttackSpeed + 9999 saturates", 137, {0, 0, 0, kMax - 1, 0, 0, 0, 0}, {0, 0, 0, kMax, 0, 0, 0, 0}},
        {"0: an add below zero counts", 0, {-15}, {-5}},
    };
    for (const auto& c : cases) {
        DrillSaveData d;
        d.calcStatusList = c.before;
        EnchantFactory::AddEnchant(d, c.effect);
        EXPECT_EQ(d.calcStatusList, c.after) << c.rule;
    }
    // The durability cap lies outside the status list, so its add and its factor get their own
    // saturation checks. It is put back to kMax - 10 in between, or the second check would already
    // start at the limit.
    DrillSaveData d;
    d.maxDurability = kMax - 10;
    EnchantFactory::AddEnchant(d, 134);  // + 99999
    EXPECT_EQ(d.maxDurability, kMax);
    d.maxDurability = kMax - 10;
    EnchantFactory::AddEnchant(d, 89);  // x 1.8
    EXPECT_EQ(d.maxDurability, kMax);
}

// A set overwrites and does not keep the larger value: 95 gives light 5, then 91 brings it down to
// 1. The result of several sets therefore depends on the order in which they are applied.
TEST_F(EnchantEffectTest, SetsTakeTheLastValueAndNumbersOutsideTheMapChangeNothing) {
    DrillSaveData d;
    EnchantFactory::AddEnchant(d, 95);
    EnchantFactory::AddEnchant(d, 91);
    EXPECT_EQ(d.lightAmount, 1);  // the later set, although smaller
    EnchantFactory::AddEnchant(d, 129);
    EXPECT_EQ(d.addVision, 5);
    EXPECT_EQ(d.lightAmount, 4);
    EnchantFactory::AddEnchant(d, 121);
    EXPECT_EQ(d.addVision, 2);

    DrillSaveData e = Hundreds();
    // -1 and 140 are the nearest numbers on either side of the valid range 0 to 139.
    for (int n : {-1, 140, 999, kMin}) {
        EnchantFactory::AddEnchant(e, n);
        EXPECT_EQ(Take(e), Take(Hundreds())) << n;
    }
}

TEST_F(EnchantEffectTest, TheRuleTableNamesEveryEffect) {
    const auto& map = EnchantFactory::GetEnchantMap();
    ASSERT_EQ(map.size(), 140u);
    int last = -1;
    for (const EnchantRule& r : EnchantEffect::Table()) {
        char name[40];
        std::snprintf(name, sizeof name, "EnchantEffect%03d", r.number);
        EXPECT_STREQ(r.name, name);
        EXPECT_GE(r.number, last);  // ordered, an effect's rows together
        last = r.number;
        // One step per row.
        const int steps = (r.add != 0) + (r.multiply != 0.0f) + (r.set != EnchantRule::NO_SET) + (r.share != 0);
        EXPECT_LE(steps, 1) << r.name;
        // Only a row whose target is Nothing may lack a step. An effect that mixes steps, like 135
        // with a factor on Attack and an add on Defense, therefore needs more than one row.
        if (r.target != EnchantTarget::Nothing) {
            EXPECT_EQ(steps, 1) << r.name;
        }
    }
    for (int n = 0; n < 140; ++n) {
        const EnchantEffect* e = EnchantFactory::GetEffect(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->Number(), n);
        EXPECT_EQ(map.at(n), e);
    }
    EXPECT_STREQ(EnchantFactory::GetEffect(46)->Name(), "EnchantEffect046");
    EXPECT_EQ(EnchantFactory::GetEffect(129)->Rules().size(), 2u);
    EXPECT_EQ(EnchantFactory::GetEffect(140), nullptr);
}

// ---- effects 111 and 112: a share of the other equipped drills ----

class ShareEffectTest : public EnchantEffectTest {
protected:
    // The base SetUp resets the seams, so it has to run before the slot is installed. The equip
    // list names drills by unique id, with 0 for an empty place; setDrillIndex 1 picks its second
    // entry, id 11, as the drill in hand.
    void SetUp() override {
        EnchantEffectTest::SetUp();
        EffectSeams::slot = [this] { return &slot_; };
        DrillSaveData hand, other, third;
        hand.uniqueId = 11;
        other.uniqueId = 22;
        // These values sit around the truncation points: at 110/1000, 9 gives 0.99 and stores 0,
        // 10 gives 1.1 and stores 1, -105 gives -11.55 and stores -11. kMax x 110 does not fit an
        // int, so the product needs a wider type.
        other.calcStatusList = {105, -9999, 0, 9, 10, 1000, -105, kMax};
        third.uniqueId = 33;
        third.calcStatusList = {105, 105, 105, 105, 105, 105, 105, 105};
        slot_.drillSaveList = {hand, other, third};
        slot_.heroData.activeDrillUniqueIdList = {22, 11, 0};
        slot_.heroData.setDrillIndex = 1;
    }
    DrillSaveData& hand() { return slot_.drillSaveList[0]; }
    SaveSlot slot_;
};

// Truncation happens per effect and per source drill: 111 then 112 on 105 gives 11 + 13 = 24,
// where a single share of 240/1000 would give 25. With two source drills, -1099 and 11 add up to
// -1088.
TEST_F(ShareEffectTest, ShareTable) {
    struct Case {
        const char* rule;
        std::array<int, 3> equip;
        // An index into equip, not a drill id.
        int inHand;
        std::vector<int> effects;
        std::array<int, 8> after;
    };
    // The drill in hand starts at 0 everywhere, except the last case.
    const Case cases[] = {
        {"111: 110/1000 of the other drill, truncated toward zero", {22, 11, 0}, 1, {111}, {11, -1099, 0, 0, 1, 110, -11, 236223201}},
        {"112: 130/1000", {22, 11, 0}, 1, {112}, {13, -1299, 0, 1, 1, 130, -13, 279172874}},
        {"111 then 112: each truncated separately", {22, 11, 0}, 1, {111, 112}, {24, -2398, 0, 1, 2, 240, -24, 515396075}},
        {"two other drills, in slot order", {22, 11, 33}, 1, {111}, {22, -1088, 11, 11, 12, 121, 0, 236223212}},
        {"not in hand: nothing", {22, 11, 0}, 0, {111, 112}, {}},
        {"other slots empty: nothing", {0, 11, 0}, 1, {111, 112}, {}},
        {"no drill in hand (-1): nothing", {22, 11, 0}, -1, {111}, {}},
        {"an id that no drill carries is skipped", {44, 11, 33}, 1, {112}, {13, 13, 13, 13, 13, 13, 13, 13}},
        {"the drill itself in two slots is not shared", {11, 11, 0}, 1, {111, 112}, {}},
    };
    for (const auto& c : cases) {
        hand().calcStatusList = {};
        slot_.heroData.activeDrillUniqueIdList = c.equip;
        slot_.heroData.setDrillIndex = c.inHand;
        for (int e : c.effects) EnchantFactory::AddEnchant(hand(), e);
        EXPECT_EQ(hand().calcStatusList, c.after) << c.rule;
    }
}

TEST_F(ShareEffectTest, TheShareSaturatesAndWithoutASlotDoesNothing) {
    // 130/1000 of kMax on top of a value only 5 below it goes far beyond int, so the sum must stop
    // at the limit; the second half does the same at the bottom.
    hand().calcStatusList.fill(kMax - 5);
    slot_.drillSaveList[1].calcStatusList.fill(kMax);
    EnchantFactory::AddEnchant(hand(), 112);
    for (int v : hand().calcStatusList) EXPECT_EQ(v, kMax);
    hand().calcStatusList.fill(kMin + 5);
    slot_.drillSaveList[1].calcStatusList.fill(kMin);
    EnchantFactory::AddEnchant(hand(), 112);
    for (int v : hand().calcStatusList) EXPECT_EQ(v, kMin);

    EffectSeams::slot = [] { return static_cast<SaveSlot*>(nullptr); };
    hand().calcStatusList = {};
    EnchantFactory::AddEnchant(hand(), 111);
    EXPECT_EQ(hand().calcStatusList, (std::array<int, 8>{}));
}

// ---- draws ----

class EnchantDrawTest : public EnchantEffectTest {
protected:
    // The random seam records the bounds of each call and hands out the next queued number, or the
    // lower bound when the queue is empty, so the tests decide what a draw returns and can see
    // what it asked for.
    void SetUp() override {
        EnchantEffectTest::SetUp();
        game_ = std::make_unique<engine::Game>();
        res_ = engine::GameObject::Create("res")->AddComponent<ResourcesMaster>();
        res_->enchantTable = std::make_unique<EnchantTable>();
        EffectSeams::randomRange = [this](int lo, int hi) {
            calls.emplace_back(lo, hi);
            int v = next.empty() ? lo : next.front();
            if (!next.empty()) next.pop_front();
            return v;
        };
    }
    void TearDown() override {
        game_.reset();
        // The random seam captures this fixture, so it must be cleared before the fixture is
        // destroyed.
        EnchantEffectTest::TearDown();
    }
    // A pair's position in the list becomes its row index, which is the number the draws return.
    void Rows(std::initializer_list<std::pair<int, int>> rankRelease) {
        res_->enchantTable->masters.clear();
        for (auto [rank, release] : rankRelease) {
            EnchantData e;
            e.Rank = rank;
            e.Release = release;
            res_->enchantTable->masters.push_back(e);
        }
    }
    // Every row each draw can give: the draw is made once for every position of its pool.
    template <class Draw>
    std::vector<int> AllDrawn(Draw draw, int pool) {
        std::vector<int> out;
        for (int k = 0; k < pool; ++k) {
            // One number is queued, the position k in the pool. The results come back in pool
            // order, so comparing them with the expected rows checks the order as well as the
            // content.
            next = {k};
            out.push_back(draw());
        }
        return out;
    }

    std::unique_ptr<engine::Game> game_;
    ResourcesMaster* res_ = nullptr;
    std::deque<int> next;
    std::vector<std::pair<int, int>> calls;
};

TEST_F(EnchantDrawTest, DrawTable) {
    // Rows 0-9: (rank, release).
    Rows({{0, 1}, {1, 1}, {0, 0}, {2, 1}, {4, 1}, {5, 1}, {3, 0}, {0, 1}, {3, 1}, {4, 0}});
    struct Case {
        const char* rule;
        int rank;  // -1: the rank-2-to-5 draw
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"rank 0: released rows of rank 0 only", 0, {0, 7}},
        {"rank 1: ranks 1", 1, {1}},
        {"rank 4: ranks 1 to 4, never 0 or 5", 4, {1, 3, 4, 8}},
        {"rank 5: ranks 1 to 5", 5, {1, 3, 4, 5, 8}},
        {"ranks 2 to 5", -1, {3, 4, 5, 8}},
    };
    // Rank 4 traced: rows 1, 3, 4 and 8 are released with ranks 1, 2, 4 and 3. Rows 6 and 9 have a
    // fitting rank but are not released, and row 5 has rank 5.
    for (const auto& c : cases) {
        calls.clear();
        auto draw = [&] {
            return c.rank < 0 ? EnchantFactory::GetRandomEnchantUpToRank3() : EnchantFactory::GetRandomEnchantByRank(c.rank);
        };
        EXPECT_EQ(AllDrawn(draw, static_cast<int>(c.rows.size())), c.rows) << c.rule;
        for (auto [lo, hi] : calls) {
            EXPECT_EQ(lo, 0) << c.rule;
            EXPECT_EQ(hi, static_cast<int>(c.rows.size())) << c.rule;  // uniform over the pool
        }
    }
}

TEST_F(EnchantDrawTest, AnEmptyPoolDrawsNothing) {
    // The rank-2-to-5 pool is empty for three different reasons: row 1 has rank 1, row 2 is
    // released but has rank 6, and row 3 has rank 3 but is not released.
    Rows({{0, 0}, {1, 1}, {6, 1}, {3, 0}});
    calls.clear();
    EXPECT_EQ(EnchantFactory::GetRandomEnchantByRank(0), -1);  // the only rank-0 row is not released
    EXPECT_EQ(EnchantFactory::GetRandomEnchantUpToRank3(), -1);
    EXPECT_TRUE(calls.empty());  // no random draw for an empty pool
    // The expected 1 is a row index, not the rank: nothing is queued, so the seam returns position
    // 0, the only row in the pool.
    EXPECT_EQ(EnchantFactory::GetRandomEnchantByRank(1), 1);
    res_->enchantTable.reset();
    EXPECT_EQ(EnchantFactory::GetRandomEnchantByRank(1), -1);
}

TEST_F(EnchantDrawTest, TheEngineSourceStaysInThePool) {
    // Drops the fixture's scripted source so that the default one is used. With three rows and 400
    // even draws, the chance of missing a row is about 3 x (2/3)^400, practically zero.
    EffectSeams::ResetForTests();
    Rows({{0, 1}, {1, 1}, {2, 1}, {2, 0}, {3, 1}, {5, 1}, {0, 1}});
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int row = EnchantFactory::GetRandomEnchantUpToRank3();
        ASSERT_TRUE(row == 2 || row == 4 || row == 5) << row;
        seen.insert(row);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
