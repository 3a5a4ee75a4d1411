/*
 * Links the awakening panel to the drill list and to its long-press button. The lookups go from
 * the hub to the list and its current cell, and a missing link gives null or does nothing, so
 * callers need no checks of their own along the way.
 */
#pragma once
// Helpers the DrillAwakenPanel classes share.
#include <spdlog/spdlog.h>
#include <algorithm>
#include <limits>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game::drillawakenpanelparts {

using namespace workshop;

// The drill the drill list has selected, when it still exists.
inline DrillSaveData* SelectedDrill() {
    CommonCanvas* hub = Hub();
    DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr;
    DrillContent* cell = list ? list->GetCurrentDrill() : nullptr;
    return cell ? cell->GetDrillSaveData() : nullptr;
}

inline void UpdateCurrentDrill() {
    CommonCanvas* hub = Hub();
    if (DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr) list->UpdateCurrentDrill();
}

// Attaches f to the button's completed long press. The handler keeps a Ref instead of the raw
// panel pointer, so a press that completes after the panel is gone calls nothing. f receives a
// Panel pointer and must cast it to the type that was passed in.
template <class F>
void Arm(const engine::Ref<NagaoshiButton>& button, Panel* panel, F f) {
    NagaoshiButton* b = button.Get();
    if (!b) return;
    engine::Ref<Panel> self(panel);
    b->NagaoshiInit([self, f] {
        if (Panel* p = self.Get()) f(p);
    });
}

}  // namespace game::drillawakenpanelparts
