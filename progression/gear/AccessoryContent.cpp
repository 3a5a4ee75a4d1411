/*
 * Draws one accessory row and lets a press put the accessory into the slot being edited or take it
 * out. A row is plain, selected or disabled; ContentInit leaves it plain, and SetSelectColor or
 * SetDisable then marks it. PressMyButton writes the choice to the preset, has the panel update
 * itself and recomputes the hero.
 */
#include "progression/gear/AccessoryContent.h"

#include "core/masterdata/AccessoryData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/drill/Workshop.h"
#include "progression/gear/AccessoryPanel.h"
#include "progression/gear/Gear.h"

namespace game {

namespace {
// White stands in when there is no ResourcesMaster to give the colours.
engine::Color DefaultColor() { return ResourcesMaster::Instance() ? ResourcesMaster::Instance()->defaultColor : engine::Color::White(); }
engine::Color SelectColor() { return ResourcesMaster::Instance() ? ResourcesMaster::Instance()->selectColor : engine::Color::White(); }
}  // namespace

void AccessoryContent::SetColor(engine::Color c) {
    plusAmountColor = c;
    if (engine::Text* t = plusAmountLabel.Get()) t->color = c;
}

void AccessoryContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    SaveSlot* s = workshop::Slot();
    const AccessoryData* row = gear::AccessoryRow(saveNum);
    // A plusAmount of 0 means not owned. Such a row is hidden and the rest of the setup skipped,
    // so its texts keep their old values.
    const bool owned = s && row && s->GetAccessoryData(saveNum).plusAmount != 0;
    gameObject()->SetActive(owned);
    if (!owned) return;
    if (engine::Image* img = accessoryImage.Get()) img->sprite = gear::AccessorySprite(*row);
    nameText.Set(row->accessoryName());
    const AccessorySaveData& a = s->GetAccessoryData(saveNum);
    plusAmountText.Set(a.GetPlustAmountTextWith(row->MaxLevel));
    isMax = a.IsMaxAmount(row->MaxLevel);
    SetColor(engine::Color::White());
    disc.Set(row->accessoryDisc());
    SetDefaultColor();
}

// Undoes both other states, so it has to come before a new mark when a row changes from disabled
// to selected.
void AccessoryContent::SetDefaultColor() {
    if (engine::GameObject* g = selectedBG.Get()) g->SetActive(false);
    if (engine::Button* b = myButton.Get()) b->SetInteractable(true);
    if (engine::Image* img = bg.Get()) img->color = DefaultColor();
    selected_ = false;
}

// Leaves the button enabled, because pressing the selected row again is how the accessory is taken
// off.
void AccessoryContent::SetSelectColor() {
    if (engine::Image* img = bg.Get()) img->color = SelectColor();
    selected_ = true;
}

void AccessoryContent::SetDisable(int) {
    if (engine::Button* b = myButton.Get()) b->SetInteractable(false);
    if (engine::GameObject* g = selectedBG.Get()) g->SetActive(true);
}

// Disabled wins: a row marked both ways does not count as selected.
bool AccessoryContent::isSelected() const {
    return selected_ && !isDisabled();
}

// There is no separate flag; the active state of selectedBG is the state itself, so switching that
// object elsewhere also changes whether presses are accepted.
bool AccessoryContent::isDisabled() const {
    const engine::GameObject* g = selectedBG.Get();
    return g && g->activeSelf();
}

void AccessoryContent::PressMyButton() {
    AccessoryPanel* p = panel.Get();
    SaveSlot* s = workshop::Slot();
    if (!p || !s || isDisabled()) return;
    workshop::Se(5);
    const int slot = p->currentSlotNum;
    if (slot < 0 || slot >= AccessoryPresetData::SLOT_COUNT) return;
    // A press toggles. With accessory 7 in the slot, pressing row 7 stores -1 (empty), while
    // pressing row 4 replaces 7 with 4.
    if (p->GetCurrentSlotAccessoryNumber() == saveNumber) {
        SetDefaultColor();
        s->GetAccePresetData().acceIndexList[static_cast<size_t>(slot)] = -1;
    } else {
        // Called while the preset still holds the old number, before the new one overwrites it.
        p->CurrentSlotContentReset();
        s->GetAccePresetData().acceIndexList[static_cast<size_t>(slot)] = saveNumber;
    }
    p->PanelUpdate();
    // Comes after the preset is written, so the hero is recomputed with the new choice.
    workshop::RecomputeHero();
}

void AccessoryContent::Update() {
    if (isMax) SetColor(gear::Rainbow());
}

}  // namespace game
