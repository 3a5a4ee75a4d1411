#pragma once
// The shopkeeper on the home cave's surface: walking up to him opens the shop hub, once
// per approach (the latch clears when the hero steps away).
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"

namespace game {

class ShopNpc : public engine::Component {
public:
    static constexpr float NEAR_DISTANCE = 1.5f;
    bool isHit = false;
    // What an approach does (the builder opens the hub).
    static engine::Seam<void()> openShop;

    bool IsHeroNear();
    void Update() override;
};

}  // namespace game
