// The numbers of fishing: size, pay and experience of a catch, what a bite brings, the
// weights of the fish that may bite and the weighted pick, the attention mark, and the
// size texts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Random.h"
#include "progression/fishing/FishingRules.h"
#include "tests/support/SeededDraws.h"

namespace game::fishing {
namespace {

TEST(FishingRules, SizeGoldAndExperienceOfACatch) {
    struct Case {
        float factor;
        int size, power;
        float goldRate;
        int stored;
        int64_t gold;
        int exp;
    };
    const Case cases[] = {
        {1.0f, 30, 250, 0.0f, 3250, 32, 3},
        {1.0f, 30, 250, 0.05f, 3250, 33, 3},  // 1.05 x 32 = 33.6 in float
        {0.78125f, 4, 50, 0.0f, 362, 3, 1},   // 362.5: half to even
        {0.84375f, 4, 50, 0.0f, 388, 3, 1},   // 387.5: half to even
        {0.7f, 1, 0, 0.0f, 70, 0, 1},         // under 1 cm: no gold, experience 1 all the same
        {1.3f, 800, 150000, 0.0f, 254000, 2540, 254},
        // (1 + rate) first, then x cm: 1.05 x 60 = 62.9999962 -> 62 and 1.3 x 90 =
        // 116.999992 -> 116, where 60 + 0.05 x 60 and 90 + 0.3 x 90 give 63 and 117.
        {1.0f, 60, 0, 0.05f, 6000, 62, 6},
        {1.0f, 90, 0, 0.3f, 9000, 116, 9},
    };
    for (const Case& c : cases) {
        const int stored = FishSizeHundredths(c.factor, c.size, c.power);
        EXPECT_EQ(stored, c.stored) << c.factor << " x " << c.size << " + " << c.power;
        EXPECT_EQ(FishGold(stored, c.goldRate), c.gold) << stored;
        EXPECT_EQ(FishExp(stored), c.exp) << stored;
    }
}

// The kind draw in [0, 100] of a bite: below 20 a material, from 20 on a fish. Seeded
// draws just under and just over 20 (near enough that a draw range one wider or narrower
// moves them across), and the comparison on 20 itself and at the ends.
TEST(FishingRules, AMaterialBitesOnlyBelowTwentyOfAHundred) {
    struct Seeded {
        const char* what;
        bool (*near)(float d, float t, float lo, float hi);
        bool material;
    };
    const Seeded seeded[] = {{"just under 20", seeded::JustBelow, true}, {"just over 20", seeded::JustAbove, false}};
    for (const Seeded& c : seeded) {
        SCOPED_TRACE(c.what);
        const uint64_t seed = seeded::SeedWhere([&c] { return c.near(engine::Random::Range(0.0f, 100.0f), 20.0f, 0.0f, 100.0f); });
        ASSERT_NE(seed, 0u);
        seeded::Reseed(seed);
        EXPECT_EQ(DrawMaterialBite(), c.material);
    }
    const std::pair<float, bool> draws[] = {
        {0.0f, true}, {std::nextafter(20.0f, 0.0f), true}, {20.0f, false}, {seeded::Above(20.0f), false}, {100.0f, false}};
    for (const auto& [draw, material] : draws) EXPECT_EQ(IsMaterialDraw(draw), material) << draw;
}

// Map 0's first spot with power 50: the fish need 1, 5, 8, 10 and 20.
TEST(FishingRules, WeightsFavourFishThatNeedLessAndThePickWalksThem) {
    const std::vector<Candidate> spot = {{0, 1}, {1, 5}, {2, 8}, {3, 10}, {4, 20}};
    const auto w = CalculateWeightedProbabilities(spot, 50);
    ASSERT_EQ(w.size(), 5u);
    const float expected[] = {19.607843f, 18.181818f, 17.241379f, 16.666668f, 14.285714f};
    float total = 0;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(w[i].first, static_cast<int>(i));
        EXPECT_FLOAT_EQ(w[i].second, expected[i]);
        total += w[i].second;
    }
    EXPECT_FLOAT_EQ(total, 85.98342f);
    // r = total x u: up to the first weight picks fish 0, just above it fish 1, the
    // whole total the last fish.
    EXPECT_EQ(GetRandomFishByWeight(w, 0.0f), 0);
    EXPECT_EQ(GetRandomFishByWeight(w, 19.6f / total), 0);
    EXPECT_EQ(GetRandomFishByWeight(w, 19.7f / total), 1);
    EXPECT_EQ(GetRandomFishByWeight(w, 1.0f), 4);
    // On a boundary the earlier fish is taken: two equal weights and u = 0.5 put r on the
    // first one's end.
    const auto pair = CalculateWeightedProbabilities({{3, 500}, {4, 500}}, 500);
    ASSERT_FLOAT_EQ(pair[0].second, pair[1].second);
    EXPECT_EQ(GetRandomFishByWeight(pair, 0.5f), 3);
    EXPECT_EQ(GetRandomFishByWeight(pair, std::nextafter(0.5f, 1.0f)), 4);
    // One candidate is always the one; none gives no fish.
    const auto one = CalculateWeightedProbabilities({{7, 80}}, 100);
    for (float u : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(GetRandomFishByWeight(one, u), 7);
    EXPECT_EQ(GetRandomFishByWeight({}, 0.5f), -1);
}

// A sum of power and need of 0 or less weighs as 1 instead of infinity or NaN.
TEST(FishingRules, WeightsStayFiniteForSumsOfZeroOrLess) {
    const auto w = CalculateWeightedProbabilities({{0, 0}, {1, -5}, {2, 1}}, 0);
    for (const auto& [row, weight] : w) {
        EXPECT_TRUE(std::isfinite(weight)) << row;
        EXPECT_FLOAT_EQ(weight, 1000.0f) << row;
    }
    EXPECT_EQ(GetRandomFishByWeight(w, 0.5f), 1);
}

TEST(FishingRules, AttentionOfABite) {
    struct Case {
        bool everCaught;
        int record, bite;
        float attention;
    };
    const Case cases[] = {
        {false, 0, 3250, 2.5f},    // never caught: record 0, so above it
        {true, 3000, 3250, 2.5f},  // above the record
        {true, 3250, 3250, 1.0f},  // equal
        {true, 4000, 3250, 1.0f},  // below
        {false, 0, 0, 1.5f},       // never caught and no size above 0
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Attention(c.everCaught, c.record, c.bite), c.attention) << c.record << " " << c.bite;
}

TEST(FishingRules, SizeTextsOfTheCollection) {
    const std::pair<int, const char*> rows[] = {{3250, "32.5cm"}, {3200, "32cm"}, {12345, "123.45cm"}, {0, "0cm"}, {5, "0.05cm"}};
    for (const auto& [size, text] : rows) EXPECT_EQ(SizeText(size), text) << size;
    const std::pair<int, const char*> details[] = {{3250, "MAX: 32.50cm"}, {3200, "MAX: 32.00cm"}, {12345, "MAX: 123.45cm"}};
    for (const auto& [size, text] : details) EXPECT_EQ(MaxSizeText(size), text) << size;
}

}  // namespace
}  // namespace game::fishing
