/*
 * Changes the slot first, then resets the level and recomputes the status through the hooks, and
 * updates the header last, once the new values are in place.
 */
#include "core/startup/DeathPenalty.h"

#include "core/save/SaveSlot.h"
#include "core/startup/StartupHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"

namespace game {

void ApplyDeathPenalty(SaveSlot& slot) {
    slot.totalExp = 0;
    slot.heroData.kisoStatusList.fill(1);
    StartupHooks::Call(StartupHooks::heroLevelReset);
    StartupHooks::Call(StartupHooks::calculateCurrentStatus);
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
    }
}

}  // namespace game
