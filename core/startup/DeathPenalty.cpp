#include "core/startup/DeathPenalty.h"

#include "core/save/SaveSlot.h"
#include "core/startup/StartupHooks.h"

namespace game {

void ApplyDeathPenalty(SaveSlot& slot) {
    slot.totalExp = 0;
    slot.heroData.kisoStatusList.fill(1);
    StartupHooks::Call(StartupHooks::heroLevelReset);
    StartupHooks::Call(StartupHooks::calculateCurrentStatus);
    StartupHooks::Call(StartupHooks::headerUpdate);
}

}  // namespace game
