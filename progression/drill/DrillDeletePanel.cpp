/*
 * Scraps one drill after a long press and lets the player keep one of its enchants. PanelInit
 * stores the drill's uniqueId and arms the button, and a frame later the first filled enchant slot
 * is marked. SelectKeepEnchant moves or clears that mark, and OnLongPressComplete removes the
 * drill, pays out the kept enchant and brings the other open panels up to date.
 */
#include "progression/drill/DrillDeletePanel.h"

#include "engine/runtime/Math.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillAwakenPanelParts.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillawakenpanelparts;

bool DrillDeletePanel::isOpen() const { return gameObject()->activeSelf(); }

// Stores the id and not the pointer, since the drill is looked up again both a frame later and
// when the press completes. A null drill opens nothing.
void DrillDeletePanel::PanelInit(DrillSaveData* dsd) {
    if (!dsd) return;
    Panel::PanelInit();
    currentSaveData = dsd->uniqueId;
    // Cleared so that a choice made for an earlier drill can't carry over to this one.
    keepSlotNum = -1;
    if (engine::GameObject* w = redWaku.Get()) w->SetActive(false);
    if (DrillContent* c = showDrillContent.Get()) c->ContentInit(dsd);
    drillName.Set(dsd->GetDrillNickName());
    for (size_t k = 0; k < enchantListContents.size(); ++k) {
        if (EnchantListContent* e = enchantListContents[k].Get()) e->ContentInit(dsd->enchantNumList[k]);
    }
    Arm(nagaoshiButton, this, [](Panel* p) { static_cast<DrillDeletePanel*>(p)->OnLongPressComplete(); });
    if (NagaoshiButton* n = nagaoshiButton.Get()) n->SetNagaoShiEnable(true);
    Show();
    StartRoutine(MarkFirst(engine::Ref<DrillDeletePanel>(this)));
}

// Marks the first slot that holds an enchant: with -1, 12, 3 it is slot 1. With no enchant nothing
// is marked and keepSlotNum stays -1. The panel and the drill are looked up after the wait, as
// either may be gone by then.
engine::Routine DrillDeletePanel::MarkFirst(engine::Ref<DrillDeletePanel> self) {
    co_await engine::NextFrame();
    DrillDeletePanel* p = self.Get();
    DrillSaveData* d = p ? FindDrill(p->currentSaveData) : nullptr;
    if (!d) co_return;
    for (size_t k = 0; k < d->enchantNumList.size(); ++k) {
        if (d->enchantNumList[k] >= 0) {
            p->MarkRow(static_cast<int>(k));
            break;
        }
    }
}

// One mark object serves all the rows, so it is moved under the chosen row and stretched over it.
// Without a row view the mark is hidden, but keepSlotNum is still set.
void DrillDeletePanel::MarkRow(int slotNum) {
    keepSlotNum = slotNum;
    engine::GameObject* w = redWaku.Get();
    if (!w) return;
    EnchantListContent* row = slotNum >= 0 && static_cast<size_t>(slotNum) < enchantListContents.size()
                                  ? enchantListContents[static_cast<size_t>(slotNum)].Get()
                                  : nullptr;
    if (row) {
        w->transform().SetParent(&row->gameObject()->transform(), false);
        if (auto* rt = w->GetComponent<engine::RectTransform>()) rt->Stretch();
        w->transform().SetAsFirstSibling();
    }
    w->SetActive(row != nullptr);
}

// Pressing the marked slot again clears the choice, and then no enchant is returned.
void DrillDeletePanel::SelectKeepEnchant(int slotNum) {
    if (slotNum == keepSlotNum) {
        keepSlotNum = -1;
        if (engine::GameObject* w = redWaku.Get()) w->SetActive(false);
    } else {
        MarkRow(slotNum);
    }
    Se(0);
}

void DrillDeletePanel::OnLongPressComplete() {
    DrillSaveData* d = FindDrill(currentSaveData);
    SaveSlot* s = Slot();
    if (!d || !s) {
        SelfClose();
        return;
    }
    LongSe(11);
    s->totaldeleteDrillAmount += 1;
    // The id and the kept enchant are copied before the removal, because d must not be read after
    // it. An empty slot gives -1 and so pays out nothing; slot 1 holding enchant 12 adds one to
    // the amount of enchant 12.
    const int id = d->uniqueId;
    const int kept = keepSlotNum >= 0 && static_cast<size_t>(keepSlotNum) < d->enchantNumList.size()
                         ? d->enchantNumList[static_cast<size_t>(keepSlotNum)]
                         : -1;
    s->RemoveDrillById(id);
    d = nullptr;
    if (kept >= 0) s->GetEnchantData(kept).AddAmount(1);

    // Every view follows: the hero and the drill bar, then each open panel, closed when
    // it shows the deleted drill.
    RecomputeHero();
    RefreshDrillBar();
    CommonCanvas* hub = Hub();
    if (hub) {
        if (DrillPanel* list = hub->drillPanel.Get(); list && list->isOpen()) list->RefreshDrillPanel();
        if (StatusPanelOpen()) FrameHooks::Call(FrameHooks::updateStatusPanel);
        if (DrillStatusUIPanel* p = hub->drillStatusUIPanel.Get(); p && p->isOpen()) {
            DrillStatusUI* ui = p->GetStatusUI();
            // A status view without its UI can't tell which drill it shows, so it is closed as
            // well.
            if (!ui || ui->dsdId == id) {
                p->SelfClose();
            } else {
                ui->Refresh();
            }
        }
        if (DrillGetPanel* g = hub->drillGetPanel.Get(); g && g->isOpen()) {
            if (g->dsdId == id) {
                g->SelfClose();
            } else {
                // The deleted drill may have stood in one of the slots shown here, so they are
                // redrawn even when the panel is about another drill.
                g->ShowActiveDrills();
                g->UpdateGotDrillStatus();
            }
        }
        if (DrillAwakenPanel* a = hub->drillAwakenPanel.Get(); a && a->isOpen() && a->dsdId == id) a->SelfClose();
        if (DrillRepairPanel* r = hub->drillRepairPanel.Get(); r && r->isOpen() && r->dsdId == id) r->SelfClose();
        if (DrillTenkePanel* t = hub->drillTenkePanel.Get(); t && t->isOpen() && t->dsdId == id) t->SelfClose();
    }
    SelfClose();
}

void DrillDeletePanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
