/*
 * Moves the hue on by speed times the frame time, turns it into RGB and writes that to one target
 * each frame. The target is looked up on the object while none is held, and the sprite renderer
 * comes before the image. HsvToRgb keeps no state, so it can be used apart from the component.
 */
#include "core/ui/RainbowBG.h"

#include <cmath>
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace game {

engine::Color RainbowBG::HsvToRgb(float h, float s, float v) {
    // Keeps the fraction, so 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    // The middle channel rises and falls within each pair of sectors: h = 0.25 gives hp = 1.5 and
    // x = 0.5c, so case 1 yields r = 0.5c, g = c, b = 0.
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    // Lifts all channels so that the largest equals v: with s = v = 0.6, c is 0.36 and m is 0.24.
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

void RainbowBG::Update() {
    hue += speed * engine::Time::deltaTime();
    if (hue > 1.0f) hue -= 1.0f;
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer && !image) image = gameObject()->GetComponent<engine::Image>();
    const engine::Color c = HsvToRgb(hue, saturation, brightness);
    if (engine::SpriteRenderer* sr = spriteRenderer.Get()) {
        sr->color = c;
    } else if (engine::Image* img = image.Get()) {
        img->color = c;
    }
}

}  // namespace game
