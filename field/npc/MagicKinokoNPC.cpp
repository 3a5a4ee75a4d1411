/*
 * Offers a trip for one mushroom: the question and its answer lead to Move, which hands two steps
 * to the shared TripRunner. The middle step saves the stone data and the final one pays and
 * changes the map. Because payment waits for that final step, a declined or refused trip costs
 * nothing.
 */
#include "field/npc/MagicKinokoNPC.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextWindowPanel.h"
#include "field/npc/NpcTalk.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/TripTable.h"

namespace game {

std::optional<engine::Vector2> MagicKinokoNPC::PlacePosition(int halfW, int rows) {
    // With a half width of 50 and 304 rows the point stands at x 83.5, y 304.4.
    return engine::Vector2{static_cast<float>(halfW) + 33.5f, static_cast<float>(rows) + 0.4f};
}

void MagicKinokoNPC::OnHeroNear() {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    if (slot->GetSozaiData(KINOKO_SOZAI).haveAmount <= 0) {
        npc::ShowText(npc::NpcText("マジックキノコ未所持"));
        return;
    }
    npc::ShowTextThen(npc::NpcText("マジックキノコ質問"), [] { OpenYesNo(); });
}

void MagicKinokoNPC::OpenYesNo() {
    npc::AskYesNo(npc::NpcText("マジックキノコ質問"), [](int num) { Callback(num); });
}

void MagicKinokoNPC::Callback(int num) {
    if (num == 1) {
        Move();
    } else {
        npc::ShowText(npc::NpcText("マジックキノコキャンセル"));
    }
}

void MagicKinokoNPC::RegisterTrip() {
    TripTable::Add({TRIP, TripWait::Frames(1), TripWait::Seconds(1.0f), {}, false});
}

bool MagicKinokoNPC::Move() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return false;
    // Added on first use and found again on later trips, so the row is not added twice.
    if (!TripTable::Find(TRIP)) RegisterTrip();
    TripRunner::Steps steps;
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [] {
        // Fetched anew because this step runs after the waits, when the slot seen in OnHeroNear
        // may be gone.
        SaveSlot* s = npc::Slot();
        if (!s) return;
        s->currentMapNumber = TRIP_MAP;
        s->GetSozaiData(KINOKO_SOZAI).DecAmount(1);
        CommonCanvas* hub = CommonCanvas::Instance();
        // The text window is closed before the map change is asked for; without a hub or window
        // this is skipped.
        if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) w->SelfClose();
        travel::GoToNextMap(TRIP_MAP);
    };
    return runner->Run(TRIP, std::move(steps));
}

}  // namespace game
