/*
 * Prices a repair, checks it against the materials held, and on a completed long press refills the
 * drill's durability and pays for it. The panel keeps the drill's unique id and looks the save
 * entry up at each step, so opening must set the id before anything is priced. The display, the
 * check and the payment all build their rows with CostRows, which keeps the price shown equal to
 * the price spent.
 */
#include "progression/drill/DrillRepairPanel.h"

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
#include "progression/drill/DrillAwakenPanelParts.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillawakenpanelparts;

bool DrillRepairPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillRepairPanel::GetDrillSaveData() const { return FindDrill(dsdId); }

// Without a master row, five {-1, 0} placeholders stand in for the recipe, so the repair's own row
// still comes sixth.
std::vector<std::pair<int, int>> DrillRepairPanel::CostRows(const DrillSaveData& d) {
    std::vector<std::pair<int, int>> rows;
    if (const DrillData* row = d.GetDrillData()) {
        for (const auto& r : row->GetMakeSozaiList()) rows.emplace_back(r[0], r[1]);
    } else {
        rows.assign(5, {-1, 0});
    }
    // An enchant amount of 0 costs 1 stone and 3 costs 4. This stays a separate row even if the
    // recipe also uses material 53.
    rows.emplace_back(REPAIR_STONE, d.GetEnchantAmount() + 1);
    return rows;
}

// With no drill selected this returns before any state changes, and the panel isn't shown. ReLoad
// finds its drill through dsdId, so the id is set first.
void DrillRepairPanel::PanelInit() {
    DrillSaveData* d = SelectedDrill();
    if (!d) return;
    Panel::PanelInit();
    dsdId = d->uniqueId;
    if (DrillContent* c = drillContent.Get()) c->ContentInit(d);
    drillName.Set(d->GetDrillNickName());
    Arm(button, this, [](Panel* p) { static_cast<DrillRepairPanel*>(p)->OnLongPressComplete(); });
    ReLoad();
    Show();
}

void DrillRepairPanel::ReLoad() {
    const DrillSaveData* d = GetDrillSaveData();
    if (!d) return;
    // InitRows stands left of the && so that the rows are filled even when materials are short.
    const auto rows = CostRows(*d);
    // Rows naming one material (the recipe's Repair Stone and the repair's own) read
    // their summed need, as the button counts them.
    const bool enough = UseSozaiContent::InitRows(useSozaiContents, rows) && Covers(Needs(rows));
    buttonEnabled = enough;
    if (NagaoshiButton* b = button.Get()) b->SetNagaoShiEnable(enough);
    cationText.Set(enough ? std::string() : CautionText("素材不足"));
}

void DrillRepairPanel::OnLongPressComplete() {
    DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    if (!d || !s) return;
    // Checked again here rather than trusting buttonEnabled, which only reflects the last ReLoad.
    // Recipe rows of 2 stones plus a repair row of 2 need 4 together, hence Needs before Covers.
    if (!Covers(Needs(CostRows(*d)))) {
        Caution("素材不足");
        ReLoad();
        return;
    }
    // The repair is complete in the save data before the progress panel starts; the callback only
    // plays a sound and closes. Filling durability before paying is harmless, as CostRows doesn't
    // read it.
    s->totalRepairAmount += 1;
    d->nowDurability = static_cast<float>(d->maxDurability);
    UseSozai();
    UpdateCurrentDrill();
    RefreshDrillBar();
    // The callback may run after the wait, so it holds a Ref and does nothing if the panel is gone
    // by then.
    engine::Ref<DrillRepairPanel> self(this);
    auto callback = [self] {
        if (DrillRepairPanel* p = self.Get()) p->Callback();
    };
    CommonCanvas* hub = Hub();
    if (ProgressPanel* pp = hub ? hub->progressPanel.Get() : nullptr) {
        pp->PanelInit(callback, REPAIR_WAIT);
    } else {
        callback();
    }
}

void DrillRepairPanel::UseSozai() {
    if (const DrillSaveData* d = GetDrillSaveData()) Spend(Needs(CostRows(*d)));
}

void DrillRepairPanel::Callback() {
    LongSe(12);
    SelfClose();
}

void DrillRepairPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
