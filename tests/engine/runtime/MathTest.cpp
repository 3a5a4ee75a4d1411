// The conversions every number of the game goes through: they saturate at the edges of the
// target type instead of wrapping or leaving undefined behaviour behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/runtime/Math.h"

namespace {

using engine::math::SaturatingAdd;
using engine::math::SaturatingMul;
using engine::math::SaturatingToInt;
using engine::math::TruncToInt;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

TEST(Math, SaturatingToIntKeepsTheRangeAndClampsBeyondIt) {
    struct Case {
        int64_t in;
        int out;
    };
    // The rows one past the edge widen the limit to 64 bits before adding, since kIntMax + 1 in
    // plain int would overflow in the test itself.
    const Case cases[] = {
        {0, 0},
        {-1, -1},
        {kIntMax, kIntMax},
        {int64_t{kIntMax} + 1, kIntMax},
        {kIntMin, kIntMin},
        {int64_t{kIntMin} - 1, kIntMin},
        {kI64Max, kIntMax},
        {kI64Min, kIntMin},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingToInt(c.in), c.out) << c.in;
}

TEST(Math, SaturatingSumsAndProductsStopAtTheEdges) {
    EXPECT_EQ(SaturatingAdd(kI64Max, 1), kI64Max);
    EXPECT_EQ(SaturatingAdd(kI64Min, -1), kI64Min);
    // A full operand alone must not trigger clamping: this sum fits, so the exact value comes
    // back.
    EXPECT_EQ(SaturatingAdd(kI64Max, -1), kI64Max - 1);
    // kI64Max / 2 + 1 is 2^62, so doubling it gives 2^63, one past the largest value, and the
    // result clamps.
    EXPECT_EQ(SaturatingMul(kI64Max / 2 + 1, 2), kI64Max);
    // 2^62 times -2 is exactly -2^63, which still fits, so the lowest value is reached without
    // passing it.
    EXPECT_EQ(SaturatingMul(kI64Max / 2 + 1, -2), kI64Min);
    EXPECT_EQ(SaturatingMul(-3, -4), 12);
}

TEST(Math, TruncToIntTruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(TruncToInt(2.99), 2);
    EXPECT_EQ(TruncToInt(-2.99), -2);
    EXPECT_EQ(TruncToInt(1e300), kIntMax);
    EXPECT_EQ(TruncToInt(-1e300), kIntMin);
    // Casting NaN to an integer is undefined in C++, so zero is the fixed answer here.
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt<int64_t>(1e300), kI64Max);
}

}  // namespace
