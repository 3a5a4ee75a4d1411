/*
 * Shows one artifact from three save lists indexed by saveNumber: enabled, switched on, and level.
 * Refreshing runs as a chain, SetToggleText to ButtonEnableCheck to UpdateText, so a single call
 * at the top renews switch text, price, level, buy button and name. Presses write to the save
 * first and then redraw from it.
 */
#include "progression/status/ArtifactContent.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "field/hero/Hero.h"
#include "progression/drill/Workshop.h"
#include "progression/status/ArtifactRules.h"

namespace game {

namespace {

// Guards the direct indexing of the save lists, as saveNumber is a public field that can hold any
// number.
bool InRange(int n) { return n >= 0 && n < artifact::COUNT; }

// Without a hero the unlock conditions are judged at level 1.
int HeroLevel() { return Hero::Instance() ? Hero::Instance()->level : 1; }

void HeaderUpdate() {
    CommonCanvas* hub = workshop::Hub();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
}

}  // namespace

bool ArtifactContent::Japanese() { return LocalizationManager::JapaneseChosen(); }

void ArtifactContent::ContentInit() {
    hideTitleText.Set(Japanese() ? hideTitle : hideTitle_en);
    SaveSlot* s = workshop::Slot();
    const bool unlocked = s && InRange(saveNumber) && s->kokuinEnableBool[static_cast<size_t>(saveNumber)];
    if (engine::GameObject* cover = hideImageObject.Get()) cover->SetActive(!unlocked);
    CheckHideButton();
    engine::Toggle* t = toggle.Get();
    if (t && isToggleDisable) t->gameObject()->SetActive(false);
    // Shows the saved state without raising the toggle's change event, since nothing has been
    // switched by the player.
    if (t && s && InRange(saveNumber)) t->SetIsOnWithoutNotify(s->KokuinToggleBool[static_cast<size_t>(saveNumber)]);
    SetToggleText();
    gameObject()->SetActive(true);
}

// The open button appears only while CanUnlock holds for the save and the hero's level, so this
// has to run again when either changes.
void ArtifactContent::CheckHideButton() {
    SaveSlot* s = workshop::Slot();
    const bool show = s && artifact::CanUnlock(saveNumber, *s, HeroLevel());
    if (engine::GameObject* b = openButton.Get()) b->SetActive(show);
}

void ArtifactContent::SetToggleText() {
    SaveSlot* s = workshop::Slot();
    const bool on = s && InRange(saveNumber) && s->KokuinToggleBool[static_cast<size_t>(saveNumber)];
    toggleText.Set(on ? "ON" : "OFF");
    ButtonEnableCheck();
}

void ArtifactContent::ChangeToggle() {
    SaveSlot* s = workshop::Slot();
    engine::Toggle* t = toggle.Get();
    if (!s || !t || !InRange(saveNumber)) return;
    s->KokuinToggleBool[static_cast<size_t>(saveNumber)] = t->isOn();
    // Reads the state back from the save, so the text shows what was stored.
    SetToggleText();
}

bool ArtifactContent::ButtonEnableCheck() {
    UpdateText();
    SaveSlot* s = workshop::Slot();
    const int level = s && InRange(saveNumber) ? s->kokuinLevelList[static_cast<size_t>(saveNumber)] : 0;
    // Gold is left out on purpose of the rule: the button stays pressable when gold is short, and
    // PressMyButton then shows the caution. With MaxLevel 50, level 49 can still buy and level 50
    // cannot.
    const bool canBuy = level < MaxLevel && GetValue() != artifact::PRICE_OVERFLOW;
    valueText.Set(artifact::PriceText(saveNumber, kisoValue, level, MaxLevel));
    levelText.Set(artifact::LevelText(level, MaxLevel));
    if (engine::Button* b = myButton.Get()) b->SetInteractable(canBuy);
    return canBuy;
}

int64_t ArtifactContent::GetValue() const {
    SaveSlot* s = workshop::Slot();
    const int level = s && InRange(saveNumber) ? s->kokuinLevelList[static_cast<size_t>(saveNumber)] : 0;
    // The price depends on the level already reached, so it is the cost of the next one and
    // changes with each purchase.
    return artifact::Price(saveNumber, kisoValue, level);
}

void ArtifactContent::PressOpenButton() {
    SaveSlot* s = workshop::Slot();
    if (!s || !InRange(saveNumber)) return;
    s->kokuinEnableBool[static_cast<size_t>(saveNumber)] = true;
    workshop::LongSe(1);
    if (engine::GameObject* cover = hideImageObject.Get()) cover->SetActive(false);
}

// Buys only an unlocked artifact below its maximum, at a price that did not overflow: the
// cover and the disabled button alone do not bar a stale press.
void ArtifactContent::PressMyButton() {
    SaveSlot* s = workshop::Slot();
    if (!s || !InRange(saveNumber)) return;
    const size_t n = static_cast<size_t>(saveNumber);
    if (!s->kokuinEnableBool[n] || s->kokuinLevelList[n] >= MaxLevel) return;
    const int64_t price = GetValue();
    // PRICE_OVERFLOW is a marker and not an amount, so it is tested apart from the comparison with
    // gold. Gold equal to the price is enough.
    if (price == artifact::PRICE_OVERFLOW || s->gold < price) {
        workshop::Caution("お金不足");
        return;
    }
    workshop::Se(4);
    s->gold -= price;
    // Raised only after the price was taken at the old level; ButtonEnableCheck below then shows
    // the next price, or disables the button at the maximum.
    s->kokuinLevelList[n] += 1;
    HeaderUpdate();
    ButtonEnableCheck();
}

void ArtifactContent::UpdateText() {
    if (!InRange(saveNumber)) return;
    SaveSlot* s = workshop::Slot();
    // The effect in the name uses GetKokuinLevel, while the price and the level text read
    // kokuinLevelList directly; a change to how levels are stored has to cover both.
    const int level = s ? s->GetKokuinLevel(saveNumber) : 0;
    kokuinNameText.Set(artifact::EffectText(saveNumber, Japanese() ? kokuinName : kokuinName_en, level));
}

}  // namespace game
