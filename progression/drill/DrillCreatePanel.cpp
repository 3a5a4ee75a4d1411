/*
 * Lets the player pick a drill kind, see its cost and make it from materials.
 * DrillCreateSelectPanel builds a row for each released, makeable kind, and a tap on a row opens
 * DrillCreatePanel for that table index. There ReLoad compares the recipe with the materials held
 * and enables the button; the long press leads through the ProgressPanel to Callback, which checks
 * again, adds the drill, spends the cost, refreshes the other panels and saves. The chosen enchant
 * is not stored here but reached through the functions in enchantSeam, which may be unset.
 */
#include "progression/drill/DrillCreatePanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {

// The colour is packed with red in the highest byte and alpha in the lowest, so 0xFF0000FF is
// opaque red.
engine::Color ColorOf(uint32_t c) {
    return engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                     static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

std::vector<std::pair<int, int>> RecipeRows(const DrillData& row) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : row.GetMakeSozaiList()) out.emplace_back(r[0], r[1]);
    return out;
}

}  // namespace

// ---- UseSozaiContent ----

bool UseSozaiContent::ContentInit(int num, int need, int total) {
    saveNumber = num;
    needAmount = need;
    // An unused recipe row hides itself and reports success, so it does not block the creation.
    if (num < 0) {
        gameObject()->SetActive(false);
        return true;
    }
    // need is this row's own cost, total the cost of the same material over the whole recipe. The
    // name shows need, while the sum below it and the result go by total: holding 12 with a total
    // of 10 reads "12 → 2", and holding 3 shows the 3 in red.
    total = std::max(total, need);
    SetSprite(sozaiImage.Get(), SozaiSprite(num));
    const SozaiData* row = SozaiRow(num);
    sozaiName.Set((row ? row->sozaiName() : std::string()) + " x " + std::to_string(need));
    const int have = Held(num);
    if (have >= total) {
        calcText.Set(std::to_string(have) + " → " + std::to_string(static_cast<int64_t>(have) - total));
    } else {
        calcText.Set("<color=red>" + std::to_string(have) + "</color> → 0");
    }
    gameObject()->SetActive(true);
    return have >= total;
}

// Recipe rows may name the same material more than once. If two rows ask for 3 and 5 of one
// material, both are tested against 8, so holding 6 fails both although it would cover either
// alone.
bool UseSozaiContent::InitRows(const std::vector<engine::Ref<UseSozaiContent>>& contents,
                               const std::vector<std::pair<int, int>>& rows) {
    const std::map<int, int> needs = Needs(rows);
    bool enough = true;
    for (size_t k = 0; k < contents.size() && k < rows.size(); ++k) {
        UseSozaiContent* u = contents[k].Get();
        if (!u) continue;
        const auto [num, need] = rows[k];
        auto it = needs.find(num);
        // ContentInit stands left of the && so that it runs for each row; the other way round, the
        // first shortage would leave the later rows undrawn.
        enough = u->ContentInit(num, need, it == needs.end() ? need : it->second) && enough;
    }
    return enough;
}

// ---- DrillCreateSelectContent ----

void DrillCreateSelectContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    ContentUpdate();
}

void DrillCreateSelectContent::ContentUpdate() {
    const DrillData* row = DrillRow(saveNumber);
    if (!row) return;
    SetSprite(drillImage.Get(), DrillSprite(saveNumber));
    drillNameText.Set(row->drillName());
    int have = 0;
    CommonCanvas* hub = Hub();
    if (DrillCreateSelectPanel* list = hub ? hub->drillCreateSelectPanel.Get() : nullptr) {
        // The counts are indexed by drill table row. When the panel or the entry is absent, the
        // row shows 0.
        if (saveNumber >= 0 && static_cast<size_t>(saveNumber) < list->haveAmountList.size()) {
            have = list->haveAmountList[static_cast<size_t>(saveNumber)];
        }
    }
    haveAmountText.Set(HomeText("所持数") + ": " + std::to_string(have));
    const auto recipe = row->GetMakeSozaiList();
    for (size_t k = 0; k < sozaiImageList.size() && k < recipe.size(); ++k) {
        if (NeedSozaiImageBG* n = sozaiImageList[k].Get()) n->ContentInit(recipe[k][0], recipe[k][1]);
    }
}

