// What a destroyed stone hands out: luck bonus, drop codes, big stones and bosses,
// pets and experience.
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/masterdata/StoneData.h"
#include "effects/EffectsWorld.h"
#include "field/map/MapTresureSelector.h"
#include "field/stones/StoneRewards.h"
#include "tests/support/SeededDraws.h"

using namespace game;
using effectstest::EffectsWorld;

namespace {

// The default dropRate makes the first drop come on every roll: LuckBonus below counts a rate of
// exactly 1.0, which one missed drop would spoil. A secondDrop of -1 stands for none.
StoneData Row(int category, int drop, int dropRate = 1000000, int secondDrop = -1, int exp = 0) {
    StoneData r;
    r.Category = category;
    r.Drop = drop;
    r.DropRate = dropRate;
    r.SecondDrop = secondDrop;
    r.Exp = exp;
    return r;
}

// Every other input keeps its default, so whatever bonus a roll shows comes from luck alone.
StoneRewardInputs Luck(int luck) {
    StoneRewardInputs in;
    in.luck = luck;
    return in;
}

// Two materials make a treasure pick random, while the single item makes it predictable; kNone
// serves as the empty accessory list.
const std::vector<int> kSozai{40, 41};
const std::vector<int> kItems{3};
const std::vector<int> kNone;
const MapTresureSelector kTresure{kSozai, kItems, kNone};

// How often, over many rolls, the amount of the first drop exceeds `base`, and by how much.
std::pair<double, int> Raised(const StoneData& row, int n, const StoneRewardInputs& in, int base) {
    // `by` keeps the last raise seen, so it stands for the bonus as long as all raises in a run
    // are equal.
    int raised = 0, by = 0;
    constexpr int kRolls = 20000;
    for (int i = 0; i < kRolls; ++i) {
        auto d = StoneRewards::RollDrops(row, n, in, kTresure);
        // A roll without drops still counts in the divisor, as one that was not raised.
        if (!d.empty() && d[0].amount > base) {
            ++raised;
            by = d[0].amount - base;
        }
    }
    return {static_cast<double>(raised) / kRolls, by};
}

TEST(StoneRewards, LuckBonus) {
    EffectsWorld e;  // tables for the row checks
    StoneRewardInputs boost;
    boost.dropItemKouka = 1;
    StoneRewardInputs boostOff = boost;
    boostOff.dropItemKouka = 2;  // only exactly 1 counts
    // Luck counts in fiftieths: 1000 / 50 = 20 percent. An active drop item gives 30 by itself,
    // with luck at its default.
    EXPECT_FLOAT_EQ(StoneRewards::LuckBonus(Luck(1000)), 20.0f);
    EXPECT_FLOAT_EQ(StoneRewards::LuckBonus(Luck(50000)), 1000.0f);
    EXPECT_FLOAT_EQ(StoneRewards::LuckBonus(boost), 30.0f);
    EXPECT_FLOAT_EQ(StoneRewards::LuckBonus(boostOff), 0.0f);
    // For the values tried the addition steps 1, 10, 100, and 1e9 still gives 100, so it has
    // stopped growing by 90000.
    EXPECT_EQ(StoneRewards::LuckAddition(20.0f), 1);
    EXPECT_EQ(StoneRewards::LuckAddition(900.0f), 10);
    EXPECT_EQ(StoneRewards::LuckAddition(1000.0f), 10);
    EXPECT_EQ(StoneRewards::LuckAddition(90000.0f), 100);
    EXPECT_EQ(StoneRewards::LuckAddition(1e9f), 100);

    const StoneData block = Row(0, 7);
    auto [rate, by] = Raised(block, 1, Luck(1000), 1);
    // With 20000 rolls the standard deviation at 0.2 is about 0.003, so a margin of 0.015 is about
    // five of them and a chance failure is very rare.
    EXPECT_NEAR(rate, 0.2, 0.015);
    EXPECT_EQ(by, 1);
    // std::tie writes into the two bindings declared above. A bonus of 1000 percent raises every
    // roll, here from 1 to 1 + 10 = 11.
    std::tie(rate, by) = Raised(block, 1, Luck(50000), 1);
    EXPECT_EQ(rate, 1.0);
    EXPECT_EQ(by, 10);
    std::tie(rate, by) = Raised(block, 1, boost, 1);
    EXPECT_NEAR(rate, 0.3, 0.015);
    std::tie(rate, by) = Raised(block, 1, Luck(0), 1);
    EXPECT_EQ(rate, 0.0);
}

struct DropCase {
    const char* what;
    StoneData row;
    int n;
    int luck;
    // In the entries below the first value is 0 for a material and 1 for an item, followed by its
    // number and the amount.
    std::vector<StoneDrop> drops;  // empty: nothing drops
};

TEST(StoneRewards, DropCodes) {
    EffectsWorld e;
    // Blocks and enemies multiply the amount by n x n (2 gives 4, 3 gives 9), a boss gives 1. Code
    // 512 is item 512 - 500 = 12. A treasure code ignores both dropRate and the second drop: 1001
    // with rate 0 still yields its pick, and 1002 with an empty list yields nothing.
    const DropCase cases[] = {
        {"2 x 2 block, material 7", Row(0, 7), 2, 0, {{0, 7, 4}}},
        {"2 x 2 boss", Row(10, 7), 2, 0, {{0, 7, 1}}},
        {"3 x 3 enemy", Row(11, 9), 3, 0, {{0, 9, 9}}},
        {"item 12 whatever the luck", Row(0, 512), 2, 50000, {{1, 12, 1}}},
        {"second drop, no draw", Row(0, 7, 1000000, 20), 1, 0, {{0, 7, 1}, {0, 20, 1}}},
        {"rate 0 still gives the second drop", Row(0, 7, 0, 20), 1, 0, {{0, 20, 1}}},
        {"no code, second drop", Row(0, -1, 1000000, 21), 1, 0, {{0, 21, 1}}},
        {"code 1003", Row(0, 1003), 1, 0, {}},
        {"material naming no row", Row(0, 450), 1, 0, {}},
        {"item naming no row", Row(0, 999), 1, 0, {}},
        {"second drop naming no row", Row(0, 7, 1000000, 5000), 1, 0, {{0, 7, 1}}},
        {"treasure items: one pick", Row(0, 1001, 0, 20), 1, 0, {{1, 3, 1}}},
        {"treasure accessories, empty list: nothing, no second drop", Row(0, 1002, 1000000, 20), 2, 0, {}},
    };
    for (const DropCase& c : cases) EXPECT_EQ(StoneRewards::RollDrops(c.row, c.n, Luck(c.luck), kTresure), c.drops) << c.what;
    // Code 1000 with an amount of 4: three times as many of one treasure material.
    for (int i = 0; i < 20; ++i) {
        // 2 x 2 = 4, times 3 = 12. The loop repeats because the material is picked at random.
        auto d = StoneRewards::RollDrops(Row(0, 1000), 2, Luck(0), kTresure);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].amount, 12);
        EXPECT_TRUE(d[0].number == 40 || d[0].number == 41);
    }
}

