#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"

namespace game {

// A background whose hue cycles: the sprite renderer on its object, or, on a screen, its
// image.
class RainbowBG : public engine::Component {
public:
    float speed = 1.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;
    float hue = 0.0f;
    float saturation = 0.6f;
    float brightness = 0.6f;
    void Update() override;
    static engine::Color HsvToRgb(float h, float s, float v);
};

}  // namespace game
