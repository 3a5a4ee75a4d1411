/*
 * Counts a catch and keeps the largest size seen.
 */
#include "core/save/FishSaveData.h"

#include <algorithm>

namespace game {

bool FishSaveData::AddAmount(int size) {
    // Lowered before the addition, so a full count stays at 99999999.
    haveAmount = std::min(haveAmount, FISH_MAX_AMOUNT - 1) + 1;
    isFirstGot = true;
    if (size > maxSize) {
        maxSize = size;
        return true;
    }
    return false;
}

}  // namespace game