TEST(StoneRewards, PetChance) {
    // The threshold is in percent: 1.0 matches the share of 0.01 measured below, and a luck of
    // 1000 doubles it.
    EXPECT_FLOAT_EQ(StoneRewards::PetThreshold(0, 10000), 1.0f);
    EXPECT_FLOAT_EQ(StoneRewards::PetThreshold(1000, 10000), 2.0f);
    StoneData boss = Row(10, -1);
    boss.Pet = 10000;
    int pets = 0;
    for (int i = 0; i < 40000; ++i) pets += StoneRewards::RollPet(boss, Luck(0)) ? 1 : 0;
    EXPECT_NEAR(pets / 40000.0, 0.01, 0.002);
    StoneRewardInputs sure;
    sure.is100Catch = 1;
    // With a pet chance of 0, success can come from the sure capture alone.
    boss.Pet = 0;
    EXPECT_TRUE(StoneRewards::RollPet(boss, sure));
}

// The three chances of a destroyed stone on either side of a seeded draw: the luck bonus
// (a draw in [0, 100] below the bonus b = luck / 50), then the drop (a draw in
// [0, 1,000,000] below the row's rate), and the pet (a draw in [0, 100] below the
// threshold pet / 10,000 x (fishing / 1,000 + 1)).
TEST(StoneRewards, ChancesOnEitherSideOfTheSeededDraw) {
    EffectsWorld e;
    using seeded::Reseed;
    // The luck bonus: whole-number bonuses either side of the first draw.
    uint64_t seed = seeded::SeedWhere([] { return seeded::StraddlesWholeNumbers(engine::Random::Range(0.0f, 100.0f), 0.0f, 100.0f); });
    ASSERT_NE(seed, 0u);
    Reseed(seed);
    const float luckDraw = engine::Random::Range(0.0f, 100.0f);
    const StoneData block = Row(0, 7);
    for (const auto& [bonus, raised] : {std::pair{std::ceil(luckDraw), true}, std::pair{std::floor(luckDraw), false}}) {
        const StoneRewardInputs in = Luck(static_cast<int>(bonus) * 50);
        ASSERT_FLOAT_EQ(StoneRewards::LuckBonus(in), bonus);
        Reseed(seed);
        const auto d = StoneRewards::RollDrops(block, 1, in, kTresure);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].amount, raised ? 1 + StoneRewards::LuckAddition(bonus) : 1) << "bonus " << bonus;
    }
    // The drop: the second draw, against whole-number rates either side of it.
    seed = seeded::SeedWhere([] {
        engine::Random::Range(0.0f, 100.0f);
        return seeded::StraddlesWholeNumbers(engine::Random::Range(0.0f, 1000000.0f), 0.0f, 1000000.0f);
    });
    ASSERT_NE(seed, 0u);
    Reseed(seed);
    engine::Random::Range(0.0f, 100.0f);
    const float dropDraw = engine::Random::Range(0.0f, 1000000.0f);
    for (const auto& [rate, drops] : {std::pair{std::ceil(dropDraw), true}, std::pair{std::floor(dropDraw), false}}) {
        Reseed(seed);
        const auto d = StoneRewards::RollDrops(Row(0, 7, static_cast<int>(rate)), 1, Luck(0), kTresure);
        EXPECT_EQ(d.size(), drops ? 1u : 0u) << "rate " << rate;
        Reseed(seed);
        const auto item = StoneRewards::RollDrops(Row(0, 503, static_cast<int>(rate)), 1, Luck(0), kTresure);
        EXPECT_EQ(item.size(), drops ? 1u : 0u) << "item, rate " << rate;
    }
    // The pet: thresholds of whole numbers (pet in steps of 10,000) either side of the draw,
    // and the fishing power's share of them.
    seed = seeded::SeedWhere([] { return seeded::StraddlesWholeNumbers(engine::Random::Range(0.0f, 100.0f), 0.0f, 100.0f); });
    Reseed(seed);
    const float petDraw = engine::Random::Range(0.0f, 100.0f);
    StoneData boss = Row(10, -1);
    for (const auto& [threshold, caught] : {std::pair{std::ceil(petDraw), true}, std::pair{std::floor(petDraw), false}}) {
        boss.Pet = static_cast<int>(threshold) * 10000;
        ASSERT_FLOAT_EQ(StoneRewards::PetThreshold(0, boss.Pet), threshold);
        Reseed(seed);
        EXPECT_EQ(StoneRewards::RollPet(boss, Luck(0)), caught) << "threshold " << threshold;
        // Fishing 1,000 doubles the threshold: half the pet value gives the same answer.
        boss.Pet /= 2;
        StoneRewardInputs fisher;
        fisher.fishing = 1000;
        Reseed(seed);
        EXPECT_EQ(StoneRewards::RollPet(boss, fisher), caught) << "fishing, threshold " << threshold;
    }
}

