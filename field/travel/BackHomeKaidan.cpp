/*
 * Opens the hub's stairs confirmation when a touch passes HeroMayTouch; without a hub or a panel
 * the touch does nothing.
 */
#include "field/travel/BackHomeKaidan.h"

#include "core/ui/CommonCanvas.h"
#include "field/travel/BackHomeKaidanPanel.h"
#include "field/travel/TravelCommon.h"

namespace game {

void BackHomeKaidan::HitHero() {
    CommonCanvas* hub = travel::Hub();
    if (BackHomeKaidanPanel* p = hub ? hub->backHomeKaidanPanel.Get() : nullptr) p->PanelInit();
}

void BackHomeKaidan::OnTriggerEnter2D(engine::Collider2D* other) {
    if (travel::HeroMayTouch(other)) HitHero();
}

}  // namespace game
