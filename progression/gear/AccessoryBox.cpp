/*
 * Joins two pieces of save data for one slot number: the unlock flag in heroData and the accessory
 * index in the current preset. ContentInit reads both to draw the slot and has to run first, as it
 * sets slotNum for the other methods. A purchase goes from UnlockButton through the yes/no dialog
 * to Callback, which changes flag and gold, saves and refreshes the header.
 */
#include "progression/gear/AccessoryBox.h"

#include <string>

#include "core/masterdata/AccessoryData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/drill/Workshop.h"
#include "progression/gear/AccessoryPanel.h"
#include "progression/gear/Gear.h"

namespace game {

// A missing save or a slot number out of range counts as locked.
bool AccessoryBox::IsUnlocked() const {
    SaveSlot* s = workshop::Slot();
    return s && slotNum >= 0 && slotNum < HeroStatusSaveData::ACCESSORY_SLOT_COUNT &&
           s->heroData.accessoryUnlockList[static_cast<size_t>(slotNum)];
}

void AccessoryBox::SetColor(engine::Color c) {
    plusAmountColor = c;
    if (engine::Text* t = plusAmountLabel.Get()) t->color = c;
}

void AccessoryBox::ContentInit(int num) {
    slotNum = num;
    if (engine::GameObject* u = unlockButton.Get()) u->SetActive(!IsUnlocked());
    SaveSlot* s = workshop::Slot();
    // An empty slot holds -1; a missing save or a number outside the preset gives the same -1, so
    // all three draw the empty picture.
    const int k = s && num >= 0 && num < AccessoryPresetData::SLOT_COUNT ? s->GetAccePresetData().acceIndexList[static_cast<size_t>(num)] : -1;
    const AccessoryData* row = k >= 0 ? gear::AccessoryRow(k) : nullptr;
    // Cleared before the row is looked at, so a box that now shows an empty slot stops cycling
    // colours in Update.
    isMax = false;
    if (!row) {
        if (engine::Image* img = image.Get()) img->sprite = gear::EmptySlotSprite();
        plusAmountText.Set("");
    } else {
        if (engine::Image* img = image.Get()) img->sprite = gear::AccessorySprite(*row);
        // s needs no test here: a row exists only if k was read from the save.
        const AccessorySaveData& a = s->GetAccessoryData(k);
        plusAmountText.Set(a.GetPlustAmountText(row->MaxLevel));
        isMax = a.IsMaxAmount(row->MaxLevel);
    }
    // Wipes the last rainbow colour left by an earlier maxed accessory; Update colours the text
    // again if isMax is set.
    SetColor(engine::Color::White());
}

void AccessoryBox::PressMyButton() {
    if (!IsUnlocked()) return;
    CommonCanvas* hub = workshop::Hub();
    if (AccessoryPanel* p = hub ? hub->accessoryPanel.Get() : nullptr) {
        p->PanelInit(slotNum);
        p->SetNormalizedPos();
    }
}

void AccessoryBox::UnlockButton() {
    gear::ShowMessage(Concat({gear::NpcText("アクセサリー解放質問"), FormatN0(unlockValue), " G"}));
    CommonCanvas* hub = workshop::Hub();
    if (YesNoPanel* yn = hub ? hub->yesNoPanel.Get() : nullptr) {
        // The dialog may be answered after this box is gone, so the callback holds a reference and
        // checks it, not a bare this.
        engine::Ref<AccessoryBox> self(this);
        yn->PanelInit([self](int answer) {
            if (AccessoryBox* b = self.Get()) b->Callback(answer);
        });
    }
}

void AccessoryBox::Callback(int num) {
    CommonCanvas* hub = workshop::Hub();
    // Only 1 means yes. Other answers just close the text window in which UnlockButton put the
    // question.
    if (num != 1) {
        if (TextWindowPanel* t = hub ? hub->textWindowPanel.Get() : nullptr) t->SelfClose();
        return;
    }
    SaveSlot* s = workshop::Slot();
    if (!s || slotNum < 0 || slotNum >= HeroStatusSaveData::ACCESSORY_SLOT_COUNT) return;
    // Having exactly the price is enough: 500 gold for a price of 500 leaves 0.
    if (s->gold < unlockValue) {
        gear::ShowMessage(gear::NpcText("お金不足"));
        return;
    }
    if (IsUnlocked()) return;  // bought already (a second dialog answered twice)
    s->heroData.accessoryUnlockList[static_cast<size_t>(slotNum)] = true;
    s->gold -= unlockValue;
    if (engine::GameObject* u = unlockButton.Get()) u->SetActive(false);
    workshop::Se(7);
    gear::ShowMessage(gear::NpcText("アクセサリー解放完了"));
    // Called once both the flag and the gold have changed, so the purchase is saved as a whole.
    workshop::SaveNow();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
}

void AccessoryBox::Update() {
    if (isMax) SetColor(gear::Rainbow());
}

}  // namespace game
