/*
 * Tracks how many of an item are held and used, with DecAmount moving an amount from one count to
 * the other.
 */
#include "core/save/ItemSaveData.h"

#include <algorithm>
#include <cstdint>

#include "core/save/SaveLimits.h"

namespace game {
namespace {
int Clamp32(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

bool ItemSaveData::CheckGetBool() {
    // The flag is set by this check, not by AddAmount, and stays set after the held count returns
    // to 0.
    if (getBoolInt == 0 && haveAmount > 0) {
        getBoolInt = 1;
        return true;
    }
    return getBoolInt > 0;
}

void ItemSaveData::AddAmount(int amount) {
    haveAmount = Clamp32(std::min<int64_t>(static_cast<int64_t>(haveAmount) + amount, savelimits::UseItemMaxAmount()));
}

void ItemSaveData::DecAmount() { DecAmount(1); }

void ItemSaveData::DecAmount(int amount) {
    haveAmount = Clamp32(static_cast<int64_t>(haveAmount) - amount);
    useAmount = Clamp32(static_cast<int64_t>(useAmount) + amount);
}

}  // namespace game
