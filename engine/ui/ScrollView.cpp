/*
 * Scrolls by writing the content's anchoredPosition.y, kept from 0 (top) to scrollRange (bottom).
 * Dragging, the wheel and the normalized position all end in SetOffset, which clamps and notifies
 * only when the offset really changes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine {

float ScrollView::scrollRange() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewport.Get();
    if (!c || !v) return 0.0f;
    float r = c->size().y - v->size().y;
    return r > 0.0f ? r : 0.0f;
}

float ScrollView::verticalNormalizedPosition() const {
    float range = scrollRange();
    RectTransform* c = content.Get();
    if (range <= 0.0f || !c) return 1.0f;
    // Content 1000 high in a viewport of 400 has a range of 600; an offset of 150 gives 1 - 0.25 =
    // 0.75.
    return 1.0f - math::Clamp01(c->anchoredPosition.y / range);
}

void ScrollView::SetVerticalNormalizedPosition(float t) { SetOffset((1.0f - math::Clamp01(t)) * scrollRange()); }

void ScrollView::SetOffset(float y) {
    RectTransform* c = content.Get();
    if (!c) return;
    float clamped = math::Clamp(y, 0.0f, scrollRange());
    if (clamped == c->anchoredPosition.y) return;
    c->anchoredPosition.y = clamped;
    onValueChanged.Invoke(verticalNormalizedPosition());
}

// OnDrag adds the whole movement since the press to this offset, so steps lost to clamping do not
// build up.
void ScrollView::OnBeginDrag(const PointerEventData&) {
    RectTransform* c = content.Get();
    dragStartOffset_ = c ? c->anchoredPosition.y : 0.0f;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!vertical) return;
    // Pointer positions are in screen pixels: at scale 2, a drag of 60 pixels moves the content 30
    // units.
    Canvas* cv = content ? content->canvas() : nullptr;
    float s = cv ? cv->scaleFactor() : 1.0f;
    // Dragging up moves the content up: the offset grows.
    SetOffset(dragStartOffset_ + (e.position.y - e.pressPosition.y) / s);
}

void ScrollView::OnScroll(float delta) {
    RectTransform* c = content.Get();
    if (!c || !vertical) return;
    SetOffset(c->anchoredPosition.y - delta * scrollSensitivity);
}

}  // namespace engine