void DrillCreateSelectContent::PressMyButton() {
    CommonCanvas* hub = Hub();
    if (DrillCreatePanel* p = hub ? hub->drillCreatePanel.Get() : nullptr) p->PanelInit(saveNumber);
}

// ---- DrillCreateSelectPanel ----

bool DrillCreateSelectPanel::isOpen() const { return gameObject()->activeSelf(); }

// The references are dropped before the objects behind them are destroyed, so contentList does not
// keep entries for dead rows.
void DrillCreateSelectPanel::DestroyRows() {
    contentList.clear();
    DestroyChildren(contentParent.Get());
}

void DrillCreateSelectPanel::PanelInit() {
    Panel::PanelInit();
    DestroyRows();
    SaveSlot* s = Slot();
    // The counts must be filled before the rows are built, because each row's ContentInit reads
    // them back from this panel through the hub.
    haveAmountList = s ? s->GetDrillAmountBySyurui() : std::vector<int>{};
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->drillTable) {
        for (size_t i = 0; i < rm->drillTable->masters.size(); ++i) {
            const DrillData& row = rm->drillTable->masters[i];
            if (row.Release == 0 || !row.GetMakeEnable()) continue;
            engine::GameObject* obj = engine::Prefabs::Instantiate(rowTemplate, contentParent.Get());
            auto* c = obj ? obj->GetComponent<DrillCreateSelectContent>() : nullptr;
            if (!c) {
                spdlog::error("workshop: the row template {} makes no row", rowTemplate);
                // One template serves all rows, so the loop stops at the first failure instead of
                // logging the same error for each remaining kind.
                break;
            }
            obj->SetName("DrillCreateRow" + std::to_string(i));
            obj->SetActive(true);
            c->ContentInit(static_cast<int>(i));
            contentList.emplace_back(c);
        }
    }
    if (engine::GameObject* none = noneEnableDrillText.Get()) none->SetActive(contentList.empty());
    Show();
}

void DrillCreateSelectPanel::PanelUpdate() {
    SaveSlot* s = Slot();
    // The list is renewed first, since ContentUpdate takes its count from it. The rows themselves
    // stay, so kinds are neither added nor removed here.
    haveAmountList = s ? s->GetDrillAmountBySyurui() : std::vector<int>{};
    for (auto& c : contentList) {
        if (DrillCreateSelectContent* row = c.Get()) row->ContentUpdate();
    }
}

DrillCreateSelectContent* DrillCreateSelectPanel::RowOf(int saveNumber) const {
    for (const auto& c : contentList) {
        if (DrillCreateSelectContent* row = c.Get(); row && row->saveNumber == saveNumber) return row;
    }
    return nullptr;
}

void DrillCreateSelectPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void DrillCreateSelectPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    DestroyRows();
    Hide();
}

// ---- DrillCreatePanel ----

DrillCreatePanel::EnchantSeam DrillCreatePanel::enchantSeam;

int DrillCreatePanel::CurrentEnchant() {
    return enchantSeam.currentEnchantNumber ? enchantSeam.currentEnchantNumber() : -1;
}

void DrillCreatePanel::SetCurrentEnchant(int n) {
    if (enchantSeam.setCurrentEnchantNumber) enchantSeam.setCurrentEnchantNumber(n);
}

bool DrillCreatePanel::isOpen() const { return gameObject()->activeSelf(); }

// Gives the range a new drill's status can fall in. A positive base or bonus is summed and scaled
// by the minimum and maximum rates, with halves rounded to even. A sum below 1 is printed
// unscaled: base -5 with bonus 3 reads "-2". A negative base without a bonus is printed as it is.
std::string DrillCreatePanel::PreviewText(int d, int bonus) {
    if (d == 0 && bonus == 0) return "0";
    if (bonus > 0 || d > 0) {
        const int64_t s = static_cast<int64_t>(d) + bonus;
        if (s < 1) return FormatN0(s);
        const float lo = ResourcesMaster::DRILL_MIN_RATE * static_cast<float>(s);
        const float hi = ResourcesMaster::DRILL_MAX_RATE * static_cast<float>(s);
        return FormatN0(engine::math::RoundHalfEven<int64_t>(static_cast<double>(lo))) + " ~ " +
               FormatN0(engine::math::RoundHalfEven<int64_t>(static_cast<double>(hi)));
    }
    return FormatN0(d);
}

