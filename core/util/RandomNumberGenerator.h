#pragma once
#include <vector>

namespace game {

// A random pick that keeps a distance from numbers already taken, from a clock-seeded
// source of its own (not the engine's).
class RandomNumberGenerator {
public:
    // A number from 0 to maxSize (both included) outside [max(5, a-3), min(maxSize, a+3)]
    // for every a in existingNumbers; -1 when there is none.
    static int GetRandomNumber(int maxSize, const std::vector<int>& existingNumbers);
    // Tests: a fixed seed for the class's source.
    static void SeedForTests(unsigned long long seed);
};

}  // namespace game
