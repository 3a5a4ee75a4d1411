/*
 * Builds the list of drills that can be made, one row for each released and makeable entry of the
 * drill table, and keeps the owned counts the rows display. PanelInit rebuilds the rows from
 * nothing, while PanelUpdate takes new counts and lets the existing rows redraw. Both refresh
 * haveAmountList first, because the rows read their count from it.
 */
#include "progression/drill/DrillCreateSelectPanel.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/drill/DrillCreateSelectContent.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

bool DrillCreateSelectPanel::isOpen() const { return gameObject()->activeSelf(); }

// The references are dropped along with the objects, so contentList never holds rows of an earlier
// build.
void DrillCreateSelectPanel::DestroyRows() {
    contentList.clear();
    DestroyChildren(contentParent.Get());
}

void DrillCreateSelectPanel::PanelInit() {
    Panel::PanelInit();
    DestroyRows();
    SaveSlot* s = Slot();
    haveAmountList = s ? s->GetDrillAmountBySyurui() : std::vector<int>{};
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->drillTable) {
        for (size_t i = 0; i < rm->drillTable->masters.size(); ++i) {
            const DrillData& row = rm->drillTable->masters[i];
            // Skipped entries make list positions differ from table rows: if rows 0 and 2 pass,
            // contentList[1] has saveNumber 2. RowOf therefore searches by saveNumber.
            if (row.Release == 0 || !row.GetMakeEnable()) continue;
            engine::GameObject* obj = engine::Prefabs::Instantiate(rowTemplate, contentParent.Get());
            auto* c = obj ? obj->GetComponent<DrillCreateSelectContent>() : nullptr;
            if (!c) {
                spdlog::error("workshop: the row template {} makes no row", rowTemplate);
                // The same template serves the whole list, so one failure ends the build; rows
                // already made stay.
                break;
            }
            obj->SetName("DrillCreateRow" + std::to_string(i));
            obj->SetActive(true);
            c->ContentInit(static_cast<int>(i));
            contentList.emplace_back(c);
        }
    }
    if (engine::GameObject* none = noneEnableDrillText.Get()) none->SetActive(contentList.empty());
    Show();
}

// Keeps the set of rows, so a change in which drills can be made shows up only after PanelInit.
void DrillCreateSelectPanel::PanelUpdate() {
    SaveSlot* s = Slot();
    haveAmountList = s ? s->GetDrillAmountBySyurui() : std::vector<int>{};
    for (auto& c : contentList) {
        if (DrillCreateSelectContent* row = c.Get()) row->ContentUpdate();
    }
}

DrillCreateSelectContent* DrillCreateSelectPanel::RowOf(int saveNumber) const {
    for (const auto& c : contentList) {
        if (DrillCreateSelectContent* row = c.Get(); row && row->saveNumber == saveNumber) return row;
    }
    return nullptr;
}

void DrillCreateSelectPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void DrillCreateSelectPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    DestroyRows();
    Hide();
}

}  // namespace game
