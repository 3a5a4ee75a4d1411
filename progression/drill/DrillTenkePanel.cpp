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
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/TenkeStatusSet.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {
using engine::math::SaturatingToInt;
}  // namespace

bool DrillTenkePanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillTenkePanel::GetDrillSaveData() const { return FindDrill(dsdId); }

void DrillTenkePanel::PanelInit() {
    CommonCanvas* hub = Hub();
    DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr;
    DrillContent* cell = list ? list->GetCurrentDrill() : nullptr;
    DrillSaveData* d = cell ? cell->GetDrillSaveData() : nullptr;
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
    const std::array<int, 8> caps = row ? row->GetMaxStatus() : std::array<int, 8>{};
    for (size_t k = 0; k < tenkeStatusSetList.size() && k < caps.size(); ++k) {
        if (TenkeStatusSet* r = tenkeStatusSetList[k].Get()) {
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
    if (Held(TENKE_SOZAI) < using_) {
        Caution("素材不足");
        NokoriPointUpdate();
        return;
    }
    for (size_t k = 0; k < tenkeStatusSetList.size() && k < d->drillKisoStatusList.size(); ++k) {
        if (const TenkeStatusSet* t = tenkeStatusSetList[k].Get()) d->drillKisoStatusList[k] = t->FuriwakeDecideValue();
    }
    if (using_ > 0) s->GetSozaiData(TENKE_SOZAI).DecAmount(using_);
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
    NokoriPointUpdate();
    Se(1);
}

void DrillTenkePanel::SelfClose() {
    for (auto& r : tenkeStatusSetList) {
        if (TenkeStatusSet* t = r.Get()) t->PullNagaoshi();
    }
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
