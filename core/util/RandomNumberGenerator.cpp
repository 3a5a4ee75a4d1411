/*
 * Picks a number by marking what the existing numbers block, listing what is left and drawing one
 * index from a private generator, so there are no retries and an exhausted range is noticed.
 */
#include "core/util/RandomNumberGenerator.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/Random.h"

namespace game {
namespace {

engine::Xoshiro256& Source() {
    static engine::Xoshiro256 random(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace

void RandomNumberGenerator::SeedForTests(unsigned long long seed) { Source().Seed(seed); }

int RandomNumberGenerator::GetRandomNumber(int maxSize, const std::vector<int>& existingNumbers) {
    if (maxSize < 0) return -1;
    std::vector<char> excluded(static_cast<size_t>(maxSize) + 1, 0);
    for (int a : existingNumbers) {
        // With maxSize 10, an existing 7 blocks 5 to 10, while an existing 1 gives lo 5 and hi 4
        // and blocks nothing. The long long arithmetic keeps a - 3 and a + 3 from overflowing.
        const long long lo = std::max(5LL, static_cast<long long>(a) - 3);
        const long long hi = std::min(static_cast<long long>(maxSize), static_cast<long long>(a) + 3);
        for (long long i = lo; i <= hi; ++i) excluded[static_cast<size_t>(i)] = 1;
    }
    std::vector<int> candidates;
    for (int i = 0; i <= maxSize; ++i) {
        if (!excluded[static_cast<size_t>(i)]) candidates.push_back(i);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(Source().Below(candidates.size()))];
}

}  // namespace game
