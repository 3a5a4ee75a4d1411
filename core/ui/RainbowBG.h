/*
 * Declares a component that keeps a hue, saturation and brightness beside a sprite renderer, with
 * a static HSV to RGB conversion that needs no instance.
 */
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

// A background whose hue cycles.
class RainbowBG : public engine::Component {
public:
    float speed = 1.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float hue = 0.0f;
    float saturation = 0.6f;
    float brightness = 0.6f;
    void Update() override;
    static engine::Color HsvToRgb(float h, float s, float v);
};

}  // namespace game
