/*
 * Sets the hero's eight base values back to 1.
 */
#include "core/save/HeroStatusSaveData.h"

namespace game {

void HeroStatusSaveData::ResetKisoStatus() { kisoStatusList.fill(1); }

}  // namespace game
