#pragma once
// Chances tried between their extremes. A seed fixes what the engine's random source
// draws, so a case can stand just on either side of the draw: a rule whose draw range is
// off by one, or whose comparison has turned, lands on the wrong side of one of them.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/runtime/Random.h"

namespace seeded {

// Seeds the engine's source; the rule's draws follow.
inline void Reseed(uint64_t seed) { engine::Random::InitState(seed); }

// The float next above v.
inline float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }

// The first seed from 1 on for which the check (run just after seeding, drawing what the
// rule draws) holds; 0 when none of the first 200,000 does.
inline uint64_t SeedWhere(const std::function<bool()>& check) {
    for (uint64_t seed = 1; seed <= 200'000; ++seed) {
        Reseed(seed);
        if (check()) return seed;
    }
    return 0;
}

// A draw d in [lo, hi] that the next whole number above it and the one below it both sit
// within reach of: with the range's top one higher the draw passes ceil(d), with it one
// lower it falls under floor(d). (A draw scales as lo + (hi - lo) x u, so moving the top
// by one moves the draw by u.)
inline bool StraddlesWholeNumbers(float d, float lo, float hi) {
    const float u = (d - lo) / (hi - lo);
    return d != std::floor(d) && std::ceil(d) - d < u && d - std::floor(d) < u;
}

// A draw within reach (u, as above) of the fixed threshold t, on the side asked for.
inline bool JustBelow(float d, float t, float lo, float hi) { return d < t && t - d < (d - lo) / (hi - lo); }
inline bool JustAbove(float d, float t, float lo, float hi) { return d > t && d - t < (d - lo) / (hi - lo); }

}  // namespace seeded
