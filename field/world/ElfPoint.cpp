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

std::optional<engine::Vector2> ElfPoint::PlacePosition(int halfWidth, int rows) {
    return engine::Vector2{static_cast<float>(halfWidth) - 9.5f, static_cast<float>(rows) + 0.4f};
}

void ElfPoint::OnHeroNear() {
    CommonCanvas* hub = travel::Hub();
    TextWindowPanel* window = hub ? hub->textWindowPanel.Get() : nullptr;
    LocalizationManager* l = LocalizationManager::Instance();
    if (!window) {
        Callback();
        return;
    }
    engine::Ref<ElfPoint> self(this);
    window->ShowText_CallBack(l ? l->GetLocalizedNpcValue("エルフヒット判定") : std::string("エルフヒット判定"), [self] {
        if (ElfPoint* p = self.Get()) p->Callback();
    });
}

void ElfPoint::Callback() {
    CommonCanvas* hub = travel::Hub();
    if (ElfPanel* p = hub ? hub->elfPanel.Get() : nullptr) p->PanelInit();
}

bool KinkoPoint::KeepOnStart() {
    SaveSlot* slot = travel::Slot();
    return slot && slot->storyRank > 5;
}

std::optional<engine::Vector2> KinkoPoint::PlacePosition(int halfWidth, int rows) {
    return engine::Vector2{static_cast<float>(halfWidth + 6), static_cast<float>(rows)};
}

void KinkoPoint::OnHeroNear() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    TripRunner::Steps steps;
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = VAULT_MAP;
        travel::GoToNextMap(VAULT_MAP);
    };
    runner->Run(WorldTrips::VAULT, std::move(steps));
}

std::optional<engine::Vector2> UnderMapPoint::PlacePosition(int halfWidth, int /*rows*/) {
    return engine::Vector2{static_cast<float>(halfWidth) + 0.5f, 0.0f};
}

engine::Vector2 UnderMapPoint::NearCenter() const {
    const engine::Vector3 p = transform().position();
    return {p.x - 0.5f, p.y};
}

void UnderMapPoint::OnHeroNear() {
    CommonCanvas* hub = travel::Hub();
    if (UnderMapPanel* p = hub ? hub->underMapPanel.Get() : nullptr) {
        p->PanelInit();
        p->SetNormalizedPos();
    }
}

}  // namespace game
