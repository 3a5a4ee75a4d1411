/*
 * Sets the bar's visibility on each ParentInit call; missing common save data counts as the
 * setting being off.
 */
#include "progression/status/AccePresetParent.h"

#include "core/save/CommonSaveData.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"

namespace game {

void AccePresetParent::ParentInit() {
    const CommonSaveData* c = FrameHooks::Common();
    gameObject()->SetActive(c && c->isShowAccePreset);
}

}  // namespace game
