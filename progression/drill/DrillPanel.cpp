#include "progression/drill/DrillPanel.h"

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
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillParent.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/NeedSozaiImageBG.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace game::drillpanelparts;

using namespace workshop;

namespace {

engine::Color ColorOf(uint32_t c) {
    return engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                     static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

}  // namespace

bool DrillPanel::isOpen() const { return gameObject()->activeSelf(); }

void DrillPanel::PanelInit() {
    PanelInit_NoneAudio();
    SaveSlot* s = Slot();
    const int inHand = s ? s->heroData.setDrillIndex : -1;
    for (size_t i = 0; i < activeSlotNumColors.size(); ++i) {
        activeSlotNumColors[i] = static_cast<int>(i) == inHand ? 0xFF0000FF : 0x000000FF;
        if (i < activeSlotNumImageList.size()) {
            if (engine::Text* t = activeSlotNumImageList[i].Get()) t->color = ColorOf(activeSlotNumColors[i]);
        }
    }
    RefreshDrillPanel();
}

void DrillPanel::ContentInit() {
    if (engine::GameObject* parent = contentParent.Get()) {
        engine::Transform& t = parent->transform();
        while (t.childCount() > 0) DestroyNow(t.GetChild(t.childCount() - 1)->gameObject());
    }
    for (auto& h : activeDrillParents) {
        if (DrillParent* p = h.Get()) p->ResetChild();
    }
    contentList.clear();
    currentDrill.Reset();
}

void DrillPanel::RefreshDrillPanel() {
    ContentInit();
    SaveSlot* s = Slot();
    const bool any = s && !s->drillSaveList.empty();
    SetShown(drillStatusBG, any);
    if (s) {
        contentList.reserve(s->drillSaveList.size());
        for (const DrillSaveData& d : s->drillSaveList) {
            engine::GameObject* obj = engine::Prefabs::Instantiate(cellTemplate, contentParent.Get());
            DrillContent* cell = obj ? obj->GetComponent<DrillContent>() : nullptr;
            if (!cell) {
                spdlog::error("workshop: the cell template {} makes no drill cell", cellTemplate);
                break;
            }
            obj->SetName("DrillCell" + std::to_string(d.uniqueId));
            obj->SetActive(true);
            cell->ContentInit(&d);
            contentList.emplace_back(cell);
            const auto& ids = s->heroData.activeDrillUniqueIdList;
            for (size_t i = 0; i < ids.size() && i < activeDrillParents.size(); ++i) {
                if (ids[i] == d.uniqueId) {
                    MoveToHolder(cell, static_cast<int>(i));
                    break;
                }
            }
        }
    }
    SetContentIndex();
    UpdateDrillAmount();
    Show();
    if (firstSelection_) StopRoutine(firstSelection_);
    firstSelection_ = StartRoutine(FirstSelection(engine::Ref<DrillPanel>(this)));
}

engine::Routine DrillPanel::FirstSelection(engine::Ref<DrillPanel> self) {
    co_await engine::NextFrame();
    DrillPanel* p = self.Get();
    if (!p) co_return;
    p->firstSelection_ = {};
    for (auto& h : p->activeDrillParents) {
        DrillParent* holder = h.Get();
        if (DrillContent* c = holder ? holder->Held() : nullptr) {
            c->PressMyButton();
            break;
        }
    }
    if (!p->currentDrill && !p->contentList.empty()) {
        if (DrillContent* c = p->contentList.front().Get()) c->PressMyButton();
    }
}

void DrillPanel::SetContentIndex() {
    SaveSlot* s = Slot();
    const int pattern = s ? s->drillSortingPattern : -1;
    if (pattern < 0 || pattern > 2) return;
    struct Key {
        engine::Ref<DrillContent> cell;
        int row, creation;
        bool rock;
    };
    std::unordered_map<int, const DrillSaveData*> byId;
    if (s) {
        byId.reserve(s->drillSaveList.size());
        for (const DrillSaveData& d : s->drillSaveList) byId.emplace(d.uniqueId, &d);
    }
    std::vector<Key> keys;
    keys.reserve(contentList.size());
    for (auto& c : contentList) {
        DrillContent* cell = c.Get();
        if (!cell) continue;
        auto it = byId.find(cell->uniqueId);
        const DrillSaveData* d = it != byId.end() ? it->second : nullptr;
        keys.push_back({c, d ? d->drillTableNumber : cell->saveNumber, d ? d->creationIndex : 0, d && d->isRock});
    }
    auto byPattern = [pattern](const Key& a, const Key& b) {
        switch (pattern) {
            case 0: return a.row != b.row ? a.row < b.row : a.creation < b.creation;
            case 1: return a.creation < b.creation;
            default: return a.rock && !b.rock;
        }
    };
    std::stable_sort(keys.begin(), keys.end(), byPattern);
    contentList.clear();
    engine::GameObject* parent = contentParent.Get();
    for (Key& k : keys) {
        contentList.push_back(k.cell);
        DrillContent* cell = k.cell.Get();
        if (parent && cell && cell->gameObject()->transform().parent() == &parent->transform()) {
            cell->gameObject()->transform().SetAsLastSibling();
        }
    }
}

void DrillPanel::ChangeSortingPattern(int num) {
    if (SaveSlot* s = Slot()) s->drillSortingPattern = num;
    SetContentIndex();
}

void DrillPanel::UpdateDrillAmount() {
    SaveSlot* s = Slot();
    const int have = s ? s->GetHaveDrillAmount() : 0;
    const int max = ResourcesMaster::GetDrillMaxAmount();
    drillAmountText.Set(std::to_string(have) + "/" + std::to_string(max));
    drillAmountColor = have > max ? 0xFF0000FF : 0xFFFFFFFF;
    if (engine::Text* t = drillAmountLabel.Get()) t->color = ColorOf(drillAmountColor);
}

void DrillPanel::ShowCurrentDrillStatus(DrillContent* cell) {
    if (DrillContent* prev = currentDrill.Get(); prev && prev != cell) prev->ChangeSelectOption(false);
    currentDrill = cell;
    DrillSaveData* d = cell ? cell->GetDrillSaveData() : nullptr;
    const DrillData* row = d ? d->GetDrillData() : nullptr;
    SaveSlot* s = Slot();
    bool awaken = false;
    if (row && s && row->AwakenSozai >= 0) {
        awaken = static_cast<size_t>(row->AwakenSozai) < s->sozaiSaveList.size() &&
                 s->sozaiSaveList[static_cast<size_t>(row->AwakenSozai)].isFirstGot;
    }
    SetShown(awakenButton, awaken);
    if (DrillStatusUI* ui = drillStatusUI.Get(); ui && d) ui->StatusInit(d);
}

DrillContent* DrillPanel::CellOf(int uniqueId) const {
    for (const auto& c : contentList) {
        if (DrillContent* cell = c.Get(); cell && cell->uniqueId == uniqueId) return cell;
    }
    return nullptr;
}

void DrillPanel::MoveToList(DrillContent* cell) {
    if (!cell) return;
    if (engine::GameObject* parent = contentParent.Get()) cell->gameObject()->transform().SetParent(&parent->transform(), false);
    cell->activeIndex = -1;
}

void DrillPanel::MoveToHolder(DrillContent* cell, int slot) {
    if (!cell || slot < 0 || static_cast<size_t>(slot) >= activeDrillParents.size()) return;
    DrillParent* holder = activeDrillParents[static_cast<size_t>(slot)].Get();
    if (!holder) return;
    engine::GameObject* g = cell->gameObject();
    g->transform().SetParent(&holder->gameObject()->transform(), false);
    if (auto* rt = g->GetComponent<engine::RectTransform>()) {
        rt->SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->anchoredPosition = {0, 0};
    }
    g->transform().SetLocalPosition({0, 0, 0});
    cell->activeIndex = slot;
}

void DrillPanel::SetActiveDrill(int indexNum) {
    DrillContent* a = currentDrill.Get();
    if (!a || indexNum < 0 || static_cast<size_t>(indexNum) >= activeDrillParents.size()) return;
    Se(5);
    DrillParent* holder = activeDrillParents[static_cast<size_t>(indexNum)].Get();
    DrillContent* b = holder ? holder->Held() : nullptr;
    if (b && b != a) {
        if (a->activeIndex < 0) {
            MoveToList(b);
        } else {
            MoveToHolder(b, a->activeIndex);
        }
    }
    MoveToHolder(a, indexNum);
    UpdateActiveData();
}

void DrillPanel::RemoveActiveDrill() {
    Se(1);
    DrillContent* a = currentDrill.Get();
    if (!a || a->activeIndex == -1) return;
    MoveToList(a);
    UpdateActiveData();
}

void DrillPanel::UpdateActiveData() {
    if (SaveSlot* s = Slot()) {
        auto& ids = s->heroData.activeDrillUniqueIdList;
        for (size_t i = 0; i < ids.size(); ++i) {
            DrillParent* holder = i < activeDrillParents.size() ? activeDrillParents[i].Get() : nullptr;
            DrillContent* c = holder ? holder->Held() : nullptr;
            ids[i] = c && c->GetDrillSaveData() ? c->uniqueId : 0;
        }
    }
    RecomputeHero();
    RefreshDrillBar();
    if (DrillContent* c = currentDrill.Get()) {
        if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(c->GetDrillSaveData());
    }
    SetContentIndex();
}

void DrillPanel::UpdateCurrentDrill() {
    DrillContent* c = currentDrill.Get();
    if (!c || !c->GetDrillSaveData()) return;
    c->ContentUpdate();
    c->PressMyButton();
}

void DrillPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void DrillPanel::SelfClose() {
    SaveSlot* s = Slot();
    if (s && s->GetHaveDrillAmount() > ResourcesMaster::GetDrillMaxAmount()) {
        Caution("所持ドリル上限");
        return;
    }
    if (firstSelection_) StopRoutine(firstSelection_);
    firstSelection_ = {};
    ContentInit();
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

void DrillPanel::OpenAwakenPanel() {
    CommonCanvas* hub = Hub();
    if (DrillAwakenPanel* p = hub ? hub->drillAwakenPanel.Get() : nullptr) p->PanelInit();
}

void DrillPanel::OpenRepairPanel() {
    CommonCanvas* hub = Hub();
    if (DrillRepairPanel* p = hub ? hub->drillRepairPanel.Get() : nullptr) p->PanelInit();
}

void DrillPanel::OpenTenkePanel() {
    CommonCanvas* hub = Hub();
    if (DrillTenkePanel* p = hub ? hub->drillTenkePanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
