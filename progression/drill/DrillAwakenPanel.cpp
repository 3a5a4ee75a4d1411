/*
 * Raises one drill's plusAmount by spending its awakening material. PanelInit takes the drill
 * selected in the hub's list and fixes the material; PressAddButton and PressBackButton move
 * currentAmount within its limits, and ReLoad redraws the preview. A completed long press hands
 * Callback to the ProgressPanel, or runs it at once when there is none. Callback checks the
 * conditions again, changes the drill and the slot, saves and closes. The drill is held as an id
 * in dsdId and looked up anew whenever it is needed.
 */
#include "progression/drill/DrillAwakenPanel.h"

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
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace game::drillawakenpanelparts;

using namespace workshop;

namespace {

using engine::math::SaturatingToInt;

}  // namespace

bool DrillAwakenPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillAwakenPanel::GetDrillSaveData() const { return FindDrill(dsdId); }

// The result is bounded by the material held and by the room left under MAX_AWAKEN_AMOUNT, and is
// not below 0. With 5 chosen, a step of 10 and 12 held, an unawakened drill gives 12; at
// plusAmount 95 the room is 5, so it gives 5. The sum is made in 64 bits because a large step
// could overflow an int.
int DrillAwakenPanel::AddAmount(int current, int64_t step, int held, int plusAmount) {
    int64_t c = std::min<int64_t>(static_cast<int64_t>(current) + step, held);
    const int64_t room = static_cast<int64_t>(MAX_AWAKEN_AMOUNT) - plusAmount;
    if (c >= room) c = std::max<int64_t>(0, room);
    return SaturatingToInt(std::max<int64_t>(0, c));
}

int DrillAwakenPanel::BackAmount(int current, int64_t step) {
    return SaturatingToInt(std::max<int64_t>(0, static_cast<int64_t>(current) - step));
}

// The first awakening ever counts as 100 times the gain, and each further one as the gain once.
// With base 50, gain 2 and n = 3, a drill at plusAmount 0 gets 50 + 200 + 4 = 254, while one
// already awakened gets 50 + 6 = 56. The formula expects n of at least 1: at plusAmount 0, n = 0
// would still add 99 gains, so both callers rule out 0 first.
std::array<int, 8> DrillAwakenPanel::AfterStatus(const std::array<int, 8>& base, const std::array<int, 8>& gains,
                                                 int plusAmount, int n) {
    std::array<int, 8> out{};
    for (size_t k = 0; k < out.size(); ++k) {
        const int64_t a = gains[k];
        const int64_t v = plusAmount > 0 ? base[k] + static_cast<int64_t>(n) * a
                                         : base[k] + 100 * a + (static_cast<int64_t>(n) - 1) * a;
        out[k] = SaturatingToInt(v);
    }
    return out;
}

int64_t DrillAwakenPanel::Step() const {
    const BairituButton* b = bairituButton.Get();
    return b ? b->bairitu : 1;
}

void DrillAwakenPanel::PanelInit() {
    DrillSaveData* d = SelectedDrill();
    if (!d) return;
    const DrillData* row = d->GetDrillData();
    SaveSlot* s = Slot();
    // The panel opens only if the drill's material is a valid index into the slot's list and has
    // been obtained at least once. The range is tested before the element is read, so a row with a
    // negative AwakenSozai ends in the caution.
    const bool got = row && s && row->AwakenSozai >= 0 &&
                     static_cast<size_t>(row->AwakenSozai) < s->sozaiSaveList.size() &&
                     s->sozaiSaveList[static_cast<size_t>(row->AwakenSozai)].isFirstGot;
    if (!got) {
        // No entry on the back key's stack for a panel that does not open.
        Caution("覚醒無し");
        return;
    }
    dsdId = d->uniqueId;
    AddCloseAction(SelfCloseAction());
    Se(0);
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    if (DrillContent* c = drillContent.Get()) c->ContentInit(d);
    awakenSozaiNum = row->AwakenSozai;
    SetSprite(sozaiImage.Get(), SozaiSprite(awakenSozaiNum));
    // The amount must be back at 0 before ReLoad, or the preview would start with the count chosen
    // for the previous drill.
    currentAmount = 0;
    Arm(nagaoshiButton, this, [](Panel* p) { static_cast<DrillAwakenPanel*>(p)->OnLongPressComplete(); });
    if (NagaoshiButton* n = nagaoshiButton.Get()) n->SetNagaoShiEnable(true);
    ReLoad();
    Show();
}

