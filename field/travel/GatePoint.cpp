/*
 * Opens the gate panel when the hero enters the trigger, at once on a playable field or later from
 * Update if he came too early. heroWaiting_ carries such an entry over, and leaving clears it.
 */
#include "field/travel/GatePoint.h"

#include "core/ui/CommonCanvas.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/GatePanel.h"
#include "field/travel/TravelCommon.h"

namespace game {

namespace {
bool IsHero(engine::Collider2D* other) { return other && other->gameObject()->CompareTag("Hero"); }
}  // namespace

void GatePoint::OpenPanel() {
    CommonCanvas* hub = travel::Hub();
    GatePanel* p = hub ? hub->gatePanel.Get() : nullptr;
    if (p && !p->isOpen()) p->PanelInit();
}

void GatePoint::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsHero(other)) return;
    if (travel::HeroMayTouch(other)) {
        OpenPanel();
        return;
    }
    heroWaiting_ = true;
}

void GatePoint::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsHero(other)) heroWaiting_ = false;
}

void GatePoint::Update() {
    if (!heroWaiting_ || !travel::FieldPlayable() || CommonCanvas::isSomeThingPanelOpen()) return;
    // Cleared before opening, so closing the panel while he still stands here does not open it
    // again.
    heroWaiting_ = false;
    OpenPanel();
}

}  // namespace game
