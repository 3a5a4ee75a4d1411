/*
 * Adds to the hero's eight status values and puts the effect rates back to their start values.
 */
#include "core/masterdata/HeroStatusValues.h"

#include <cstddef>

#include "core/masterdata/EffectMath.h"

namespace game {

void HeroStatusValues::AddCurrentStatus(const std::array<int, 8>& addStatusList) {
    for (size_t i = 0; i < currentStatus.size(); ++i) {
        currentStatus[i] = effectmath::Add(currentStatus[i], addStatusList[i]);
    }
}

// Leaves currentStatus and setCurrentHP untouched; the status values need their own reset, or
// additions pile up from one computation to the next.
void HeroStatusValues::ResetRates() {
    expRate = 1.0f;
    duraRate = 0.0f;
    stoneKillRate = 0.0f;
    enemyKillRate = 0.0f;
    bossKillRate = 0.0f;
    lastAtkBombRate = 0.0f;
    fishingGoldRate = 0.0f;
    bombDamageDecRate = 0.0f;
    bombAddRange = 0;
}

}  // namespace game
