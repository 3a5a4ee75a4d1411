#include "field/map/FishingPoint.h"

#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"

namespace game {

void FishingPoint::FishingPointInit(const FishingPointStatus& s, int spotIndex) {
    status = s;
    index = spotIndex;
    transform().SetPosition({static_cast<float>(s.fishingPosition.x), static_cast<float>(s.fishingPosition.y), 0.0f});
}

void FishingPoint::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Hero")) return;
    if (!StoneManager::Instance() || !StoneManager::Instance()->isStoneInited) return;
    FieldHooks& hooks = FieldHooks::Get();
    // The fishing rules (drill in hand, the fishing screen or the caution line) belong
    // to fishing; the fish record is uploaded in every case.
    if (hooks.fishingPointTouched) hooks.fishingPointTouched(index);
    if (hooks.sendFishData) hooks.sendFishData();
}

}  // namespace game
