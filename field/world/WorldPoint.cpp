/*
 * Drives a map point that acts once per approach of the hero. When the field is ready, Update
 * places the point a single time and then watches the distance; Action runs on entering the range,
 * and isHit holds it back until the hero has left.
 */
#include "field/world/WorldPoint.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/travel/TravelCommon.h"

namespace game {

namespace {
bool HeroDead() {
    HeroStatusManager* s = travel::HeroStatus();
    return s && s->isDead();
}
}  // namespace

bool WorldPoint::IsHeroNear() const {
    if (HeroDead()) return false;
    FieldHooks& h = FieldHooks::Get();
    std::optional<engine::Vector3> hero = h.heroPosition ? h.heroPosition() : std::nullopt;
    if (!hero) return false;
    const engine::Vector3 p = transform().position();
    const engine::Vector2 o = MeasureOffset();
    const float dx = hero->x - (p.x + o.x);
    const float dy = hero->y - (p.y + o.y);
    // Straight-line distance, edge included: offsets of 3 and 4 make 5, which is near for a range
    // of 5.
    return std::sqrt(dx * dx + dy * dy) <= Range();
}

void WorldPoint::Remove() {
    // Keeps Update from acting on an object already given to Destroy.
    removed_ = true;
    engine::GameObject::Destroy(gameObject());
}

void WorldPoint::Update() {
    if (removed_ || !travel::FieldReady()) return;
    if (!placed_) {
        StoneManager* sm = StoneManager::Instance;
        const int width = sm ? sm->stoneParents.width() : 0;
        const int rows = sm ? sm->stoneParents.height() : 0;
        const engine::Vector2 at = PlaceAt(width / 2, rows);
        transform().SetPosition({at.x, at.y, 0.0f});
        placed_ = true;
    }
    if (HeroDead()) return;
    if (!IsHeroNear()) {
        isHit = false;
        return;
    }
    if (isHit) return;
    // Set before Action, so the point already counts as hit while Action runs.
    isHit = true;
    Action();
}

}  // namespace game