void DrillCreatePanel::PanelInit(int drillNum) {
    SaveSlot* s = Slot();
    // The holding limit and the table row are checked before Panel::PanelInit, so a refused
    // request leaves the panel's drill and its texts untouched.
    if (s && s->GetHaveDrillAmount() >= ResourcesMaster::GetDrillMaxAmount()) {
        Caution("所持ドリル上限");
        return;
    }
    const DrillData* row = DrillRow(drillNum);
    if (!row) {
        spdlog::warn("workshop: drill row {} is not in the loaded drill table", drillNum);
        return;
    }
    Panel::PanelInit();
    drill = drillNum;
    SetSprite(drillImage.Get(), DrillSprite(drillNum));
    drillName.Set(row->drillName());
    SetCurrentEnchant(-1);
    // The status that may receive the bonus is drawn anew on each opening and kept in a static
    // member of DrillSaveData, so it is still set when Callback constructs the drill.
    DrillSaveData::addAmountSelectNumber = EffectSeams::RandomRange(0, DrillSaveData::STATUS_COUNT);
    const bool revealed = s && s->kokuinEnableBool[DrillSaveData::ADD_AMOUNT_KOKUIN];
    const bool on = s && s->GetKokuinLevel(DrillSaveData::ADD_AMOUNT_KOKUIN) > 0;
    const int level = s ? s->kokuinLevelList[DrillSaveData::ADD_AMOUNT_KOKUIN] : 0;
    const auto base = row->GetBaseStatus();
    for (size_t k = 0; k < statusTextList.size(); ++k) {
        int bonus = 0;
        uint32_t color = 0xFFFFFFFF;
        // Only the drawn status is marked, and only when the kokuin is both enabled and above
        // level 0. The bonus is 10 per level, so level 3 previews 30; the product is made in 64
        // bits and capped to fit an int.
        if (static_cast<int>(k) == DrillSaveData::addAmountSelectNumber && revealed && on) {
            color = kYellow;
            bonus = static_cast<int>(std::min<int64_t>(int64_t{10} * level, INT32_MAX));
        }
        statusColors[k] = color;
        if (k < statusLabels.size()) {
            if (engine::Text* t = statusLabels[k].Get()) t->color = ColorOf(color);
        }
        statusTextList[k].Set(PreviewText(base[k], bonus));
    }
    if (NagaoshiButton* b = createButton.Get()) {
        engine::Ref<DrillCreatePanel> self(this);
        b->NagaoshiInit([self] {
            if (DrillCreatePanel* p = self.Get()) p->OnLongPressComplete();
        });
    }
    if (engine::GameObject* e = enchantButton.Get()) e->SetActive(static_cast<bool>(enchantSeam.openEnchantList));
    // The choice was already set to -1 above, so this call plays no sound and only redraws the
    // enchant cell and hides the reset button.
    RemoveEnchant();
    ReLoad();
    Show();
}

void DrillCreatePanel::SetEnchant() {
    const int e = CurrentEnchant();
    if (EnchantListContent* c = currentEnchant.Get()) c->ContentInit(e);
    if (engine::GameObject* r = resetButton.Get()) r->SetActive(e >= 0);
}

void DrillCreatePanel::RemoveEnchant() {
    if (CurrentEnchant() >= 0) {
        Se(1);
        SetCurrentEnchant(-1);
    }
    SetEnchant();
}

void DrillCreatePanel::OpenEnchantList() {
    if (enchantSeam.openEnchantList) enchantSeam.openEnchantList();
}

bool DrillCreatePanel::RecipeCovered() const {
    const DrillData* row = DrillRow(drill);
    return row && Covers(Needs(RecipeRows(*row)));
}

void DrillCreatePanel::ReLoad() {
    const DrillData* row = DrillRow(drill);
    if (!row) return;
    // Rows naming one material count together.
    const bool enough = UseSozaiContent::InitRows(useSozaiContents, RecipeRows(*row)) && RecipeCovered();
    createEnabled = enough;
    if (NagaoshiButton* b = createButton.Get()) b->SetNagaoShiEnable(enough);
    cationText.Set(enough ? std::string() : CautionText("素材不足"));
}

