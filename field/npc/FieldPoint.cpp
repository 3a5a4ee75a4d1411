/*
 * Start either destroys the object or launches MovePoint, and Update stays idle until that routine
 * has set placed_. Field readiness comes from StoneManager and the hero's state from FieldHooks,
 * both asked again on each check rather than stored. Derived classes supply the position and the
 * action through the virtual methods.
 */
#include "field/npc/FieldPoint.h"

#include "engine/runtime/GameObject.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"

namespace game {

bool FieldPoint::FieldReady() { return StoneManager::Instance() && StoneManager::Instance()->isStoneInited; }

int FieldPoint::HalfWidth() { return StoneManager::Instance() ? StoneManager::Instance()->width() / 2 : 0; }

int FieldPoint::Rows() { return StoneManager::Instance() ? StoneManager::Instance()->height() : 0; }

void FieldPoint::Start() {
    if (!KeepOnStart()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    StartRoutine(MovePoint());
}

engine::Routine FieldPoint::MovePoint() {
    auto ready = [] { return FieldReady(); };
    if (!ready()) co_await engine::WaitUntil(ready);
    // Fetched after the wait, since the manager may not have existed when the routine began.
    StoneManager* sm = StoneManager::Instance();
    if (!sm) co_return;
    BeforePlace(*sm);
    if (std::optional<engine::Vector2> p = PlacePosition(HalfWidth(), Rows())) {
        const float z = transform().position().z;
        transform().SetPosition({p->x, p->y, z});
    }
    placed_ = true;
}

engine::Vector2 FieldPoint::NearCenter() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

bool FieldPoint::IsHeroNear() {
    if (!placed_ || !FieldReady()) return false;
    FieldHooks& hooks = FieldHooks::Get();
    if (hooks.heroIsDead && hooks.heroIsDead()) return false;
    std::optional<engine::Vector3> hero = hooks.heroPosition ? hooks.heroPosition() : std::nullopt;
    if (!hero) return false;
    const float d = engine::Vector2::Distance(NearCenter(), {hero->x, hero->y});
    if (d <= NearDistance()) return true;
    isHit = false;
    return false;
}

void FieldPoint::Update() {
    if (!placed_ || !FieldReady()) return;
    if (RemoveNow()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // IsHeroNear stands first because it clears the latch as a side effect. With !isHit tested
    // first, a set latch would skip the call and the action would not run on the next approach.
    if (IsHeroNear() && !isHit) {
        isHit = true;
        OnHeroNear();
    }
}

}  // namespace game
