/*
 * Shows a newly gained drill beside the active slots and puts it into the slot the player picks.
 * Both ways of opening lead to Open, which stores the drill's id, fills the status view and draws
 * the slots. SetActiveDrill writes the choice to the save, recomputes the hero, refreshes the
 * drill bar and an open drill panel, and closes this one.
 */
#include "progression/drill/DrillGetPanel.h"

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
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillpanelparts;

bool DrillGetPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillGetPanel::GetCurrentDrillSaveData() const { return FindDrill(dsdId); }

// A null drill still opens the panel, with dsdId 0 and the status view left unfilled.
void DrillGetPanel::Open(DrillSaveData* dsd) {
    AddCloseAction(SelfCloseAction());
    dsdId = dsd ? dsd->uniqueId : 0;
    if (DrillStatusUI* ui = drillStatusUI.Get(); ui && dsd) ui->StatusInit(dsd);
    ShowActiveDrills();
    Show();
}

void DrillGetPanel::PanelInit(DrillSaveData* dsd) { Open(dsd); }

// Tells the hub that a panel opens, which PanelInit leaves out; SelfClose gives the matching close
// call when the creation list is not open.
void DrillGetPanel::PanelInit_OpenPanel(DrillSaveData* dsd) {
    if (CommonCanvas* hub = Hub()) hub->SomeThingPanelOpen();
    Open(dsd);
}

void DrillGetPanel::ShowActiveDrills() {
    SaveSlot* s = Slot();
    for (size_t i = 0; i < activeDrills.size(); ++i) {
        DrillContent* view = activeDrills[i].Get();
        if (!view) continue;
        // Id 0 stands for an empty slot, also used when there is no save or the saved list is
        // shorter than the views.
        const int id = s && i < s->heroData.activeDrillUniqueIdList.size() ? s->heroData.activeDrillUniqueIdList[i] : 0;
        DrillSaveData* d = FindDrill(id);
        view->gameObject()->SetActive(d != nullptr);
        if (d) view->ContentInit(d);
    }
}

void DrillGetPanel::UpdateGotDrillStatus() {
    if (DrillSaveData* d = GetCurrentDrillSaveData()) {
        if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(d);
    }
}

void DrillGetPanel::SetActiveDrill(int slotNum) {
    SaveSlot* s = Slot();
    DrillSaveData* d = GetCurrentDrillSaveData();
    if (!s || !d || slotNum < 0 || static_cast<size_t>(slotNum) >= s->heroData.activeDrillUniqueIdList.size()) return;
    // The drill may already stand in another slot: it leaves that one.
    for (int& id : s->heroData.activeDrillUniqueIdList) {
        // Clearing first keeps a drill in one slot at most. With ids 7, 0, 9, putting drill 9 in
        // slot 0 gives 7, 0, 0 and then 9, 0, 0; drill 7 loses its slot but stays owned.
        if (id == d->uniqueId) id = 0;
    }
    s->heroData.activeDrillUniqueIdList[static_cast<size_t>(slotNum)] = d->uniqueId;
    Se(5);
    RecomputeHero();
    RefreshDrillBar();
    if (DrillPanel* list = HubDrillPanel(); list && list->isOpen()) list->RefreshDrillPanel();
    SelfClose();
}

void DrillGetPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
    CommonCanvas* hub = Hub();
    DrillCreateSelectPanel* list = hub ? hub->drillCreateSelectPanel.Get() : nullptr;
    // While the creation list is open beneath, the hub is not told of a close, since a panel is
    // still showing.
    if (!(list && list->isOpen()) && hub) hub->SomeThingPanelClose();
}

}  // namespace game
