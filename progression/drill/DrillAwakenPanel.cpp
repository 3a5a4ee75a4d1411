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
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {

using engine::math::SaturatingToInt;

// The drill the drill list has selected, when it still exists.
DrillSaveData* SelectedDrill() {
    CommonCanvas* hub = Hub();
    DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr;
    DrillContent* cell = list ? list->GetCurrentDrill() : nullptr;
    return cell ? cell->GetDrillSaveData() : nullptr;
}

void UpdateCurrentDrill() {
    CommonCanvas* hub = Hub();
    if (DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr) list->UpdateCurrentDrill();
}

template <class F>
void Arm(const engine::Ref<NagaoshiButton>& button, Panel* panel, F f) {
    NagaoshiButton* b = button.Get();
    if (!b) return;
    engine::Ref<Panel> self(panel);
    b->NagaoshiInit([self, f] {
        if (Panel* p = self.Get()) f(p);
    });
}

}  // namespace

// ---- DrillAwakenPanel ----

bool DrillAwakenPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillAwakenPanel::GetDrillSaveData() const { return FindDrill(dsdId); }

int DrillAwakenPanel::AddAmount(int current, int64_t step, int held, int plusAmount) {
    int64_t c = std::min<int64_t>(static_cast<int64_t>(current) + step, held);
    const int64_t room = static_cast<int64_t>(MAX_AWAKEN_AMOUNT) - plusAmount;
    if (c >= room) c = std::max<int64_t>(0, room);
    return SaturatingToInt(std::max<int64_t>(0, c));
}

int DrillAwakenPanel::BackAmount(int current, int64_t step) {
    return SaturatingToInt(std::max<int64_t>(0, static_cast<int64_t>(current) - step));
}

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
    if (n <= 0 || Held(awakenSozaiNum) < n || d->plusAmount + static_cast<int64_t>(n) > MAX_AWAKEN_AMOUNT) {
        Caution("素材不足");
        currentAmount = std::min(currentAmount, std::max(0, Held(awakenSozaiNum)));
        ReLoad();
        return;
    }
    afterStatusList = AfterStatus(d->drillKisoStatusList, row->GetAwakenStatusList(), d->plusAmount, n);
    d->drillKisoStatusList = afterStatusList;
    d->maxDurability = row->AD;
    if (d->plusAmount == 0) d->nowDurability = static_cast<float>(d->maxDurability);
    d->plusAmount += n;
    d->CalcAddKouka();
    RestoreHeldDrillExtras();
    s->awakenDrillAmount = SaturatingToInt(static_cast<int64_t>(s->awakenDrillAmount) + n);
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

// ---- DrillRepairPanel ----

bool DrillRepairPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillRepairPanel::GetDrillSaveData() const { return FindDrill(dsdId); }

std::vector<std::pair<int, int>> DrillRepairPanel::CostRows(const DrillSaveData& d) {
    std::vector<std::pair<int, int>> rows;
    if (const DrillData* row = d.GetDrillData()) {
        for (const auto& r : row->GetMakeSozaiList()) rows.emplace_back(r[0], r[1]);
    } else {
        rows.assign(5, {-1, 0});
    }
    rows.emplace_back(REPAIR_STONE, d.GetEnchantAmount() + 1);
    return rows;
}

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
    if (!Covers(Needs(CostRows(*d)))) {
        Caution("素材不足");
        ReLoad();
        return;
    }
    s->totalRepairAmount += 1;
    d->nowDurability = static_cast<float>(d->maxDurability);
    UseSozai();
    UpdateCurrentDrill();
    RefreshDrillBar();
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

// ---- DrillDeletePanel ----

bool DrillDeletePanel::isOpen() const { return gameObject()->activeSelf(); }

void DrillDeletePanel::PanelInit(DrillSaveData* dsd) {
    if (!dsd) return;
    Panel::PanelInit();
    currentSaveData = dsd->uniqueId;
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
