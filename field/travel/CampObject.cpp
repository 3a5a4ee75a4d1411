/*
 * Opens the hub's camp panel when a touch passes HeroMayTouch; without a hub or a panel nothing
 * happens.
 */
#include "field/travel/CampObject.h"

#include "core/ui/CommonCanvas.h"
#include "field/travel/CampPanel.h"
#include "field/travel/TravelCommon.h"

namespace game {

void CampObject::HitHero() {
    CommonCanvas* hub = travel::Hub();
    if (CampPanel* p = hub ? hub->campPanel.Get() : nullptr) p->PanelInit();
}

void CampObject::OnTriggerEnter2D(engine::Collider2D* other) {
    if (travel::HeroMayTouch(other)) HitHero();
}

}  // namespace game
