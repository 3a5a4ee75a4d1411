/*
 * Runs one fishing session at a spot. PanelInit copies the spot, hides the header's content,
 * places a FishingSet at the spot's position and draws the counts; the button passes presses to
 * that set, whose count UpdateText reads back. SelfClose closes the set and brings the header
 * back. The hero, the save and the hub are looked up at each use, and the numbers shown fall back
 * to 0 when their source is absent.
 */
#include "progression/fishing/FishingPanel.h"

#include "core/masterdata/FishTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "progression/drill/Workshop.h"
#include "progression/fishing/FishingRules.h"
#include "progression/fishing/FishingSet.h"

namespace game {

namespace {

int FishingPower() {
    Hero* h = Hero::Instance();
    HeroStatusManager* s = h ? h->heroStatusManager.Get() : nullptr;
    return s ? s->currentStatus[HeroStatusManager::Fishing] : 0;
}

void ShowHeaderContent(bool on) {
    CommonCanvas* hub = CommonCanvas::Instance();
    HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr;
    if (engine::GameObject* c = h ? h->contentParent.Get() : nullptr) c->SetActive(on);
}

}  // namespace

void FishingPanel::PanelInit(const FishingPointStatus& fps) {
    status = fps;
    PanelInit_NoneAudio();
    if (engine::InputField* f = nameField.Get()) {
        // Setting the text without notifying keeps onValueChanged from calling ChangeName and
        // writing the name back to the save during opening.
        if (SaveModel* s = SaveModel::Instance()) f->SetTextWithoutNotify(s->commonSaveData.userName);
    }
    ShowHeaderContent(false);
    Show();
    // A set left by an earlier opening (never closed) goes first.
    if (FishingSet* old = fishingSet.Get()) old->SelfClose();
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    // The master data may name another template; an empty name or unloaded data falls back to the
    // one FishingBuilder registers.
    const std::string name = rm && !rm->fishingSetPrefab.empty() ? rm->fishingSetPrefab : std::string(kSetTemplate);
    if (engine::GameObject* g = engine::Prefabs::Instantiate(name)) {
        g->transform().SetPosition({static_cast<float>(status.fishingPosition.x), static_cast<float>(status.fishingPosition.y), 0.0f});
        if (FishingSet* set = g->GetComponent<FishingSet>()) {
            fishingSet = set;
            set->FishingInit(status);
        }
    }
    UpdateText();
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SaveStoneData();
}

void FishingPanel::UpdateText() {
    const int power = FishingPower();
    SaveModel* save = SaveModel::Instance();
    SaveSlot* slot = save ? &save->GetNowSaveSlot() : nullptr;
    fishingPowText.Set(FormatN0(power));
    totalCountText.Set(FormatN0(slot ? slot->totalFishingCount : 0));
    FishingSet* set = fishingSet.Get();
    countText.Set(FormatN0(set ? set->nowFishingCount : 0));
    for (size_t i = 0; i < enableFishImageList.size(); ++i) {
        engine::Image* img = enableFishImageList[i].Get();
        if (!img) continue;
        const FishSozaiData* row = i < status.fishList.size() ? fishing::FishRow(status.fishList[i]) : nullptr;
        // A fish stays hidden while the hero's power is below its need: with NeedPower 50, power
        // 49 hides it and 50 shows it. Pictures past the end of the spot's fish list have no row
        // and are hidden the same way.
        if (!row || power < row->NeedPower) {
            img->gameObject()->SetActive(false);
            continue;
        }
        img->sprite = fishing::FishSprite(status.fishList[i]);
        const bool caught = slot && slot->GetFishSaveData(status.fishList[i]).isFirstGot;
        img->color = caught ? engine::Color::White() : engine::Color::Black();
        img->gameObject()->SetActive(true);
    }
}

void FishingPanel::ChangeName() {
    engine::InputField* f = nameField.Get();
    SaveModel* s = SaveModel::Instance();
    if (!f || !s) return;
    // Plain text of at most 16 characters: a longer name would silence every upload of
    // the player's data.
    s->commonSaveData.userName = workshop::CleanNickname(f->text());
}

void FishingPanel::FishingButton() {
    if (FishingSet* set = fishingSet.Get()) set->PressHitButton();
}

void FishingPanel::SelfClose() {
    Panel::SelfClose();
    if (FishingSet* set = fishingSet.Get()) set->SelfClose();
    // With the reference dropped, a FishingButton call after closing finds no set and does
    // nothing.
    fishingSet.Reset();
    ShowHeaderContent(true);
    Hide();
}

bool FishingPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
