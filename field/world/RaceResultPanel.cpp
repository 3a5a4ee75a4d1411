/*
 * Settles a finished run and shows the outcome. PanelInit reads the timer, lets RaceRules update
 * the record, gives any reward, sends a new best, then saves and shows the panel. The order
 * matters, as the save has to come after the record and the present are in the slot. SelfClose
 * starts the trip home, whose step also closes and destroys the panel.
 */
#include "field/world/RaceResultPanel.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "core/save/ItemSaveData.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/save/SozaiSaveData.h"
#include "core/server/BackendMaster.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/FloatForString.h"
#include "engine/runtime/GameObject.h"
#include "field/hero/HeroStatusManager.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/RaceMapGoal.h"
#include "field/world/TimerPanel.h"
#include "field/world/WorldTrips.h"

namespace game {

namespace {

// Falls back to the key itself when there is no manager or the lookup comes back empty, so a title
// is not left blank.
std::string NameText(const std::string& key) {
    LocalizationManager* l = LocalizationManager::Instance();
    std::string s = l ? l->GetLocalizedNameValue(key) : std::string();
    return s.empty() ? key : s;
}

}  // namespace

void RaceResultPanel::PanelInit(RaceMapGoal& goal) {
    Panel::PanelInit();
    if (SoundManager* s = SoundManager::Instance()) s->StopBGM();
    TimerPanel* timer = goal.timePanel.Get();
    const float t = timer ? timer->GetTimeAndFinish() : 0.0f;
    SaveSlot* slot = travel::Slot();
    if (slot) {
        TimeAtkSaveData& rec = slot->GetTimeAtkData(goal.raceStageLevel);
        // Finish changes the record and the slot's race level through references. For a replayed
        // course with best 62, fast-clear time 60 and no fast clear yet, a run of 58 earns
        // FastClear, becomes the new best and asks for an upload.
        finish = RaceRules::Finish(rec, slot->raceStageLevel, goal.raceStageLevel, goal.speedClearTime, t);
    }
    // Uses the best time kept in finish, because the record may already hold this run's time.
    bestTimeText.Set(finish.hadPrevious ? FloatForString::ChangeFloatForMillString(finish.previousBest) : std::string("---"));
    resultTimeText.Set(FloatForString::ChangeFloatForMillString(t));
    presentTitle.Set("");
    presentName.Set("");
    if (presentSozaiImage) presentSozaiImage(nullptr);
    switch (finish.reward) {
        case RaceFinish::Reward::FirstClear:
            presentTitle.Set(NameText("初クリア報酬"));
            Give(goal.clearPresent);
            break;
        case RaceFinish::Reward::FastClear:
            presentTitle.Set(NameText("高速クリア報酬"));
            Give(goal.speedClearPresent);
            break;
        case RaceFinish::Reward::None:
            break;
    }
    presentBG.Set(finish.reward != RaceFinish::Reward::None);
    if (finish.upload) {
        if (BackendMaster* b = BackendMaster::Instance()) {
            // The held ranking list is dropped before sending, as it was obtained without this new
            // best.
            b->raceRankingList.reset();
            b->SendCrono1(nullptr, goal.raceStageLevel);
        }
    }
    // The timer can go only now that its time has been read.
    if (timer) engine::GameObject::Destroy(timer->gameObject());
    if (SaveModel::Instance()) SaveModel::Instance()->SaveCall();
    Show();
}

void RaceResultPanel::Give(const RacePresent& p) {
    SaveSlot* slot = travel::Slot();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!slot || p.amount <= 0) return;
    std::string name;
    SpriteHandle sprite = nullptr;
    // Kind 0 is looked up among the materials and any other kind among the items. The amount is
    // added only if the table has the row.
    if (p.syurui == 0) {
        if (const SozaiData* row = rm && rm->sozaiTable ? rm->sozaiTable->Row(p.presentNum) : nullptr) {
            name = row->sozaiName();
            sprite = row->SozaiSprite();
            slot->GetSozaiData(p.presentNum).AddAmount(p.amount);
        }
    } else {
        if (const ItemData* row = rm && rm->itemTable ? rm->itemTable->Row(p.presentNum) : nullptr) {
            name = row->itemName();
            sprite = row->ItemSprite();
            slot->GetItemData(p.presentNum).AddAmount(p.amount);
        }
    }
    name.append(" x ").append(std::to_string(p.amount));
    presentName.Set(name);
    if (presentSozaiImage) presentSozaiImage(sprite);
}

void RaceResultPanel::SelfClose() {
    // The close button and the back key lead home once.
    if (closing_) return;
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    // The step may run after the panel is gone, so it holds a Ref; the trip home itself does not
    // need the panel.
    engine::Ref<RaceResultPanel> self(this);
    TripRunner::Steps steps;
    steps.middle = [self] {
        if (HeroStatusManager* s = travel::HeroStatus()) s->SetHpInit();
        if (SaveSlot* slot = travel::Slot()) slot->currentMapNumber = 0;
        travel::GoToNextMap(0);
        if (RaceResultPanel* p = self.Get()) {
            // The base version is named on purpose: the override only starts a trip and would not
            // close the panel.
            p->Panel::SelfClose();
            engine::GameObject::Destroy(p->gameObject());
        }
    };
    // Takes the runner's answer, so a refused trip leaves the panel open to another try.
    closing_ = runner->Run(WorldTrips::RACE_RESULT, std::move(steps));
}

}  // namespace game
