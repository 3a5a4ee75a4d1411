/*
 * Implements the seedable generator and the shared instance behind the static Random calls.
 * Integer and float draws both go through Below, which takes raw 64-bit values from Next, so one
 * request may use up more than one raw value.
 */
#include "engine/runtime/Random.h"

#include <chrono>

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 63; 0 would shift by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

Xoshiro256& Engine() {
    // Starts from the clock, so sequences differ between runs until InitState sets a fixed seed.
    static Xoshiro256 g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

void Xoshiro256::Seed(uint64_t seed) {
    // SplitMix advances its by-reference argument, giving each word a different value; an all-zero
    // state would make Next return 0 forever.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Xoshiro256::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t Xoshiro256::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // The largest usable multiple of bound. For bound 10 the top six values are redrawn, leaving
    // each remainder equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return r % bound;
}

int Xoshiro256::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span from INT_MIN to INT_MAX does not fit an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float Xoshiro256::Value01() {
    // 24 random bits over 2^24 steps, so 1.0 itself can come up.
    return static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Xoshiro256::Range(float min, float maxInclusive) {
    // Written negated so that a NaN bound also returns min.
    if (!(maxInclusive > min)) return min;
    float r = min + (maxInclusive - min) * Value01();
    if (r > maxInclusive) r = maxInclusive;
    return r;
}

void Random::InitState(uint64_t seed) { Engine().Seed(seed); }
int Random::Range(int min, int maxExclusive) { return Engine().Range(min, maxExclusive); }
float Random::Range(float min, float maxInclusive) { return Engine().Range(min, maxInclusive); }
float Random::value() { return Engine().Value01(); }
uint64_t Random::NextU64() { return Engine().Next(); }

}  // namespace engine
