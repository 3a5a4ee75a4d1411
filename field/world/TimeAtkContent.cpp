/*
 * Shows one course's price and record, and sells the trip to it. ContentInit fills the row from
 * its own fields and the slot's record; a press checks the gold, takes the price and starts a trip
 * that saves, changes the map and closes the panel.
 */
#include "field/world/TimeAtkContent.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextFormat.h"
#include "core/util/FloatForString.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/TimeAtkPanel.h"
#include "field/world/WorldTrips.h"

namespace game {

void TimeAtkContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    valueText.Set(Concat({FormatN0(value), " G"}));
    TextUpdate();
    gameObject()->SetActive(valid);
}

void TimeAtkContent::TextUpdate() {
    SaveSlot* slot = travel::Slot();
    if (!slot) return;
    const TimeAtkSaveData& rec = slot->GetTimeAtkData(saveNumber);
    // A stored time of 0 stands for no run yet and shows dashes.
    bestTimeText.Set(rec.bestTime != 0.0f ? FloatForString::ChangeFloatForHourMillString(rec.bestTime) : std::string("---"));
    // Stays on until the fast clear has been earned.
    presentBG.Set(!rec.isFastClear);
    std::string count = travel::CautionText("クリア回数");
    count.append(":").append(std::to_string(rec.playCount));
    playCountText.Set(count);
}

void TimeAtkContent::PressMyButton() {
    SaveSlot* slot = travel::Slot();
    TripRunner* runner = TripRunner::Instance();
    // All the refusals come before the payment, so a second press during a trip isn't charged
    // again.
    if (!slot || !runner || !valid || runner->running()) return;
    // The exact price is enough: 500 gold for a price of 500 leaves 0.
    if (slot->gold < value) {
        travel::ShowCaution("お金不足");
        return;
    }
    slot->gold -= value;
    travel::HeaderUpdate();
    travel::SystemSe(13);
    // Copied so that the final step doesn't need this row, whose panel the trip closes.
    const int map = selectMapNum;
    TripRunner::Steps steps;
    // The save also keeps the payment.
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [map] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = map;
        travel::GoToNextMap(map);
    };
    steps.closeStarter = [] {
        CommonCanvas* hub = travel::Hub();
        if (TimeAtkPanel* p = hub ? hub->timeAtkPanel.Get() : nullptr; p && p->isOpen()) p->SelfClose();
    };
    runner->Run(WorldTrips::COURSE, std::move(steps));
}

}  // namespace game
