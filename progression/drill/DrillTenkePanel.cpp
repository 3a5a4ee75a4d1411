/*
 * Lets the player plan points onto a drill's base values and pay for them with material. Each row
 * keeps its own plan in addPoint; a press changes it and calls the panel's NokoriPointUpdate,
 * which recomputes the shared nokoriPoint from all plans and has the rows redo their buttons.
 * Nothing reaches the save data until DecideButton writes the planned totals, takes the material
 * and saves. PanelInit has to choose the drill first, since the later steps find it again through
 * dsdId.
 */
#include "progression/drill/DrillTenkePanel.h"

#include "engine/runtime/Math.h"

#include <algorithm>
#include <limits>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Text.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {
using engine::math::SaturatingToInt;
}  // namespace

// ---- TenkeStatusSet ----

int64_t TenkeStatusSet::StepSize() const {
    const DrillTenkePanel* p = panel.Get();
    const BairituButton* b = p ? p->bairituButton.Get() : nullptr;
    return b ? b->bairitu : 1;
}

int TenkeStatusSet::Nokori() const {
    const DrillTenkePanel* p = panel.Get();
    return p ? p->nokoriPoint : 0;
}

void TenkeStatusSet::ContentInit(int statusNum, int currentStatus, int maxStatus) {
    statusNumber = statusNum;
    addPoint = 0;
    currentPoint = currentStatus;
    maxPoint = maxStatus;
    std::string max;
    // A cap of 0 or less leaves the text blank. A value of 120 over a cap of 100 reads 120, so the
    // shown maximum is not below the value.
    if (maxStatus > 0) {
        max = "MAX: ";
        max += FormatN0(std::max(maxStatus, currentStatus));
    }
    maxPointText.Set(std::move(max));
    totalPointText.Set(currentStatus <= 0 ? std::string() : FormatN0(currentStatus));
    if (engine::Text* t = totalPointLabel.Get()) t->color = engine::Color::White();
    isMax = static_cast<int64_t>(addPoint) + currentPoint >= maxPoint;
}

void TenkeStatusSet::EndHold() {
    isPush = false;
    _duration = 0;
    _waitDuration = 0;
}

void TenkeStatusSet::ButtonCheck() {
    std::string add;
    if (addPoint > 0) {
        add.assign(1, '+');
        add += std::to_string(addPoint);
    }
    addPointText.Set(std::move(add));
    // Plus needs both a point left over and room under the cap, so nokoriPoint must be up to date
    // before this runs.
    const bool plus = Nokori() > 0 && static_cast<int64_t>(currentPoint) + addPoint < maxPoint;
    const bool minus = addPoint > 0;
    if (isPush && ((isPlus && !plus) || (!isPlus && !minus))) EndHold();
    addButton.Set(plus);
    backButton.Set(minus);
}

void TenkeStatusSet::SetAddPointText(int amount) { addPointText.Set(FormatN0(amount)); }

void TenkeStatusSet::PressAddButton() {
    Se(3);
    // Room is measured from the saved value, not from the plan. With value 95, cap 100, plan 3,
    // step 10 and 50 points left, room is 5 and wanted is 13, so the plan becomes 5.
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(maxPoint) - currentPoint);
    const int64_t wanted = static_cast<int64_t>(addPoint) + std::min<int64_t>(StepSize(), std::max(0, Nokori()));
    // Never below 0: a value above its cap (after awakening) plans nothing.
    addPoint = SaturatingToInt(std::max<int64_t>(0, std::min(room, wanted)));
    SetAddPointText(addPoint);
    if (DrillTenkePanel* p = panel.Get()) p->NokoriPointUpdate();
}

void TenkeStatusSet::PressBackButton() {
    Se(3);
    addPoint = SaturatingToInt(std::max<int64_t>(0, static_cast<int64_t>(addPoint) - StepSize()));
    SetAddPointText(addPoint);
    if (DrillTenkePanel* p = panel.Get()) p->NokoriPointUpdate();
}

void TenkeStatusSet::PushNagaoshi(bool b) {
    isPush = true;
    isPlus = b;
    _duration = 0;
    _waitDuration = 0;
}

void TenkeStatusSet::PullNagaoshi() { EndHold(); }

int TenkeStatusSet::FuriwakeDecideValue() const { return SaturatingToInt(static_cast<int64_t>(currentPoint) + addPoint); }

void TenkeStatusSet::FuriwakeReset() {
    addPoint = 0;
    addPointText.Set("");
    totalPointText.Set(currentPoint <= 0 ? std::string() : FormatN0(currentPoint));
    isMax = currentPoint >= maxPoint;
    if (engine::Text* t = totalPointLabel.Get()) t->color = engine::Color::White();
}

