/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and the handle. A pointer
 * position becomes a fraction of the slider's screen rect, then a value, and goes through
 * SetValue, which notifies on change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/runtime/GameObject.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The bounds are sorted, so a reversed range works: with min 10 and max 0, the value 7.5 is
    // kept and normalizes to 0.25.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    // NaN equals nothing, itself included, so it must go before the clamp and before SetValue's
    // equality test.
    if (std::isnan(v)) v = lo;
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    float c = ClampValue(v);
    if (c == value_) {
        // Refreshed even for the same value, since minValue, maxValue or the direction may have
        // changed.
        UpdateVisuals();
        return;
    }
    value_ = c;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = ClampValue(v);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool h = direction == Direction::LeftToRight;
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = h ? Vector2{t, 1} : Vector2{1, t};
        f->sizeDelta = {};
        f->anchoredPosition = {};
    }
    if (RectTransform* k = handleRect.Get()) {
        // Along the axis both anchors sit at t, so the handle keeps its own length and only moves,
        // while the fill spans 0 to t.
        k->anchorMin = h ? Vector2{t, 0} : Vector2{0, t};
        k->anchorMax = h ? Vector2{t, 1} : Vector2{1, t};
        k->anchoredPosition = {};
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    float t = direction == Direction::LeftToRight ? (r.width > 0 ? (screen.x - r.x) / r.width : 0.0f)
                                                  : (r.height > 0 ? (screen.y - r.y) / r.height : 0.0f);
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    SetFromPointer(e.position);
}

}  // namespace engine
