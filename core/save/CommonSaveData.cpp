/*
 * Keeps an account's paid and free crystal counts, doing sums in 64 bits before clamping them back
 * to int.
 */
#include "core/save/CommonSaveData.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {
int Clamp32(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int ClampCrystals(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, CommonSaveData::MAX_CRYSTAL_AMOUNT)); }
}  // namespace

int CommonSaveData::GetCrystalAmount() const { return Clamp32(static_cast<int64_t>(crystal) + freeCrystal); }

void CommonSaveData::AddCrystal(int addAmount, int addFreeAmount) {
    crystal = ClampCrystals(static_cast<int64_t>(crystal) + addAmount);
    freeCrystal = ClampCrystals(static_cast<int64_t>(freeCrystal) + addFreeAmount);
}

void CommonSaveData::UseCrystal(int useAmount) {
    if (useAmount <= 0 || GetCrystalAmount() < useAmount) return;
    if (freeCrystal < useAmount) {
        // The paid count covers what the free ones cannot: with 100 paid and 30 free, spending 50
        // leaves 80 paid. This must be computed before freeCrystal is zeroed.
        crystal = Clamp32(static_cast<int64_t>(crystal) + freeCrystal - useAmount);
        freeCrystal = 0;
    } else {
        freeCrystal -= useAmount;
    }
}

}  // namespace game
