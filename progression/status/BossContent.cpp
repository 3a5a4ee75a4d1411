/*
 * Fills one boss row by joining the stone table's row (name, picture, pet values) with the slot's
 * record of the same number (kills, pets, switch). ContentInit stores that number in saveNumber,
 * and the other methods use it to find the record again. The switch goes the other way:
 * PressToggle writes it to the slot and has the status menu recalculate.
 */
#include "progression/status/BossContent.h"

#include <string>
#include <vector>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "progression/drill/Workshop.h"
#include "progression/status/CollectionRules.h"
#include "progression/status/StatusPanel.h"

namespace game {

namespace {

const StoneData* StoneRow(int n) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->stoneTable ? rm->stoneTable->Row(n) : nullptr;
}

// The home texts of the status names, in status order.
std::vector<std::string> StatusNames() {
    // The position of a key is its status number, so the order must not change.
    static const char* const keys[8] = {"体力", "採掘力", "攻撃力", "攻撃速度", "移動速度", "防御力", "幸運", "釣り"};
    std::vector<std::string> names;
    for (const char* k : keys) names.push_back(LocalizationManager::HomeText(k));
    return names;
}

// Without a hero the chance is shown for a fishing value of 0.
int FishingValue() {
    Hero* h = Hero::Instance();
    HeroStatusManager* s = h ? h->heroStatusManager.Get() : nullptr;
    return s ? s->currentStatus[HeroStatusManager::Fishing] : 0;
}

}  // namespace

// Hides the row for a boss never destroyed. saveNumber is set before that exit, so
// BossPanel::RowOf can find hidden rows too.
void BossContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    SaveSlot* slot = workshop::Slot();
    const StoneData* row = StoneRow(saveNum);
    if (!slot || !row || slot->GetStoneData(saveNum).destroyAmount == 0) {
        gameObject()->SetActive(false);
        return;
    }
    // A copy for reading; PressToggle writes through GetStoneData instead.
    const StoneSaveData rec = slot->GetStoneData(saveNum);
    engine::Toggle* sw = toggle.Get();
    if (rec.getAmount <= 0) {
        // The backslash keeps the text from containing the trigraph for a tilde, a pair of
        // question marks followed by a dash. The player sees three question marks between the
        // dashes.
        discText.Set("----??\?----");
        if (sw) sw->gameObject()->SetActive(false);
    } else {
        SetKoukaText();
        if (sw) sw->gameObject()->SetActive(true);
    }
    AmountUpdate();
    // An ordinary set would fire the change handler, and merely filling the row would run
    // PressToggle.
    if (sw) sw->SetIsOnWithoutNotify(rec.isKouka);
    nameText.Set(row->stoneName());
    if (engine::Image* img = bossImage.Get()) {
        img->sprite = engine::SpriteLibrary::Load(std::string(StoneData::kSpriteFolder) + row->ImagePass);
    }
    rateText.Set(collection::CaptureRateText(FishingValue(), row->Pet));
    gameObject()->SetActive(true);
}

void BossContent::SetKoukaText() {
    SaveSlot* slot = workshop::Slot();
    const StoneData* row = StoneRow(saveNumber);
    if (!slot || !row) return;
    const std::string text = collection::PetBonusText(row->PetKouka, slot->GetStoneData(saveNumber).getAmount, StatusNames());
    // A pet kind without a bonus yields an empty text, and discText then keeps what it had.
    if (!text.empty()) discText.Set(text);
}

void BossContent::AmountUpdate() {
    SaveSlot* slot = workshop::Slot();
    if (!slot) return;
    amountText.Set(collection::BossAmountText(slot->GetStoneData(saveNumber).getAmount));
}

void BossContent::PressToggle() {
    SaveSlot* slot = workshop::Slot();
    engine::Toggle* sw = toggle.Get();
    if (!slot || !sw) return;
    // Stored before UpdateStatus, so that the refresh works with the new setting.
    slot->GetStoneData(saveNumber).isKouka = sw->isOn();
    if (CommonCanvas* hub = workshop::Hub()) {
        if (StatusPanel* s = hub->statusPanel.Get()) s->UpdateStatus();
    }
}

}  // namespace game
