/*
 * Opens and closes the under-map list. PanelInit refreshes each row before showing the panel, then
 * starts the routine that fits the content's height to its rows. Whether the list is open is read
 * from the object's active flag, so there is no separate state to keep in step.
 */
#include "field/world/UnderMapPanel.h"

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/UnderMapContent.h"
#include "field/world/WorldSceneData.h"
#include "field/world/WorldTrips.h"

namespace game {

bool UnderMapPanel::isOpen() const { return gameObject()->activeSelf(); }

void UnderMapPanel::PanelInit() {
    Panel::PanelInit();
    // The scene rows are checked against the tables once those are loaded (after the hub
    // is built): a row found bad stays hidden.
    const auto& rows = WorldSceneData::Get().underMapContents;
    for (size_t i = 0; i < contentList.size(); ++i) {
        UnderMapContent* c = contentList[i].Get();
        if (!c) continue;
        // Rows pair with the scene data by index, so both lists must keep the same order. A row
        // without a partner is invalid, and once false the flag stays false on later openings.
        c->valid = c->valid && i < rows.size() && rows[i].valid;
        c->ContentInit();
    }
    Show();
    if (engine::GameObject* content = contentParent.Get()) {
        if (auto* rt = content->GetComponent<engine::RectTransform>()) {
            StartRoutine(ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform>(rt)));
        }
    }
}

// Called by the entrance after PanelInit, so each visit starts at the top of the list.
void UnderMapPanel::SetNormalizedPos() {
    if (engine::ScrollView* sv = scrollRect.Get()) sv->ScrollToTop();
}

void UnderMapPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

}  // namespace game