void DrillAwakenPanel::PressAddButton() {
    const DrillSaveData* d = GetDrillSaveData();
    if (!d) return;
    currentAmount = AddAmount(currentAmount, Step(), Held(awakenSozaiNum), d->plusAmount);
    Se(3);
    ReLoad();
}

void DrillAwakenPanel::PressBackButton() {
    currentAmount = BackAmount(currentAmount, Step());
    Se(3);
    ReLoad();
}

void DrillAwakenPanel::ReLoad() {
    const DrillSaveData* d = GetDrillSaveData();
    const SozaiData* m = SozaiRow(awakenSozaiNum);
    sozaiNameText.Set((m ? m->sozaiName() : std::string()) + " x " + std::to_string(currentAmount));
    std::string amount(1, '(');
    amount += FormatN0(static_cast<int64_t>(Held(awakenSozaiNum)) - currentAmount);
    amount += ')';
    sozaiAmountText.Set(std::move(amount));
    // With nothing chosen the texts show dashes and afterStatusList keeps its old values; Callback
    // therefore computes the list itself before using it.
    if (currentAmount == 0 || !d) {
        for (TextSlot& t : statusTextList) t.Set("---");
        return;
    }
    const DrillData* row = d->GetDrillData();
    const std::array<int, 8> gains = row ? row->GetAwakenStatusList() : std::array<int, 8>{};
    afterStatusList = AfterStatus(d->drillKisoStatusList, gains, d->plusAmount, currentAmount);
    for (size_t k = 0; k < statusTextList.size(); ++k) statusTextList[k].Set(FormatN0(afterStatusList[k]));
}

void DrillAwakenPanel::OnLongPressComplete() {
    if (currentAmount == 0) {
        Caution("覚醒素材未選択");
        return;
    }
    LongSe(15);
    // The wait may outlast the panel, so the callback holds a Ref and does nothing when the panel
    // is gone.
    engine::Ref<DrillAwakenPanel> self(this);
    auto callback = [self] {
        if (DrillAwakenPanel* p = self.Get()) p->Callback();
    };
    CommonCanvas* hub = Hub();
    if (ProgressPanel* pp = hub ? hub->progressPanel.Get() : nullptr) {
        pp->PanelInit(callback, AWAKEN_WAIT);
    } else {
        callback();
    }
}

void DrillAwakenPanel::Callback() {
    DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    const DrillData* row = d ? d->GetDrillData() : nullptr;
    if (!d || !s || !row) {
        SelfClose();
        return;
    }
    const int n = currentAmount;
    // Held material and plusAmount may have changed during the wait, so both limits are tested
    // again before anything is written. On a shortage the choice drops to what is still held: 8
    // chosen with 5 left becomes 5.
    if (n <= 0 || Held(awakenSozaiNum) < n || d->plusAmount + static_cast<int64_t>(n) > MAX_AWAKEN_AMOUNT) {
        Caution("素材不足");
        currentAmount = std::min(currentAmount, std::max(0, Held(awakenSozaiNum)));
        ReLoad();
        return;
    }
    afterStatusList = AfterStatus(d->drillKisoStatusList, row->GetAwakenStatusList(), d->plusAmount, n);
    d->drillKisoStatusList = afterStatusList;
    d->maxDurability = row->AD;
    // Only the first awakening refills the durability. This must be tested before plusAmount
    // grows, or the condition would no longer hold.
    if (d->plusAmount == 0) d->nowDurability = static_cast<float>(d->maxDurability);
    d->plusAmount += n;
    d->CalcAddKouka();
    RestoreHeldDrillExtras();
    s->awakenDrillAmount = SaturatingToInt(static_cast<int64_t>(s->awakenDrillAmount) + n);
    // UseSozai spends currentAmount, which still equals n here; changing the field earlier in this
    // method would charge a different amount from the one applied.
    UseSozai();
    UpdateCurrentDrill();
    RefreshDrillBar();
    SaveNow();
    SelfClose();
}

void DrillAwakenPanel::UseSozai() {
    if (SaveSlot* s = Slot(); s && awakenSozaiNum >= 0) s->GetSozaiData(awakenSozaiNum).DecAmount(currentAmount);
}

void DrillAwakenPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
