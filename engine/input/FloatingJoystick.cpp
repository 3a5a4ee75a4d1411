/*
 * Turns a finger's position into a direction and moves the joystick's two images to match. A press
 * places and shows the background, then Follow measures the finger against it and Evaluate shapes
 * the result; drags repeat the last two steps. Release and disabling both end in PointUp, which
 * clears the direction and hides the background.
 */
#include "engine/input/FloatingJoystick.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void FloatingJoystick::Start() {
    if (RectTransform* bg = background.Get()) bg->gameObject()->SetActive(false);
}

Vector2 FloatingJoystick::Evaluate(Vector2 v) const {
    // The unused axis is dropped before measuring, so it cannot lift the finger out of the dead
    // zone: (0.3, 0.9) counts as length 0.3 when horizontal.
    if (axisOptions == AxisOptions::Horizontal) v.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) v.x = 0.0f;
    float mag = v.Magnitude();
    // Written as a negation so that NaN also gives zero. The second test covers a negative dead
    // zone, where a zero vector would otherwise pass.
    if (!(mag > deadZone) || mag == 0.0f) return {};
    if (mag > 1.0f) v = v / mag;
    Vector2 out = v;
    // Both calls get v rather than out, so snapping x does not change the angle used for y.
    if (snapX) out.x = Snap(v.x, true, v);
    if (snapY) out.y = Snap(v.y, false, v);
    return out;
}

float FloatingJoystick::Snap(float value, bool horizontalAxis, Vector2 v) const {
    if (value == 0.0f) return 0.0f;
    if (axisOptions == AxisOptions::Both) {
        // Angle from the up direction, 0..180 degrees.
        float angle = std::acos(math::Clamp(v.y / v.Magnitude(), -1.0f, 1.0f)) * 180.0f / math::kPi;
        if (horizontalAxis) {
            if (angle < 22.5f || angle > 157.5f) return 0.0f;
        } else if (angle > 67.5f && angle < 112.5f) {
            return 0.0f;
        }
    }
    return value > 0.0f ? 1.0f : -1.0f;
}

void FloatingJoystick::OnPointerDown(const PointerEventData& e) {
    RectTransform* bg = background.Get();
    auto* area = gameObject()->GetComponent<RectTransform>();
    held_ = true;
    if (bg && area) {
        // Place the background's centre under the finger, in the area's canvas units.
        Canvas* c = area->canvas();
        float s = c ? c->scaleFactor() : 1.0f;
        Rect a = area->canvasRect();
        // Pixels become canvas units before the area's origin is taken off: at scale 2, x 600 with
        // an origin of 100 gives 200.
        Vector2 local{e.position.x / s - a.x, e.position.y / s - a.y};
        bg->anchorMin = {0, 0};
        bg->anchorMax = {0, 0};
        bg->pivot = {0.5f, 0.5f};
        bg->anchoredPosition = local;
        bg->gameObject()->SetActive(true);
    }
    // Comes after the placement because Follow measures from the background's current rectangle.
    Follow(e.position);
}

void FloatingJoystick::OnDrag(const PointerEventData& e) {
    // After a PointUp in mid-drag, further drags are ignored until the next press.
    if (held_) Follow(e.position);
}

void FloatingJoystick::Follow(Vector2 screen) {
    RectTransform* bg = background.Get();
    if (!bg) {
        input_ = {};
        return;
    }
    Rect r = bg->screenRect();
    Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Vector2 radius{r.width * 0.5f, r.height * 0.5f};
    // Guards the divisions below against a background without size.
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        input_ = {};
        return;
    }
    Vector2 offset{(screen.x - centre.x) / radius.x, (screen.y - centre.y) / radius.y};
    input_ = Evaluate(offset);
    if (RectTransform* h = handle.Get()) {
        Vector2 size = bg->size();
        // Uses the size in canvas units, not the pixel rectangle. With width 200 and range 1, an
        // input of 0.5 moves the handle 50 units.
        h->anchoredPosition = {input_.x * size.x * 0.5f * handleRange, input_.y * size.y * 0.5f * handleRange};
    }
}

void FloatingJoystick::OnPointerUp(const PointerEventData&) { PointUp(); }

void FloatingJoystick::PointUp() {
    held_ = false;
    input_ = {};
    if (RectTransform* h = handle.Get()) h->anchoredPosition = {};
    if (RectTransform* bg = background.Get(); bg && bg->gameObject()->activeSelf()) bg->gameObject()->SetActive(false);
}

}  // namespace engine
