/*
 * Gives code that includes it one call for playing a numbered system sound through the
 * SoundManager instance.
 */
#pragma once
// Helpers the HeaderPanel classes share.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <ctime>
#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game::headerpanelparts {

// Does nothing when no SoundManager exists, so callers need no null check of their own.
inline void Se(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}

}  // namespace game::headerpanelparts
