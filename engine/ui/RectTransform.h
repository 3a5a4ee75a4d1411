#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class Canvas;

// Anchored layout of a UI object inside its parent's rect, in canvas units (y up).
// The parent's rect is split by anchorMin / anchorMax; sizeDelta is added to the size
// of that anchor box; the pivot sits at anchoredPosition from the anchors' reference
// point. The object's transform adds its local position as an offset (local moves and
// shakes) and its local scale about the pivot, both passed on to the children.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors at the corners, no size delta, centred.
    void Stretch();
    // Sets anchors and pivot to the same point (0..1 of the parent).
    void SetAnchor(Vector2 anchor, Vector2 pivotPoint);
    void SetAnchor(Vector2 anchor) { SetAnchor(anchor, anchor); }
    // Size with the current anchors.
    void SetSize(Vector2 size);
    Vector2 size() const;  // canvas units, without scale

    // The rect in canvas units from the canvas' bottom-left corner, scales applied.
    Rect canvasRect() const;
    // The rect in screen pixels (origin bottom-left).
    Rect screenRect() const;
    Vector2 screenCentre() const;
    // The canvas this element is under (nearest Canvas up the tree), or null.
    Canvas* canvas() const;

    // Rect of the parent before scales (canvas units); the canvas' own rect for roots.
    Rect parentLayoutRect() const;
    // This element's rect before scales and offsets of ancestors are applied.
    Rect layoutRect() const;

private:
    Vector2 ApplyScales(Vector2 p) const;
};

}  // namespace engine