TEST(StoneRewards, ASureCaptureYieldsThePetAndIsUsedUp) {
    EffectsWorld e;
    SaveSlot& s = e.slot();
    // Two charges, one for each DropItem call below: 2, then 1, then 0.
    s.is100Catch = 2;
    StoneData boss = Row(10, -1);
    StoneRewards::DropItem(boss, 130, 2, {5, 6, 0});
    EXPECT_EQ(s.is100Catch, 1);
    EXPECT_EQ(s.GetStoneData(130).getAmount, 1);
    EXPECT_TRUE(s.GetStoneData(130).isKouka);
    ASSERT_NE(engine::GameObject::Find(EffectScene::kPetGet), nullptr);
    // A later pet of that kind leaves its switch as the player set it; the count stops at 100.
    s.GetStoneData(130).isKouka = false;
    // Starting at the cap shows that the second capture still costs a charge although the count
    // cannot rise.
    s.GetStoneData(130).getAmount = 100;
    StoneRewards::DropItem(boss, 130, 2, {5, 6, 0});
    EXPECT_EQ(s.is100Catch, 0);
    EXPECT_EQ(s.GetStoneData(130).getAmount, 100);
    EXPECT_FALSE(s.GetStoneData(130).isKouka);
}

TEST(StoneRewards, DropsArePlacedAroundTheStoneAndFly) {
    EffectsWorld e;
    StoneRewards::DropItem(Row(0, 7, 1000000, 20), 7, 2, {30, 40, 0});
    std::vector<DropSozai*> made = e.drops->gameObject()->GetComponentsInChildren<DropSozai>();
    // The indexing further down needs both objects; made[0] is the first drop with 2 x 2 = 4
    // pieces, made[1] the second drop, material 20.
    ASSERT_EQ(made.size(), 2u);
    for (DropSozai* d : made) {
        const engine::Vector3 p = d->transform().position();
        // Centre (31, 41), within one side either way.
        EXPECT_GE(p.x, 29.0f);
        EXPECT_LE(p.x, 33.0f);
        EXPECT_GE(p.y, 39.0f);
        EXPECT_LE(p.y, 43.0f);
    }
    EXPECT_EQ(made[0]->amount, 4);
    EXPECT_EQ(made[1]->sozaiNumber, 20);
}

