/*
 * Keeps the held and used counts of one material. Both methods work in 64 bits and then clamp, so
 * extremes do not wrap: holding 5 and taking 8 leaves 0 held, with 8 added to useAmount.
 */
#include "core/save/SozaiSaveData.h"

#include <algorithm>
#include <cstdint>

#include "core/save/SaveLimits.h"

namespace game {

void SozaiSaveData::AddAmount(int amount) {
    isFirstGot = true;
    totalGotAmount = amount;
    const int64_t sum = static_cast<int64_t>(haveAmount) + amount;
    haveAmount = static_cast<int>(std::min<int64_t>(sum, savelimits::SozaiMaxAmount()));
}

void SozaiSaveData::DecAmount(int amount) {
    const int64_t left = static_cast<int64_t>(haveAmount) - amount;
    haveAmount = static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
    useAmount = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(useAmount) + amount, INT32_MIN, INT32_MAX));
}

}  // namespace game