void TenkeStatusSet::Step() {
    if (isMax) {
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        if (engine::Text* t = totalPointLabel.Get(); t && rm) t->color = rm->RainbowColor();
    }
    if (!isPush) return;
    ++_duration;
    ++_waitDuration;
    // With limits of 22 and 1, the first repeat comes on the 23rd step of a hold and the next ones
    // on every second step.
    if (_waitDuration > _waitHold && _duration > _threshold) {
        _duration = 0;
        if (isPlus && addButton.value) {
            ++repeats;
            PressAddButton();
        } else if (!isPlus && backButton.value) {
            ++repeats;
            PressBackButton();
        }
    }
}

void TenkeStatusSet::Update() { Step(); }

// ---- DrillTenkePanel ----

bool DrillTenkePanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillTenkePanel::GetDrillSaveData() const { return FindDrill(dsdId); }

void DrillTenkePanel::PanelInit() {
    CommonCanvas* hub = Hub();
    DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr;
    DrillContent* cell = list ? list->GetCurrentDrill() : nullptr;
    DrillSaveData* d = cell ? cell->GetDrillSaveData() : nullptr;
    // Without a selected drill no close action is added, no sound is played and the panel is not
    // shown.
    if (!d) return;
    dsdId = d->uniqueId;
    AddCloseAction(SelfCloseAction());
    Se(0);
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    ContentUpdate();
    Show();
}

void DrillTenkePanel::ContentUpdate() {
    const DrillSaveData* d = GetDrillSaveData();
    const DrillData* row = d ? d->GetDrillData() : nullptr;
    // A missing drill or master row gives caps of 0.
    const std::array<int, 8> caps = row ? row->GetMaxStatus() : std::array<int, 8>{};
    for (size_t k = 0; k < tenkeStatusSetList.size() && k < caps.size(); ++k) {
        if (TenkeStatusSet* r = tenkeStatusSetList[k].Get()) {
            // The link is set here because NokoriPointUpdate below makes each row read the
            // remaining points through it.
            r->panel = this;
            r->ContentInit(static_cast<int>(k), d ? d->drillKisoStatusList[k] : 0, caps[k]);
        }
    }
    NokoriPointUpdate();
}

int DrillTenkePanel::GetUsingPoint() const {
    int64_t sum = 0;
    for (const auto& r : tenkeStatusSetList) {
        if (const TenkeStatusSet* t = r.Get()) sum += t->addPoint;
    }
    return SaturatingToInt(sum);
}

void DrillTenkePanel::NokoriPointUpdate() {
    // Recomputed from the held material and all plans instead of being counted down, so it cannot
    // drift. Holding 50 with plans of 3 and 5 leaves 42. It goes below 0 when the held amount has
    // dropped under the plans. It is set before the loop because ButtonCheck reads it.
    nokoriPoint = SaturatingToInt(static_cast<int64_t>(Held(TENKE_SOZAI)) - GetUsingPoint());
    enableTenkePointText.Set(FormatN0(nokoriPoint));
    for (auto& r : tenkeStatusSetList) {
        if (TenkeStatusSet* t = r.Get()) t->ButtonCheck();
    }
}

void DrillTenkePanel::DecideButton() {
    DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    if (!d || !s) return;
    const int using_ = GetUsingPoint();
    // Compared with the material held now, which may have changed since the plan was made. On a
    // shortage the plans stay and nothing is written.
    if (Held(TENKE_SOZAI) < using_) {
        Caution("素材不足");
        NokoriPointUpdate();
        return;
    }
    for (size_t k = 0; k < tenkeStatusSetList.size() && k < d->drillKisoStatusList.size(); ++k) {
        // Stores the finished total, not a difference: value 40 with plan 5 stores 45.
        if (const TenkeStatusSet* t = tenkeStatusSetList[k].Get()) d->drillKisoStatusList[k] = t->FuriwakeDecideValue();
    }
    if (using_ > 0) s->GetSozaiData(TENKE_SOZAI).DecAmount(using_);
    // Reads the stored values back and zeroes the plans, so a second press does not add or pay
    // again.
    ContentUpdate();
    Se(4);
    CommonCanvas* hub = Hub();
    if (DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr) list->UpdateCurrentDrill();
    SaveNow();
}

void DrillTenkePanel::FuriwakeCansel() {
    for (auto& r : tenkeStatusSetList) {
        if (TenkeStatusSet* t = r.Get()) t->FuriwakeReset();
    }
    // Comes after all the resets, since the remainder counts every row's plan.
    NokoriPointUpdate();
    Se(1);
}

void DrillTenkePanel::SelfClose() {
    for (auto& r : tenkeStatusSetList) {
        // ContentInit does not clear isPush, so a hold left on could carry over into the next
        // opening.
        if (TenkeStatusSet* t = r.Get()) t->PullNagaoshi();
    }
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
