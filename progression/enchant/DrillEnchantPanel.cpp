/*
 * Attaches an enchant to the drill selected in the drill list, or upgrades one it already has, in
 * exchange for materials. PanelInit stores the drill's id and clears the pick, which lives in
 * AddEnchantPanel and is reached through Pick and SetPick. A long press leads through
 * OnLongPressComplete and the progress panel to Callback, which checks everything again, changes
 * the drill, takes the payment, saves and closes. The recall mark has its own path, from
 * PressAddSokanButton through a question to the Callback that takes a number.
 */
#include "progression/enchant/DrillEnchantPanel.h"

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
#include "progression/enchant/ContentListPanel.h"
#include "progression/enchant/DrillEnchantPanelParts.h"
#include "progression/enchant/EnchantDeletePanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game {

using namespace game::drillenchantpanelparts;

using namespace workshop;

namespace {

constexpr const char* kEnchantColor = "#FFA500";

void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.Get()) g->SetActive(on);
}

}  // namespace

bool DrillEnchantPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillEnchantPanel::GetDrillSaveData() const { return FindDrill(dsdId); }

std::string DrillEnchantPanel::ShortText() {
    return LocalizationManager::JapaneseChosen() ? "エンチャント素材が足りません。" : "Not enough Materials.";
}

// -1 means nothing is picked, and it is also the answer when the hub or the list panel is absent,
// so attaching then falls back to the random draw.
int DrillEnchantPanel::Pick() {
    CommonCanvas* hub = Hub();
    AddEnchantPanel* list = hub ? hub->addEnchantPanel.Get() : nullptr;
    return list ? list->currentEnchantNumber : -1;
}

void DrillEnchantPanel::SetPick(int n) {
    CommonCanvas* hub = Hub();
    if (AddEnchantPanel* list = hub ? hub->addEnchantPanel.Get() : nullptr) list->currentEnchantNumber = n;
}

void DrillEnchantPanel::PanelInit() {
    CommonCanvas* hub = Hub();
    DrillPanel* drills = hub ? hub->drillPanel.Get() : nullptr;
    DrillContent* selected = drills ? drills->GetCurrentDrill() : nullptr;
    DrillSaveData* d = selected ? selected->GetDrillSaveData() : nullptr;
    // Without a selected drill the panel stays as it was: no id is stored and nothing is shown.
    if (!d) {
        spdlog::warn("enchant attaching: no drill is selected in the drill list");
        return;
    }
    Panel::PanelInit();
    // Must be set before ShowSokanButton and EnableCheck, which find the drill through this id.
    dsdId = d->uniqueId;
    // Cleared directly so that RemoveEnchant below finds no pick and plays no sound on opening;
    // its SetEnchant call still refreshes the row.
    SetPick(-1);
    ShowSokanButton();
    if (DrillContent* c = drillContent.Get()) c->ContentInit(d);
    drillName.Set(ShownName(*d));
    // The button keeps this action beyond the call, so it holds a Ref and does nothing once the
    // panel is gone.
    engine::Ref<DrillEnchantPanel> self(this);
    ArmLongPress(nagaoshiButton, [self] {
        if (DrillEnchantPanel* p = self.Get()) p->OnLongPressComplete();
    });
    RemoveEnchant();
    EnableCheck();
    Show();
}

void DrillEnchantPanel::ShowSokanButton() {
    const DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    // Offered when the drill lacks the mark and at least one recall item is held.
    SetShown(addSokanButton, d && s && !d->isSokan && s->GetItemData(enchant::RECALL_ITEM).haveAmount >= 1);
}

void DrillEnchantPanel::EnableCheck() {
    const DrillSaveData* d = GetDrillSaveData();
    if (!d) return;
    // The price rises with what the drill already carries: a drill with two enchants needs 3
    // materials for the next.
    needSozaiAmount = d->GetEnchantAmount() + 1;
    const DrillData* row = DrillRow(d->drillTableNumber);
    // The drill's rank serves as the material number. If the drill has no table row, the previous
    // number is kept.
    enchantSozaiNum = row ? row->DrillRank : enchantSozaiNum;
    bool enough = Held(enchantSozaiNum) >= needSozaiAmount;
    if (UseSozaiContent* u = useSozaiContent.Get()) {
        u->gameObject()->SetActive(true);
        // When the cost row exists, its own verdict replaces the one worked out above.
        enough = u->ContentInit(enchantSozaiNum, needSozaiAmount);
    }
    cationText.Set(enough ? std::string() : ShortText());
}

void DrillEnchantPanel::SetEnchant() {
    const int pick = Pick();
    // The row is initialised even with a pick of -1, and then hidden together with the reset
    // button.
    if (EnchantListContent* c = currentEnchant.Get()) {
        c->ContentInit(pick);
        c->gameObject()->SetActive(pick >= 0);
    }
    SetShown(resetButton, pick >= 0);
}

void DrillEnchantPanel::RemoveEnchant() {
    if (Pick() >= 0) {
        Se(1);
        SetPick(-1);
    }
    SetEnchant();
}

void DrillEnchantPanel::OpenEnchantList() {
    CommonCanvas* hub = Hub();
    if (AddEnchantPanel* list = hub ? hub->addEnchantPanel.Get() : nullptr) {
        list->PanelInit();
        list->SetNormalizedPos();
    }
}

void DrillEnchantPanel::Message(const std::string& text) {
    CommonCanvas* hub = Hub();
    if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) {
        // With no caution panel to show it, the text goes to the log.
        c->PanelIni_NoneAudio(text);
    } else {
        spdlog::info("enchant attaching: {}", text);
    }
}

