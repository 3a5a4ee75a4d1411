#pragma once
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A joystick that appears where the finger lands inside its area (the object's rect,
// which needs a raycast-target graphic, usually a clear image). The direction is the
// finger's offset from the centre over the background's radius: zero inside the dead
// zone, at most 1 long; axis options keep one axis only; snapping turns an axis into
// -1, 0 or 1.
class FloatingJoystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    enum class AxisOptions {
        Both,
        Horizontal,
        Vertical
    };

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

    Vector2 direction() const { return input_; }
    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    bool held() const { return held_; }

    // Lets go: hides the background, centres the handle, direction zero.
    void PointUp();
    void Reset() { PointUp(); }

    void Start() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnDisable() override { PointUp(); }

    // The direction for an offset from the centre in background radii (no side effects).
    Vector2 Evaluate(Vector2 offsetInRadii) const;

private:
    float Snap(float value, bool horizontalAxis, Vector2 v) const;
    void Follow(Vector2 screen);
    Vector2 input_{};
    bool held_ = false;
};

}  // namespace engine
