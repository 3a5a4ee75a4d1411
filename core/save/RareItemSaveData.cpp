/*
 * Derives a rare item's got flag from its amount when asked, and caps additions by the item's
 * table row.
 */
#include "core/save/RareItemSaveData.h"

#include <algorithm>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "core/save/SaveLimits.h"

namespace game {

bool RareItemSaveData::CheckGetBool() {
    // This query also writes: a flag of 0 with an amount held becomes 1.
    if (getBoolInt == 0 && haveAmount > 0) {
        getBoolInt = 1;
        return true;
    }
    return getBoolInt > 0;
}

void RareItemSaveData::AddAmount(int rareItemNum, int amount) {
    const auto max = savelimits::RareItemMax(rareItemNum);
    if (!max) {
        spdlog::error("save: rare item {} has no table row; its amount is unchanged", rareItemNum);
        return;
    }
    // 64 bits keep the sum from overflowing; 95 + 10 under a cap of 99 gives 99.
    const int64_t sum = static_cast<int64_t>(haveAmount) + amount;
    haveAmount = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(sum, *max), INT32_MIN, INT32_MAX));
}

}  // namespace game
