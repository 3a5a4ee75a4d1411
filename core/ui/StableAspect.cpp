/*
 * Sets an orthographic camera's half-height from the screen size and the design size when the
 * component wakes.
 */
#include "core/ui/StableAspect.h"

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"

namespace game {

float StableAspect::OrthographicSizeFor(float screenW, float screenH, float w, float h, float ppu) {
    const float size = h * 0.5f / ppu;
    if (screenW <= 0 || screenH <= 0 || w <= 0) return size;
    const float design = h / w;
    const float screen = screenH / screenW;
    if (design > screen) return size;
    // The 1242 x 2208 design has a ratio of about 1.78; a 1000 x 2000 screen has 2, so 3.68 grows
    // to about 4.14.
    return size * (screen / design);
}

void StableAspect::Awake() {
    if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* c = cam.Get()) {
        c->orthographicSize = OrthographicSizeFor(static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height()), width, height, pixelPerUnit);
    }
}

}  // namespace game
