/*
 * Gives the enchant list's classes one way to reach a save record and the list panel itself. Both
 * helpers look things up afresh on each call and return nullptr when a link is absent, so callers
 * test the result before using it.
 */
#pragma once
// Helpers the AddEnchantPanel classes share.
#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game::addenchantpanelparts {

using namespace workshop;

// The pointer leads into the slot's own list and stops being valid when that list grows. Fetch it
// again after a wait or after a call that may add records, as the synthesis does. An index below 0
// or past the end gives nullptr.
inline EnchantSaveData* Record(int row) {
    SaveSlot* s = Slot();
    if (!s || row < 0 || static_cast<size_t>(row) >= s->enchantSaveList.size()) return nullptr;
    return &s->enchantSaveList[static_cast<size_t>(row)];
}

inline AddEnchantPanel* List() {
    CommonCanvas* hub = Hub();
    return hub ? hub->addEnchantPanel.Get() : nullptr;
}

}  // namespace game::addenchantpanelparts
