/*
 * Places the under-map entrance at the field's bottom edge and opens the list, scrolled to its
 * top, when the hero comes near.
 */
#include "field/world/UnderMapPoint.h"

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

std::optional<engine::Vector2> UnderMapPoint::PlacePosition(int halfWidth, int /*rows*/) {
    // A halfWidth of 10 gives x = 10.5, and NearCenter then measures from x = 10.0.
    return engine::Vector2{static_cast<float>(halfWidth) + 0.5f, 0.0f};
}

engine::Vector2 UnderMapPoint::NearCenter() const {
    const engine::Vector3 p = transform().position();
    return {p.x - 0.5f, p.y};
}

void UnderMapPoint::OnHeroNear() {
    CommonCanvas* hub = travel::Hub();
    // Without a hub or its panel the approach does nothing.
    if (UnderMapPanel* p = hub ? hub->underMapPanel.Get() : nullptr) {
        p->PanelInit();
        p->SetNormalizedPos();
    }
}

}  // namespace game
