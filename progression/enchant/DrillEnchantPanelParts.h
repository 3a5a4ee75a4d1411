/*
 * Shared helpers that arm a long-press button and bring the open drill views up to date after a
 * drill changes. RefreshViews goes through the hub, leaves closed panels alone and matches drills
 * by uniqueId, so the caller needs no knowledge of which views are open.
 */
#pragma once
// Helpers the DrillEnchantPanel classes share.
#include <spdlog/spdlog.h>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextColorUtility.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game::drillenchantpanelparts {

using namespace workshop;

// Sets the action before enabling the button, so a press cannot arrive without one. The action
// outlives this call; capture a Ref rather than a bare panel pointer.
inline void ArmLongPress(const engine::Ref<NagaoshiButton>& button, std::function<void()> action) {
    if (NagaoshiButton* n = button.Get()) {
        n->NagaoshiInit(std::move(action));
        n->SetNagaoShiEnable(true);
    }
}

inline std::string ShownName(const DrillSaveData& d) { return d.GetDrillNickName(); }

// Every open view of a drill shows it again (its cells, its detail views).
inline void RefreshViews(int uniqueId) {
    // Without a hub there are no views to reach, and the drill bar is not refreshed either.
    CommonCanvas* hub = Hub();
    if (!hub) return;
    if (DrillPanel* list = hub->drillPanel.Get(); list && list->isOpen()) {
        if (DrillContent* cell = list->CellOf(uniqueId)) cell->ContentUpdate();
        DrillContent* current = list->GetCurrentDrill();
        // The detail part follows the selected drill, which may be another one than the drill that
        // changed.
        if (current && current->uniqueId == uniqueId) list->UpdateCurrentDrill();
    }
    if (DrillStatusUIPanel* alone = hub->drillStatusUIPanel.Get(); alone && alone->isOpen()) {
        // The stand-alone drill panel sits over the status menu: its sheet shows the drill in hand too.
        FrameHooks::Call(FrameHooks::updateStatusPanel);
        // The sheet may be showing a different drill, and is then left as it is.
        if (DrillStatusUI* ui = alone->GetStatusUI(); ui && ui->dsdId == uniqueId) ui->Refresh();
    }
    if (DrillGetPanel* got = hub->drillGetPanel.Get(); got && got->isOpen()) {
        // The active drills are shown again whichever drill changed; the details below them only
        // when they belong to this one.
        got->ShowActiveDrills();
        if (got->dsdId == uniqueId) got->UpdateGotDrillStatus();
    }
    RefreshDrillBar();
}

}  // namespace game::drillenchantpanelparts
