/*
 * Plays a system sound by number for the guide and its pages, and stays silent when there is no
 * SoundManager.
 */
#pragma once
// Helpers the DiscriptionsPanel classes share.
#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/DiscriptionsPanel.h"
#include "engine/runtime/GameObject.h"

namespace game::discriptionspanelparts {

inline void Se(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}

}  // namespace game::discriptionspanelparts
