/*
 * Runs the life of the status menu: opening draws and saves it, a preset or drill choice is
 * written to the save slot and followed by a full redraw, and closing saves again and takes a
 * frame to finish. UpdateStatus is the centre: it reads the slot, recomputes the hero and pushes
 * the results into rows, boxes, texts and images. The slot holds the choices, while the widgets
 * only show them. closing_ spans the time from SelfClose to the end of CloseRoutine and blocks
 * both reopening and a second close.
 */
#include "progression/status/StatusPanel.h"

#include <string>

#include "core/save/AccessoryPresetData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "field/bombs/BombContent.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroStatusManager.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/Workshop.h"
#include "progression/gear/AccessoryBox.h"
#include "progression/status/BuffShowContent.h"
#include "progression/status/DrillOfStatusPanel.h"
#include "progression/status/FuriwakePanel.h"

namespace game {

namespace {

HeroStatusManager* Status() { return Hero::Instance() ? Hero::Instance()->heroStatusManager.Get() : nullptr; }

// Returns a copy, so a snapshot taken before a recompute keeps its old numbers. Without a hero it
// is eight zeros, one for each entry of statusTextList.
std::vector<int> CurrentValues() {
    std::vector<int> v(8, 0);
    if (HeroStatusManager* m = Status()) v.assign(m->currentStatus.begin(), m->currentStatus.end());
    return v;
}

void HeroPicture(engine::Image* img) {
    if (!img || !Hero::Instance()) return;
    if (HeroImageChanger* h = Hero::Instance()->heroImageChanger.Get()) img->sprite = h->GetCurrentHeroImage();
}

}  // namespace

bool StatusPanel::isOpen() const { return gameObject()->activeSelf(); }

void StatusPanel::PanelInit() {
    // An opening during the closing frame would be undone when CloseRoutine resumes and hides the
    // panel, so it is refused.
    if (closing_) return;
    Panel::PanelInit();
    HeroPicture(charaImage.Get());
    UpdateStatus();
    Show();
    if (CommonCanvas* hub = workshop::Hub()) hub->SaveStoneData();
    if (Hero::Instance()) {
        if (HeroImageChanger* h = Hero::Instance()->heroImageChanger.Get()) h->PositionInit();
    }
}

void StatusPanel::UpdateStatus() {
    SaveSlot* s = workshop::Slot();
    if (!s) return;
    rankText.Set(Concat({"Rank:", std::to_string(s->storyRank)}));
    // The snapshot must come before RecomputeHero: taken later, both lists would be equal and the
    // texts would have nothing to count.
    const std::vector<int> before = CurrentValues();
    UpdatePresetButton();
    workshop::RecomputeHero();
    const std::vector<int> after = CurrentValues();
    for (size_t i = 0; i < drills.size(); ++i) {
        if (DrillOfStatusPanel* d = drills[i].Get()) d->ContentInit(static_cast<int>(i));
    }
    for (size_t i = 0; i < accessoryBoxList.size(); ++i) {
        if (AccessoryBox* b = accessoryBoxList[i].Get()) b->ContentInit(static_cast<int>(i));
    }
    if (engine::InputField* f = acceNameField.Get()) f->SetTextWithoutNotify(PresetNameShown(s->GetAccePresetData().presetName));
    std::vector<TextSlot*> texts;
    for (auto& t : statusTextList) texts.push_back(&t);
    UpdateTextNumbers(before, after, texts, 0.2f);
    levelText.Set(Concat({"Lv.", std::to_string(Hero::Instance() ? Hero::Instance()->level : 1)}));
    const int points = FuriwakePanel::GetNokoriPoint();
    // With 5 free points the text is "(5)" and the effect shows. With none, the word stands there
    // instead, as its bare key when the lookup gives nothing, and the effect is off.
    if (points <= 0) {
        std::string home = LocalizationManager::HomeText("振分");
        pointText.Set(home.empty() ? std::string("振分") : home);
    } else {
        pointText.Set(Concat({"(", std::to_string(points), ")"}));
    }
    if (engine::GameObject* e = furiwakeEffect.Get()) e->SetActive(points > 0);
    if (engine::Image* img = currentDrillImage.Get()) {
        HeroStatusManager* m = Status();
        const DrillSaveData* d = m ? m->GetCurrentDrill() : nullptr;
        if (d) img->sprite = workshop::DrillSprite(d->drillTableNumber);
        // With no drill in hand the image is switched off; its sprite still holds the last drill's
        // picture.
        img->SetEnabled(d != nullptr);
    }
    if (BombContent* c = bombContent.Get()) c->ContentInit();
    for (auto& b : buffContentList) {
        if (BuffShowContent* c = b.Get()) c->ContentInit();
    }
}

void StatusPanel::UpdatePresetButton() {
    SaveSlot* s = workshop::Slot();
    // Without a save slot -1 matches no index, so every button turns white. With preset 1 only the
    // second button is yellow.
    const int current = s ? s->heroData.currentAccePresetNum : -1;
    for (size_t i = 0; i < presetButtons.size(); ++i) {
        if (engine::Image* img = presetButtons[i].Get()) {
            img->color = static_cast<int>(i) == current ? engine::Color{1, 0.92156863f, 0.015686275f, 1} : engine::Color::White();
        }
    }
}

// The text slots belong to this panel: each tween ends with it (its target).
void StatusPanel::UpdateTextNumbers(const std::vector<int>& currentValues, const std::vector<int>& targetValues,
                                    std::vector<TextSlot*> texts, float duration) {
    // The three lists are paired by index, so a difference in size rejects the whole call and
    // leaves the texts as they are.
    if (currentValues.empty() || currentValues.size() != targetValues.size() || currentValues.size() != texts.size()) return;
    for (size_t i = 0; i < texts.size(); ++i) {
        TextSlot* slot = texts[i];
        if (!slot) continue;
        slot->Set(std::to_string(currentValues[i]));
        // slot is a bare pointer into this panel, so the callback may touch it only while the
        // reference still finds the panel.
        engine::Ref<StatusPanel> self(this);
        engine::Tweens::Counter(
            currentValues[i], targetValues[i], duration,
            [self, slot](int v) {
                if (self.Get()) slot->Set(std::to_string(v));
            },
            this)
            ->SetEase(engine::Ease::Linear);
    }
}

std::string StatusPanel::PresetNameShown(const std::string& saved) {
    // A freshly constructed AccessoryPresetData supplies the default name to compare with. A name
    // the player chose is returned unchanged, as is the default when no translation is found.
    if (saved != AccessoryPresetData().presetName) return saved;
    const std::string shown = LocalizationManager::HomeText("プリセット名");
    return shown.empty() ? saved : shown;
}

void StatusPanel::ChangeAccePresetName() {
    SaveSlot* s = workshop::Slot();
    engine::InputField* f = acceNameField.Get();
    if (!s || !f) return;
    const std::string clean = workshop::CleanNickname(f->text());
    // The untouched name stays the save's own, so it reads right in either language.
    s->GetAccePresetData().presetName = clean == PresetNameShown(AccessoryPresetData().presetName) ? AccessoryPresetData().presetName : clean;
    // The field is rewritten only if cleaning changed the text, and without a notification, since
    // this is not a new edit.
    if (clean != f->text()) f->SetTextWithoutNotify(clean);
}

void StatusPanel::PressPresetButton(int indexNum) {
    SaveSlot* s = workshop::Slot();
    if (!s || indexNum < 0 || indexNum >= 10) return;
    // The number is stored before the redraw because UpdateStatus reads it back to colour the
    // buttons.
    s->heroData.currentAccePresetNum = indexNum;
    UpdateStatus();
    workshop::Se(5);
}

void StatusPanel::SelectDrill(int slotNum) {
    SaveSlot* s = workshop::Slot();
    if (!s || slotNum < 0 || slotNum >= HeroStatusSaveData::EQUIP_SLOT_COUNT) return;
    workshop::Se(5);
    // The slot is written before the rows and UpdateStatus run, so the redraw follows the new
    // choice.
    s->heroData.setDrillIndex = slotNum;
    for (auto& d : drills) {
        if (DrillOfStatusPanel* row = d.Get()) row->SelectDrill();
    }
    UpdateStatus();
}

void StatusPanel::OpenDrillStatus(int slotNum) {
    SaveSlot* s = workshop::Slot();
    if (!s || slotNum < 0 || slotNum >= HeroStatusSaveData::EQUIP_SLOT_COUNT) return;
    // The range check above guards this index. An id of 0 marks an empty slot, which has no
    // details to open.
    const int id = s->heroData.activeDrillUniqueIdList[static_cast<size_t>(slotNum)];
    if (id == 0) return;
    CommonCanvas* hub = workshop::Hub();
    if (DrillStatusUIPanel* p = hub ? hub->drillStatusUIPanel.Get() : nullptr) p->PanelInitForDrill(id);
}

// Runs once: a second close during the one-frame save (the back key's entry goes only
// after it) is ignored.
void StatusPanel::SelfClose() {
    if (closing_ || !isOpen()) return;
    closing_ = true;
    StartRoutine(CloseRoutine(engine::Ref<StatusPanel>(this)));
}

engine::Routine StatusPanel::CloseRoutine(engine::Ref<StatusPanel> self) {
    // Saving comes before the wait. The routine is static and holds a reference, so after the
    // frame it can find out that the panel is gone and stop. The hub is looked up again for the
    // same reason.
    if (CommonCanvas* hub = workshop::Hub()) hub->SaveStoneData();
    co_await engine::NextFrame();
    StatusPanel* p = self.Get();
    if (!p) co_return;
    workshop::RecomputeHero();
    CommonCanvas* hub = workshop::Hub();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
    // The qualified call reaches the base close directly; a plain SelfClose would enter the
    // override above and return at once, as closing_ is still set. The flag is cleared last, when
    // the panel is hidden and may open again.
    p->Panel::SelfClose();
    p->Hide();
    p->closing_ = false;
}

}  // namespace game
