/*
 * Adds to and takes from the held count of one enchant, computing in 64 bits so that no sum wraps
 * before the cap or the floor of 0 applies.
 */
#include "core/save/EnchantSaveData.h"

#include <algorithm>
#include <cstdint>

#include "core/save/SaveLimits.h"

namespace game {

void EnchantSaveData::AddAmount(int amount) {
    isFirstGot = true;
    const int64_t sum = static_cast<int64_t>(haveAmount) + amount;
    haveAmount = static_cast<int>(std::min<int64_t>(sum, savelimits::EnchantMaxAmount()));
}

void EnchantSaveData::DecAmount(int amount) {
    const int64_t left = static_cast<int64_t>(haveAmount) - amount;
    haveAmount = static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

}  // namespace game
