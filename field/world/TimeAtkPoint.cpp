/*
 * Places the course list's entry point on the field and opens the list through the hub when the
 * hero comes near.
 */
#include "field/world/TimeAtkPoint.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/world/TimeAtkPanel.h"

namespace game {

bool TimeAtkPoint::KeepOnStart() {
    SaveSlot* slot = travel::Slot();
    return slot && slot->useGateAmount > 0;
}

std::optional<engine::Vector2> TimeAtkPoint::PlacePosition(int halfWidth, int rows) {
    // A half width of 10 and 40 rows give (5, 40).
    return engine::Vector2{static_cast<float>(halfWidth - 5), static_cast<float>(rows)};
}

void TimeAtkPoint::OnHeroNear() {
    CommonCanvas* hub = travel::Hub();
    if (TimeAtkPanel* p = hub ? hub->timeAtkPanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
