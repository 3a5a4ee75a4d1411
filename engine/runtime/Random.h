#pragma once
#include <cstdint>

namespace engine {

// The engine's random source; every game draw goes through it except where a class
// keeps a source of its own. Seedable for tests.
class Random {
public:
    static void InitState(uint64_t seed);
    // [min, max) for integers; returns min when max <= min.
    static int Range(int min, int maxExclusive);
    // [min, max] for floats, both ends included.
    static float Range(float min, float maxInclusive);
    // [0, 1] inclusive.
    static float value();
    static uint64_t NextU64();
};

// A small, fast, seedable generator (xoshiro256**), used by the engine source and by
// classes that keep their own source.
class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform integer in [0, bound) without modulo bias; bound 0 gives 0.
    uint64_t Below(uint64_t bound);
    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);
    float Value01();  // [0, 1] inclusive

private:
    uint64_t s_[4];
};

}  // namespace engine
