/*
 * Takes one enchant out of a drill's slot and puts it back into the player's stock, at the price
 * of one removal stone. PanelInit checks the slot, fills the display and arms the long press;
 * OnLongPressComplete then does the exchange, saves and closes. The two share only the drill's id
 * and the slot number, so the drill is looked up again when the press completes.
 */
#include "progression/enchant/EnchantDeletePanel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextColorUtility.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "core/ui/LocalizationManager.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanelParts.h"
#include "progression/enchant/EnchantRules.h"

namespace game {

using namespace workshop;

using namespace game::drillenchantpanelparts;

bool EnchantDeletePanel::isOpen() const { return gameObject()->activeSelf(); }

// An unknown drill, a slot out of range or an empty slot (negative entry) returns before any field
// changes, so the panel is not shown for it.
void EnchantDeletePanel::PanelInit(int uniqueId, int enchantSlotNum) {
    DrillSaveData* d = FindDrill(uniqueId);
    if (!d || enchantSlotNum < 0 || static_cast<size_t>(enchantSlotNum) >= d->enchantNumList.size() ||
        d->enchantNumList[static_cast<size_t>(enchantSlotNum)] < 0) {
        return;
    }
    Panel::PanelInit();
    currentSaveData = uniqueId;
    keepSlotNum = enchantSlotNum;
    const int e = d->enchantNumList[static_cast<size_t>(enchantSlotNum)];
    sozaiAmount.Set(enchant::HeldText(Held(enchant::REMOVAL_STONE)));
    if (DrillContent* c = showDrillContent.Get()) c->ContentInit(d);
    drillName.Set(ShownName(*d));
    enchantDisc.Set(enchant::Disc(e));
    if (EnchantListContent* c = enchantListContent.Get()) c->ContentInit(e);
    // The callback goes through a Ref and does nothing when Get gives null, instead of holding a
    // bare this.
    engine::Ref<EnchantDeletePanel> self(this);
    ArmLongPress(nagaoshiButton, [self] {
        if (EnchantDeletePanel* p = self.Get()) p->OnLongPressComplete();
    });
    Show();
}

// All checks come before the first write, so a refused removal changes neither stock nor drill.
void EnchantDeletePanel::OnLongPressComplete() {
    DrillSaveData* d = FindDrill(currentSaveData);
    SaveSlot* s = Slot();
    // The drill may be gone or its slot emptied since the panel opened.
    if (!d || !s || keepSlotNum < 0 || static_cast<size_t>(keepSlotNum) >= d->enchantNumList.size()) {
        SelfClose();
        return;
    }
    const int e = d->enchantNumList[static_cast<size_t>(keepSlotNum)];
    if (e < 0 || !EnchantRow(e)) {
        SelfClose();
        return;
    }
    // Unlike the stale-slot cases above, a lack of stones leaves the panel open.
    if (Held(enchant::REMOVAL_STONE) < 1) {
        Caution("素材不足");
        return;
    }
    // The removed enchant returns to stock, so a full stock refuses the removal. The return
    // applies even when there is no hub to show the caution.
    if (s->GetEnchantData(e).haveAmount >= ResourcesMaster::ENCHANT_MAX_AMOUNT) {
        CommonCanvas* hub = Hub();
        if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) {
            c->PanelInit(HomeText("エンチャント所持上限"));
        }
        return;
    }
    Se(17);
    s->GetEnchantData(e).AddAmount(1);
    s->GetSozaiData(enchant::REMOVAL_STONE).DecAmount(1);
    d->enchantNumList[static_cast<size_t>(keepSlotNum)] = -1;
    // Runs after the slot is set to -1, so the recalculation works on the list without the removed
    // enchant.
    d->CalcAddKouka();
    RestoreHeldDrillExtras();
    const int id = d->uniqueId;
    SaveNow();
    RefreshViews(id);
    SelfClose();
}

void EnchantDeletePanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
