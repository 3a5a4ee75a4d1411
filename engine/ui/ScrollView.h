#pragma once
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

// Vertical scrolling of a content rect inside a viewport (which clips it). The content
// hangs from the viewport's top edge; dragging moves it, kept within its range.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool vertical = true;
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    Signal<float> onValueChanged;     // the normalized position

    // 1 at the top, 0 at the bottom (1 when everything fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    void ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }
    void ScrollToBottom() { SetVerticalNormalizedPosition(0.0f); }
    // How far the content can move, in canvas units.
    float scrollRange() const;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnScroll(float delta) override;

private:
    void SetOffset(float y);
    float dragStartOffset_ = 0.0f;
};

}  // namespace engine
