#pragma once
// The effects of a number-to-behaviour family built from its table of rule rows: effect n
// gets the consecutive rows whose number is n. Built once, then read only.
#include <array>
#include <cstddef>
#include <map>
#include <span>

namespace game {

template <class Effect, class Interface, int Count>
struct EffectRegistry {
    std::array<Effect, Count> effects{};
    std::map<int, const Interface*> map;

    explicit EffectRegistry(std::span<const typename Effect::Rule> table) {
        size_t i = 0;
        while (i < table.size()) {
            size_t end = i + 1;
            while (end < table.size() && table[end].number == table[i].number) ++end;
            const int n = table[i].number;
            if (n >= 0 && n < Count) {
                effects[static_cast<size_t>(n)] = Effect(table.subspan(i, end - i));
                map[n] = &effects[static_cast<size_t>(n)];
            }
            i = end;
        }
    }

    // The effect of number n, or nullptr.
    const Effect* Find(int n) const {
        if (n < 0 || n >= Count) return nullptr;
        const Effect& e = effects[static_cast<size_t>(n)];
        return e.Rules().empty() ? nullptr : &e;
    }
};

}  // namespace game
