#pragma once
// One warp marker: it turns, and the hero standing on it (within 0.3) opens the warp
// list once per approach.
#include <cstdint>

#include "core/save/WarpSaveData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class WarpPoint : public engine::Component {
public:
    static constexpr float TOUCH_DISTANCE = 0.3f;

    engine::Ref<engine::SpriteRenderer> warpImage;
    bool isHit = false;
    float rotationSpeed = -80.0f;  // degrees per second
    // The record shown, by its handle (the slot's list moves its records).
    uint64_t saveHandle = 0;
    engine::Vector2Int cell{};

    void ContentInit(const WarpSaveData& wsd);
    bool IsHeroNear();
    void FixedUpdate() override;
    float angle() const { return angle_; }

private:
    float angle_ = 0.0f;
};

}  // namespace game
