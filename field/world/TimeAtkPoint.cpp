#include "field/world/TimeAtkPoint.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/world/TimeAtkPanel.h"

namespace game {

void TimeAtkPoint::Start() {
    SaveSlot* slot = travel::Slot();
    if (!slot || slot->useGateAmount <= 0) Remove();
}

engine::Vector2 TimeAtkPoint::PlaceAt(int halfWidth, int rows) const {
    return {static_cast<float>(halfWidth - 5), static_cast<float>(rows)};
}

void TimeAtkPoint::Action() {
    CommonCanvas* hub = travel::Hub();
    if (TimeAtkPanel* p = hub ? hub->timeAtkPanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