TEST(StoneRewards, Experience) {
    StoneRewardInputs in;
    in.expItemKouka = 1;
    in.rareItem0 = 3;
    in.rareItem4 = 10;
    EXPECT_FLOAT_EQ(StoneRewards::ExpFactor(in), 5.3f);
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 100), 1, in), 530);
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 100), 2, in), 1060);  // times n, not n x n
    EXPECT_EQ(StoneRewards::ExpGain(Row(10, 0, 0, -1, 100), 2, in), 530);  // a boss: once
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 7), 2, StoneRewardInputs{}), 14);
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 0), 1, in), 0);
    // The factor is summed first, in single precision (1 + (6 x 0.03 + 1) = 2.17999983),
    // then multiplied: 217; adding the parts in another order, or multiplying each, gives 218.
    StoneRewardInputs six;
    six.rareItem4 = 6;
    six.rareItem0 = 1;
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 100), 1, six), 217);
    six.expItemKouka = 1;
    EXPECT_EQ(StoneRewards::ExpGain(Row(0, 0, 0, -1, 100), 1, six), 317);
    int64_t got = 0;
    StoneRewards::addHeroExp = [&](int64_t g) { got += g; };
    StoneRewards::DropExp(Row(0, 0, 0, -1, 100), 1, in);
    StoneRewards::DropExp(Row(0, 0, 0, -1, 0), 1, in);
    StoneRewards::addHeroExp = nullptr;
    EXPECT_EQ(got, 530);
}

TEST(MapTresureSelector, PicksAnEntryOrNone) {
    const std::vector<int> one{9};
    EXPECT_EQ(MapTresureSelector::Select(one), 9);
    EXPECT_EQ(MapTresureSelector::Select(kNone), -1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(kTresure.SelectSozai());
    // With even picks, 200 draws miss one of two entries with a chance of about 2 to the power
    // -199.
    EXPECT_EQ(seen, (std::set<int>{40, 41}));
}

}  // namespace
