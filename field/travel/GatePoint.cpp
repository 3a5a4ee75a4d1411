/*
 * Opens the hub's gate panel when the hero's collider enters the gate, provided HeroMayTouch
 * allows it and both hub and panel exist.
 */
#include "field/travel/GatePoint.h"

#include "core/ui/CommonCanvas.h"
#include "field/travel/GatePanel.h"
#include "field/travel/TravelCommon.h"

namespace game {

void GatePoint::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!travel::HeroMayTouch(other)) return;
    CommonCanvas* hub = travel::Hub();
    if (GatePanel* p = hub ? hub->gatePanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
