/*
 * Works out the free band of the screen between the hub's bars and the shift that brings a box
 * into it. Screen caches the result per frame, and Inside is plain arithmetic that keeps no state.
 */
#include "field/effects/PlayArea.h"

#include <algorithm>
#include <vector>

#include "core/ui/BottomDrillParent.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

std::optional<engine::Rect> Compute() {
    CommonCanvas* hub = CommonCanvas::Instance();
    HeaderPanel* header = hub ? hub->headerPanel.Get() : nullptr;
    if (!header || !header->gameObject()->activeInHierarchy()) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::width());
    float top = static_cast<float>(engine::Screen::height());
    float bottom = 0.0f;
    auto rectOf = [](engine::GameObject* g) -> std::optional<engine::Rect> {
        if (!g || !g->activeInHierarchy()) return std::nullopt;
        auto* rt = g->GetComponent<engine::RectTransform>();
        if (!rt) return std::nullopt;
        return rt->screenRect();
    };
    // The rect's y is its lower edge, so the area ends where the header content begins.
    if (auto r = rectOf(header->contentParent.Get())) top = std::min(top, r->y);
    // Everything the hub stacks along the bottom edge: the menu bar, the drill bar and
    // the banner's frame under it.
    engine::Transform& t = header->gameObject()->transform();
    std::vector<engine::GameObject*> low{hub->adFrame.Get()};
    for (const char* name : {"MenuBar", "BottomDrillParent"}) {
        engine::Transform* c = t.Find(name);
        low.push_back(c ? c->gameObject() : nullptr);
    }
    for (engine::GameObject* g : low) {
        // Hidden or absent bars yield no rect and are skipped. The highest upper edge wins: bars
        // ending at 80 and 140 give bottom = 140. A rect starting at or above top is ignored, as
        // it would leave no area.
        if (auto r = rectOf(g); r && r->y < top) bottom = std::max(bottom, r->y + r->height);
    }
    if (top <= bottom) return std::nullopt;
    return engine::Rect{0.0f, bottom, w, top - bottom};
}

}  // namespace

std::optional<engine::Rect> PlayArea::Screen() {
    static int64_t frame = -1;
    static std::optional<engine::Rect> cached;
    const int64_t now = engine::Time::frameCount();
    // An empty result is cached too, so a hub that appears midway through a frame counts from the
    // next one.
    if (now != frame) {
        frame = now;
        cached = Compute();
    }
    return cached;
}

engine::Vector2 PlayArea::Inside(const engine::Rect& box, const engine::Rect& area) {
    auto axis = [](float lo, float size, float alo, float asize) {
        // Per axis, for an area from 0 to 100: a box at 90 of size 30 ends at 120 and shifts by
        // -20; a box at 10 of size 120 is too large, so its centre moves from 70 to 50.
        if (size >= asize) return (alo + asize * 0.5f) - (lo + size * 0.5f);
        if (lo < alo) return alo - lo;
        if (lo + size > alo + asize) return (alo + asize) - (lo + size);
        return 0.0f;
    };
    return {axis(box.x, box.width, area.x, area.width), axis(box.y, box.height, area.y, area.height)};
}

}  // namespace game
