/*
 * Emits dust puffs at a fixed interval while the stick is held and no panel is open. Each one
 * comes from a pool that reuses inactive puffs and grows when all are busy.
 */
#include "field/hero/HokoriPool.h"

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/Hokori.h"

namespace game {

void HokoriPool::InitializePool(HeroMoveManager* owner) {
    parent = owner;
    gameObject()->SetActive(true);
}

Hokori* HokoriPool::GetPooledObject() {
    for (auto& ref : objectPool) {
        if (Hokori* h = ref.Get(); h && !h->gameObject()->activeSelf()) return h;
    }
    engine::GameObject* g = Hokori::Build(hokoriParent.Get(), hokoriSprite, sortingOrder);
    // Kept inactive until ContentInit switches it on, so an unused puff still counts as free.
    g->SetActive(false);
    Hokori* h = g->GetComponent<Hokori>();
    objectPool.push_back(h);
    return h;
}

void HokoriPool::LateUpdate() {
    if (!parent.Get()) return;
    FloatingJoystick* j = Hero::Joystick();
    if (!j || !j->isMoving || CommonCanvas::isSomeThingPanelOpen()) return;
    hokoriTimer += engine::Time::deltaTime();
    if (hokoriTimer > hokoriTime) {
        // The overshoot is dropped, not carried over, so a long frame yields one puff and no
        // burst.
        hokoriTimer = 0.0f;
        engine::Vector3 p = hokoriPos.Get() ? hokoriPos->transform().position() : gameObject()->transform().position();
        if (Hokori* h = GetPooledObject()) {
            h->ContentInit(p.x, p.y);
            ++played_;
        }
    }
}

}  // namespace game
