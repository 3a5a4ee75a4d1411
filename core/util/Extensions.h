#pragma once
#include <utility>
#include <vector>

#include "engine/runtime/Random.h"

namespace game {

class Extensions {
public:
    // Shuffles in place with the engine's random source; a list of 0 or 1 element is
    // left alone and draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace game