void DrillCreatePanel::OnLongPressComplete() {
    LongSe(15);
    CommonCanvas* hub = Hub();
    engine::Ref<DrillCreatePanel> self(this);
    auto callback = [self] {
        if (DrillCreatePanel* p = self.Get()) p->Callback();
    };
    if (ProgressPanel* pp = hub ? hub->progressPanel.Get() : nullptr) {
        pp->PanelInit(callback, CREATE_WAIT);
    } else {
        callback();
    }
}

void DrillCreatePanel::Callback() {
    SaveSlot* s = Slot();
    const DrillData* row = DrillRow(drill);
    if (!s || !row) return;
    // What was true when the control was pressed is checked again now.
    if (s->GetHaveDrillAmount() >= ResourcesMaster::GetDrillMaxAmount()) {
        Caution("所持ドリル上限");
        return;
    }
    const int enchant = CurrentEnchant();
    // No enchant (-1) passes; otherwise the index must lie inside the slot's list and at least one
    // must still be held. The size test comes first and guards the element access.
    const bool enchantHeld = enchant < 0 || (static_cast<size_t>(enchant) < s->enchantSaveList.size() &&
                                             s->enchantSaveList[static_cast<size_t>(enchant)].haveAmount >= 1);
    if (!RecipeCovered() || !enchantHeld) {
        Caution("素材不足");
        ReLoad();
        return;
    }
    DrillSaveData made(row->SaveNumber);
    if (enchant >= 0) {
        made.enchantNumList[0] = enchant;
        s->GetEnchantData(enchant).DecAmount(1);
        SetCurrentEnchant(-1);
    }
    // The id is taken before made is moved into the slot; afterwards the drill is found again
    // through it for the result panel.
    const int id = made.uniqueId;
    s->AddDrillData(std::move(made));
    s->makeDrillAmount += 1;
    s->makeDrillAmountSyuruiList = SaveSlot::IncrementValueAtIndex(std::move(s->makeDrillAmountSyuruiList), row->SaveNumber);
    // Materials are spent only after the checks above have passed, and the save comes after both
    // the new drill and its cost are in the slot, so the stored state holds the two together.
    UseSozai();
    CommonCanvas* hub = Hub();
    if (DrillCreateSelectPanel* list = hub ? hub->drillCreateSelectPanel.Get() : nullptr) list->PanelUpdate();
    if (DrillGetPanel* got = hub ? hub->drillGetPanel.Get() : nullptr) got->PanelInit(s->GetDrillData(id));
    if (DrillPanel* drills = hub ? hub->drillPanel.Get() : nullptr; drills && drills->isOpen()) drills->RefreshDrillPanel();
    SaveNow();
    SelfClose();
}

void DrillCreatePanel::UseSozai() {
    const DrillData* row = DrillRow(drill);
    // Needs merges repeated materials just as the check did, so the amounts spent are the ones
    // that were tested.
    if (row) Spend(Needs(RecipeRows(*row)));
}

void DrillCreatePanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

// Grants a drill without a recipe, so no material or enchant is taken. Returns the new drill's id,
// or 0 when there is no save slot. A negative drillNum still adds to the total made but is left
// out of the per-kind tally, which it could not index.
int DrillCreatePanel::CreateDrillByOtherScene(int drillNum) {
    SaveSlot* s = Slot();
    if (!s) return 0;
    DrillSaveData made(drillNum);
    const int id = made.uniqueId;
    s->AddDrillData(std::move(made));
    s->makeDrillAmount += 1;
    if (drillNum >= 0) s->makeDrillAmountSyuruiList = SaveSlot::IncrementValueAtIndex(std::move(s->makeDrillAmountSyuruiList), drillNum);
    CommonCanvas* hub = Hub();
    if (DrillGetPanel* got = hub ? hub->drillGetPanel.Get() : nullptr) got->PanelInit_OpenPanel(s->GetDrillData(id));
    if (DrillPanel* drills = hub ? hub->drillPanel.Get() : nullptr; drills && drills->isOpen()) drills->RefreshDrillPanel();
    SaveNow();
    return id;
}

}  // namespace game
