/*
 * Turns anchors, pivot and offsets into rects. layoutRect and parentLayoutRect call each other up
 * the tree until they reach a canvas or an object with no rect above it. canvasRect then applies
 * the scales, and screenRect multiplies by the canvas' scale factor. No result is stored, so a
 * change to an ancestor shows in the next call, and each call walks the tree again.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotPoint;
}

// sizeDelta is what the anchor box lacks, so set the anchors first. In a parent 1000 wide with
// anchors 0 to 1, a width of 800 gives sizeDelta.x = -200.
void RectTransform::SetSize(Vector2 s) {
    Rect p = parentLayoutRect();
    sizeDelta = {s.x - p.width * (anchorMax.x - anchorMin.x), s.y - p.height * (anchorMax.y - anchorMin.y)};
}

Vector2 RectTransform::size() const {
    Rect r = layoutRect();
    return {r.width, r.height};
}

Canvas* RectTransform::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::parentLayoutRect() const {
    if (auto* c = gameObject()->GetComponent<Canvas>()) {
        (void)c;
        Vector2 s = Canvas::CanvasSizeFor(*c);
        return {0, 0, s.x, s.y};
    }
    // Only the direct parent is asked; if it has no RectTransform, rects further up are not looked
    // for.
    Transform* p = transform().parent();
    if (p) {
        if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) return prt->layoutRect();
    }
    // Loose element: the whole screen in canvas units of the default scaler.
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::layoutRect() const {
    if (auto* c = gameObject()->GetComponent<Canvas>()) {
        Vector2 s = Canvas::CanvasSizeFor(*c);
        return {0, 0, s.x, s.y};
    }
    Rect p = parentLayoutRect();
    float x0 = p.x + p.width * anchorMin.x, x1 = p.x + p.width * anchorMax.x;
    float y0 = p.y + p.height * anchorMin.y, y1 = p.y + p.height * anchorMax.y;
    float w = (x1 - x0) + sizeDelta.x;
    float h = (y1 - y0) + sizeDelta.y;
    Vector3 off = transform().localPosition();
    // With a parent 1000 wide at 0, both anchors and the pivot at 0.5, a width of 100 and
    // anchoredPosition.x 20, px is 520 and the left edge 470.
    float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x + off.x;
    float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y + off.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Vector2 RectTransform::ApplyScales(Vector2 p) const {
    // Own scale first, then each ancestor's, each about its pivot point.
    for (const GameObject* g = gameObject(); g;) {
        auto* rt = g->GetComponent<RectTransform>();
        // The walk ends below the canvas, so the canvas' own local scale is left out, as are
        // scales above an object without a RectTransform.
        if (!rt || g->GetComponent<Canvas>()) break;
        Vector3 s = g->transform().localScale();
        if (s.x != 1.0f || s.y != 1.0f) {
            // The unscaled rect is right here, because scales further up have not been applied to
            // p yet. A scale of 2 about a pivot at 500 moves 450 to 400.
            Rect r = rt->layoutRect();
            Vector2 pv{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
            p = {pv.x + (p.x - pv.x) * s.x, pv.y + (p.y - pv.y) * s.y};
        }
        Transform* parent = g->transform().parent();
        g = parent ? parent->gameObject() : nullptr;
    }
    return p;
}

Rect RectTransform::canvasRect() const {
    Rect r = layoutRect();
    Vector2 a = ApplyScales({r.x, r.y});
    Vector2 b = ApplyScales({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners; min and abs keep the origin at the lower left and the
    // size positive.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    Canvas* c = canvas();
    // Without a canvas one unit counts as one pixel.
    float s = c ? c->scaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 RectTransform::screenCentre() const {
    Rect r = screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace engine
