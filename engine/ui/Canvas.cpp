/*
 * Keeps a registry of enabled canvases, hands it out in drawing order and works out each canvas's
 * scale from the screen size. Enabling lists a canvas; disabling or destroying it takes it off.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> r;
    return r;
}
// Starts at 1 because a serial of 0 marks a canvas that was never enabled.
uint64_t g_serial = 1;
}  // namespace

Canvas::~Canvas() { Unlist(); }

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Halfway on a log scale is the geometric mean: 1080 x 2400 against 1080 x 1920 gives ratios 1
    // and 1.25, and at 0.5 a scale of about 1.118.
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::CanvasSizeFor(const Canvas& c) {
    float s = c.scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

std::vector<Canvas*> Canvas::AllSorted() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return out;
}

void Canvas::OnEnable() {
    if (!listed_) {
        // Given once and kept, so canvases of equal sortingOrder stay in order of first enabling
        // even when one is switched off and on.
        if (serial_ == 0) serial_ = g_serial++;
        Registry().push_back(this);
        listed_ = true;
    }
}
void Canvas::OnDisable() { Unlist(); }
void Canvas::Unlist() {
    if (!listed_) return;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    listed_ = false;
}

}  // namespace engine