void DrillEnchantPanel::OnLongPressComplete() {
    // An early check that spares the player the wait; Callback repeats it, since the stock may
    // change before it runs.
    if (Held(enchantSozaiNum) < needSozaiAmount) {
        Message(ShortText());
        return;
    }
    engine::Ref<DrillEnchantPanel> self(this);
    auto callback = [self] {
        if (DrillEnchantPanel* p = self.Get()) p->Callback();
    };
    CommonCanvas* hub = Hub();
    if (ProgressPanel* pp = hub ? hub->progressPanel.Get() : nullptr) {
        pp->PanelInit(callback, ATTACH_WAIT);
    } else {
        // Without a progress panel the attaching happens at once, with no wait.
        callback();
    }
}

void DrillEnchantPanel::Callback() {
    DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    // The drill or the slot can disappear during the wait, and the panel then closes without
    // charging anything.
    if (!d || !s) {
        SelfClose();
        return;
    }
    const int pick = Pick();
    // What held when the button was pressed is checked again now that it is spent.
    needSozaiAmount = d->GetEnchantAmount() + 1;
    if (Held(enchantSozaiNum) < needSozaiAmount) {
        Message(ShortText());
        EnableCheck();
        return;
    }
    // The range test has to come first, as it guards the index into enchantSaveList. A pick that
    // is out of range, out of stock or without a table row is dropped.
    if (pick >= 0 && (static_cast<size_t>(pick) >= s->enchantSaveList.size() ||
                      s->enchantSaveList[static_cast<size_t>(pick)].haveAmount < 1 || !EnchantRow(pick))) {
        Caution("素材不足");
        SetPick(-1);
        SetEnchant();
        return;
    }
    // With no pick the enchant comes from pool A, so an empty pool must stop the attempt before
    // the draw below.
    if (pick < 0 && enchant::PoolRows(enchant::Pool::A).empty()) {
        spdlog::error("enchant attaching refused: the enchant table has no released one-star row");
        return;
    }
    s->totalEnchantAmount += 1;
    auto attached = [](int row) {
        return CautionText("エンチャント付与") + "\n" + TextColorUtility::ApplyColor(enchant::Name(row), kEnchantColor) + "\n" +
               enchant::Disc(row);
    };
    if (pick < 0) {
        const int row = enchant::Draw(enchant::Pool::A);
        if (!d->IsSlotAvailable()) {
            Message(CautionText("エンチャント上限"));
            return;
        }
        Message(attached(row));
        d->AddEnchant(row);
    } else {
        // Finds the first slot holding the picked enchant: with slots {7, 4, 4} and pick 4, found
        // is 1 and only that slot changes.
        int found = -1;
        for (size_t k = 0; k < d->enchantNumList.size(); ++k) {
            if (d->enchantNumList[k] == pick) {
                found = static_cast<int>(k);
                break;
            }
        }
        const int up = enchant::UpgradeRow(pick);
        // An upgrade replaces the slot in place, so it works even on a full drill. If the enchant
        // has no higher row, it is attached as another copy and needs a free slot.
        if (found >= 0 && up >= 0) {
            d->enchantNumList[static_cast<size_t>(found)] = up;
            Message(CautionText("グレードアップ") + "\n" + enchant::Name(pick) + " => " +
                    TextColorUtility::ApplyColor(enchant::Name(up), kEnchantColor) + "\n" + enchant::Disc(up));
        } else {
            if (!d->IsSlotAvailable()) {
                Caution("エンチャント上限");
                return;
            }
            Message(attached(pick));
            d->AddEnchant(pick);
        }
    }
    d->CalcAddKouka();
    RestoreHeldDrillExtras();
    if (pick >= 0) s->GetEnchantData(pick).DecAmount(1);
    // Charges the amount worked out before the enchant was added: a drill that had two pays 3,
    // although it now holds three.
    s->GetSozaiData(enchantSozaiNum).DecAmount(needSozaiAmount);
    CommonCanvas* hub = Hub();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
    LongSe(13);
    const int id = d->uniqueId;
    RefreshViews(id);
    // Saved after the drill and both stocks have changed, so the save holds the attachment
    // together with its price.
    SaveNow();
    SelfClose();
}

void DrillEnchantPanel::PressAddSokanButton() {
    engine::Ref<DrillEnchantPanel> self(this);
    Ask(CautionText("究極送還付与確認"), [self](int n) {
        if (DrillEnchantPanel* p = self.Get()) p->Callback(n);
    });
}

void DrillEnchantPanel::Callback(int num) {
    CloseQuestion();
    // Any answer other than 1 just closes the question.
    if (num != 1) return;
    DrillSaveData* d = GetDrillSaveData();
    SaveSlot* s = Slot();
    if (!d || !s) return;
    // The item count has no floor: the mark is granted only for an item held now.
    ItemSaveData& item = s->GetItemData(enchant::RECALL_ITEM);
    // Checked again at the answer, because the item or the mark may have changed while the
    // question was open.
    if (d->isSokan || item.haveAmount < 1) {
        Caution("素材不足");
        ShowSokanButton();
        return;
    }
    d->isSokan = true;
    item.DecAmount(1);
    Se(4);
    SaveNow();
    RefreshViews(d->uniqueId);
    ShowSokanButton();
    // RefreshViews does not reach this panel's own cell, so it is redrawn here.
    if (DrillContent* c = drillContent.Get()) c->ContentInit(d);
}

void DrillEnchantPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
