/*
 * Raises an accessory's level up to a given maximum and formats it for display; the caller
 * supplies that maximum on each call.
 */
#include "core/save/AccessorySaveData.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {
// Built by appending (GCC 12 warns falsely on "+" + std::to_string(...)).
std::string Join(const char* head, int v, const char* tail = "") {
    std::string s(head);
    s.append(std::to_string(v));
    s.append(tail);
    return s;
}
}  // namespace

void AccessorySaveData::AddPlusAmount(int maxLevel, int amount) {
    const int64_t sum = static_cast<int64_t>(plusAmount) + amount;
    // The sum is 64-bit, so it cannot overflow before the cap: level 8 plus 5 with maxLevel 10
    // gives 10.
    plusAmount = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(sum, maxLevel), INT32_MIN, INT32_MAX));
}

bool AccessorySaveData::IsMaxAmount(int maxLevel) const { return plusAmount >= maxLevel; }

std::string AccessorySaveData::GetPlustAmountText(int maxLevel) const {
    if (maxLevel > 1 && plusAmount < 2) return "";
    if (plusAmount > 1 && plusAmount < maxLevel) return Join("+", plusAmount);
    // Reached at maxLevel or above, and at any level when maxLevel is 1 or less.
    return "+MAX";
}

std::string AccessorySaveData::GetPlustAmountTextWith(int maxLevel) const {
    if (maxLevel > 1 && plusAmount < 2) return "";
    if (plusAmount > 1 && plusAmount < maxLevel) return Join("+", plusAmount);
    return Join("+MAX(", plusAmount, ")");
}

}  // namespace game
