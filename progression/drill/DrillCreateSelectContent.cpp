/*
 * Fills one row of the creation list with a drill's picture, name, owned count and recipe icons,
 * and opens the creation panel when the row is pressed. The count is read from the haveAmountList
 * of the hub's list panel, so that list must be filled before a row is initialised or updated.
 */
#include "progression/drill/DrillCreateSelectContent.h"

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
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

void DrillCreateSelectContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    ContentUpdate();
}

// Works from saveNumber alone, so the list can call it again after the counts change; an unknown
// table row leaves the view as it was.
void DrillCreateSelectContent::ContentUpdate() {
    const DrillData* row = DrillRow(saveNumber);
    if (!row) return;
    SetSprite(drillImage.Get(), DrillSprite(saveNumber));
    drillNameText.Set(row->drillName());
    int have = 0;
    CommonCanvas* hub = Hub();
    if (DrillCreateSelectPanel* list = hub ? hub->drillCreateSelectPanel.Get() : nullptr) {
        // The count stays 0 when the list panel is missing or its list is too short for this row.
        if (saveNumber >= 0 && static_cast<size_t>(saveNumber) < list->haveAmountList.size()) {
            have = list->haveAmountList[static_cast<size_t>(saveNumber)];
        }
    }
    haveAmountText.Set(HomeText("所持数") + ": " + std::to_string(have));
    const auto recipe = row->GetMakeSozaiList();
    // Each recipe entry is a material number followed by the amount needed.
    for (size_t k = 0; k < sozaiImageList.size() && k < recipe.size(); ++k) {
        if (NeedSozaiImageBG* n = sozaiImageList[k].Get()) n->ContentInit(recipe[k][0], recipe[k][1]);
    }
}

void DrillCreateSelectContent::PressMyButton() {
    CommonCanvas* hub = Hub();
    if (DrillCreatePanel* p = hub ? hub->drillCreatePanel.Get() : nullptr) p->PanelInit(saveNumber);
}

}  // namespace game
