#pragma once
#include "engine/render/Painter.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class RectTransform;

struct UiDrawContext {
    Rect screenRect;   // the element's rect in screen pixels
    float pixelScale;  // screen pixels per canvas unit, scales included
    float alpha;       // product of the canvas groups above
};

// Something drawn on a canvas. A graphic that is a raycast target takes the pointer
// (and so hides what lies beneath it from the pointer).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a Selectable to show its state (pressed, disabled); multiplies color.
    Color stateTint = Color::White();

    RectTransform* rectTransform() const;
    Color drawColor(float groupAlpha) const;

    virtual void Draw(Painter& p, const UiDrawContext& ctx) = 0;
    // Whether a screen point hits this graphic; the rect by default.
    virtual bool HitTest(Vector2 screenPoint) const;
};

}  // namespace engine
