/*
 * Watches the hero's distance and calls openShop once when he comes near, with isHit holding back
 * repeats until he steps away.
 */
#include "shop/shops/ShopNpc.h"

#include <cmath>

#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"

namespace game {

engine::Seam<void()> ShopNpc::openShop{"ShopNpc.openShop"};

bool ShopNpc::IsHeroNear() {
    if (!FrameHooks::fieldReady || !FrameHooks::fieldReady() || !FrameHooks::heroPosition) return false;
    const engine::Vector2 hero = FrameHooks::heroPosition();
    const engine::Vector3 me = transform().position();
    if (std::hypot(hero.x - me.x, hero.y - me.y) <= NEAR_DISTANCE) return true;
    isHit = false;
    return false;
}

void ShopNpc::Update() {
    // The field's behaviours rest while a panel is open.
    if (CommonCanvas::isSomeThingPanelOpen()) return;
    // IsHeroNear goes first because it also clears isHit; tested after !isHit, it would be skipped
    // while latched and never re-arm.
    if (IsHeroNear() && !isHit) {
        isHit = true;
        if (openShop) openShop();
    }
}

}  // namespace game
