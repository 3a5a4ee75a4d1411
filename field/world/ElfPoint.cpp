/*
 * Places the elf relative to the field's size and, when the hero comes near, shows her line and
 * then opens the warp panel from the window's callback.
 */
#include "field/world/ElfPoint.h"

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

// For a half width of 50 and 120 rows this gives (40.5, 120.4).
std::optional<engine::Vector2> ElfPoint::PlacePosition(int halfWidth, int rows) {
    return engine::Vector2{static_cast<float>(halfWidth) - 9.5f, static_cast<float>(rows) + 0.4f};
}

void ElfPoint::OnHeroNear() {
    CommonCanvas* hub = travel::Hub();
    TextWindowPanel* window = hub ? hub->textWindowPanel.Get() : nullptr;
    LocalizationManager* l = LocalizationManager::Instance();
    // With no text window the panel opens directly, so a missing window does not block travel.
    if (!window) {
        Callback();
        return;
    }
    // The callback goes through a Ref because the elf may be gone when the talk ends.
    engine::Ref<ElfPoint> self(this);
    window->ShowText_CallBack(l ? l->GetLocalizedNpcValue("エルフヒット判定") : std::string("エルフヒット判定"), [self] {
        if (ElfPoint* p = self.Get()) p->Callback();
    });
}

void ElfPoint::Callback() {
    CommonCanvas* hub = travel::Hub();
    if (ElfPanel* p = hub ? hub->elfPanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
