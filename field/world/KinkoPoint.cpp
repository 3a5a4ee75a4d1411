/*
 * Keeps the vault portal only from a certain story rank, places it by the field's size and starts
 * the vault trip on approach, without a panel or talk.
 */
#include "field/world/KinkoPoint.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/ElfPanel.h"
#include "field/world/UnderMapPanel.h"
#include "field/world/WorldTrips.h"

namespace game {

// A missing slot counts as not reached.
bool KinkoPoint::KeepOnStart() {
    SaveSlot* slot = travel::Slot();
    return slot && slot->storyRank > 5;
}

// A half width of 50 and 120 rows give (56, 120).
std::optional<engine::Vector2> KinkoPoint::PlacePosition(int halfWidth, int rows) {
    return engine::Vector2{static_cast<float>(halfWidth + 6), static_cast<float>(rows)};
}

void KinkoPoint::OnHeroNear() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    // The steps capture nothing, so they do not depend on this portal staying alive.
    TripRunner::Steps steps;
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = VAULT_MAP;
        travel::GoToNextMap(VAULT_MAP);
    };
    runner->Run(WorldTrips::VAULT, std::move(steps));
}

}  // namespace game
