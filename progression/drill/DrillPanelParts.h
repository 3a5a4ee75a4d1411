#pragma once
// Helpers the DrillPanel classes share.
#include <spdlog/spdlog.h>
#include <algorithm>
#include <unordered_map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game::drillpanelparts {

using namespace workshop;

inline void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get()) {
        if (o->activeSelf() != on) o->SetActive(on);
    }
}

// Removes an object from its parent at once (so that lists and layouts no longer count
// it) and destroys it at the end of the frame.
inline void DestroyNow(engine::GameObject* g) {
    if (!g || g->IsDestroying()) return;
    g->SetActive(false);
    g->transform().SetParent(nullptr, false);
    engine::GameObject::Destroy(g);
}

inline DrillPanel* HubDrillPanel() {
    CommonCanvas* hub = Hub();
    return hub ? hub->drillPanel.Get() : nullptr;
}

}  // namespace game::drillpanelparts
