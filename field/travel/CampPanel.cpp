/*
 * Runs the camp: opening it ends active item effects, restores the hero and saves, and closing it
 * puts the hero back on the surface and saves again. If effects are still running, PanelInit asks
 * first, and Callback clears them and calls PanelInit a second time. Closing continues in a
 * coroutine over a frame, and closing_ blocks reopening until it ends.
 */
#include "field/travel/CampPanel.h"

#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"

namespace game {

// While closing, the object is still active but already counts as not open.
bool CampPanel::isOpen() const { return gameObject()->activeSelf() && !closing_; }

bool CampPanel::KakinItemUsingCheck() const {
    // Only the kinds the camp ends: another kind left running (the sure-capture charges,
    // a value from an older document) would ask again after every yes.
    SaveSlot* slot = travel::Slot();
    if (!slot) return false;
    for (int k = FIRST_ENDED_KIND; k <= LAST_ENDED_KIND; ++k) {
        if (slot->kakinItemKouka[static_cast<size_t>(k)] > 0) return true;
    }
    return false;
}

bool CampPanel::ItemKoukaUpdate() {
    bool cleared = false;
    if (SaveSlot* slot = travel::Slot()) {
        for (int k = FIRST_ENDED_KIND; k <= LAST_ENDED_KIND; ++k) {
            int& v = slot->kakinItemKouka[static_cast<size_t>(k)];
            // Any non-zero value is cleared, whereas the check above asks only about positive
            // ones. A negative value is therefore reset without a question.
            if (v != 0) {
                v = 0;
                cleared = true;
            }
        }
    }
    travel::HeaderUpdate();
    if (cleared) travel::ShowCaution("効果切れ");
    return cleared;
}

void CampPanel::PanelInit() {
    if (closing_) return;
    CommonCanvas* hub = travel::Hub();
    if (KakinItemUsingCheck()) {
        // Without the hub the question cannot be asked, so the camp stays shut and the effects are
        // kept.
        if (!hub) return;
        engine::Ref<CampPanel> self(this);
        if (TextWindowPanel* w = hub->textWindowPanel.Get()) w->ShowMsgText(travel::CautionText("課金アイテム使用中注意"));
        if (YesNoPanel* yn = hub->yesNoPanel.Get()) {
            yn->PanelInit([self](int answer) {
                if (CampPanel* p = self.Get()) p->Callback(answer);
            });
        }
        return;
    }
    Panel::PanelInit();
    Show();
    travel::PlayBgm(CAMP_BGM);
    CommonSaveData* common = travel::Common();
    if (common && !common->isReadHowToPlay) {
        // Set even if the how-to panel is missing, so the guide is offered only on the first
        // opening.
        common->isReadHowToPlay = true;
        if (engine::GameObject* h = howToPanel.Get()) h->SetActive(true);
    }
    ItemKoukaUpdate();
    // Done before the save below, so the stored state follows the restored hit points.
    if (HeroStatusManager* s = travel::HeroStatus()) s->SetHpInit();
    travel::SaveStoneData();
}

void CampPanel::Callback(int answer) {
    CommonCanvas* hub = travel::Hub();
    if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) w->SelfClose();
    if (answer != 1) return;
    // The effects must be cleared before PanelInit runs again; otherwise its check would find them
    // and repeat the question.
    ItemKoukaUpdate();
    PanelInit();
}

void CampPanel::CloseHowTo() {
    if (engine::GameObject* h = howToPanel.Get()) h->SetActive(false);
}

void CampPanel::SelfClose() {
    if (!isOpen() || closing_) return;
    closing_ = true;
    Panel::SelfClose();
    CloseHowTo();
    // On the hub: the panel hides itself at the end.
    if (CommonCanvas* hub = travel::Hub()) {
        hub->StartRoutine(SaveCor(engine::Ref<CampPanel>(this)));
    } else {
        // Without a hub there is no coroutine: the panel hides at once, and neither the move to
        // the surface nor the save takes place.
        Hide();
        closing_ = false;
    }
}

engine::Routine CampPanel::SaveCor(engine::Ref<CampPanel> self) {
    // The hero is moved before the save, so that the save follows the new position.
    if (MapMaster* map = travel::CurrentMap()) travel::MoveHeroInMap(travel::SurfaceCell(*map));
    if (Hero* h = Hero::Instance()) {
        if (HeroImageChanger* c = h->heroImageChanger.Get()) c->SetState0();
    }
    travel::SaveStoneData();
    co_await engine::NextFrame();
    if (HeroStatusManager* s = travel::HeroStatus()) s->CalculateCurrentStatus();
    travel::HeaderUpdate();
    travel::PlayBgm(FIELD_BGM);
    // The panel may have gone during the frame's wait, so it is looked up again. Clearing closing_
    // last lets PanelInit work once more.
    if (CampPanel* p = self.Get()) {
        p->Hide();
        p->closing_ = false;
    }
}

}  // namespace game
