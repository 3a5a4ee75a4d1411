/*
 * Works out a graphic's final colour and tests points against its screen rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Color Graphic::drawColor(float groupAlpha) const {
    // Group alpha scales only the alpha: 0.8 with tint 0.5 and group 0.5 draws at 0.2.
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * groupAlpha};
}

bool Graphic::HitTest(Vector2 p) const {
    RectTransform* rt = rectTransform();
    // Without a RectTransform no point hits.
    return rt && rt->screenRect().Contains(p);
}

}  // namespace engine
