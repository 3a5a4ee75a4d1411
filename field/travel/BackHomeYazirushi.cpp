/*
 * Starts the trip home when the hero touches the arrow. The steps given to TripRunner save the
 * field, then switch the slot to map 0, record the return position and change the map.
 */
#include "field/travel/BackHomeYazirushi.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"

namespace game {

bool BackHomeYazirushi::HitHero() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return false;
    TripRunner::Steps steps;
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = 0;
        if (ResourcesMaster::Instance()) ResourcesMaster::Instance()->SetBeforeHeroPos();
        travel::GoToNextMap(0);
    };
    return runner->Run(TripTable::ARROW, std::move(steps));
}

// Ignores the result of HitHero: a touch that starts no trip simply has no effect.
void BackHomeYazirushi::OnTriggerEnter2D(engine::Collider2D* other) {
    if (travel::HeroMayTouch(other)) HitHero();
}

}  // namespace game
