/*
 * Places a UI element over a world point, at once in SetWorldPosition and again in each
 * LateUpdate. Follow first puts the pivot on the projected point, then measures the content box
 * there and corrects it against PlayArea.
 */
#include "field/effects/WorldFollow.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "field/effects/PlayArea.h"

namespace game {

void WorldFollow::SetWorldPosition(engine::Vector3 pos) {
    world_ = pos;
    Follow();
}

void WorldFollow::LateUpdate() { Follow(); }

engine::Rect WorldFollow::ScreenContentBox() const {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return {};
    const engine::Rect own = rt->screenRect();
    if (contentBox.width <= 0.0f || contentBox.height <= 0.0f) return own;
    engine::Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 s = gameObject()->transform().localScale();
    // The pivot in pixels, from which contentBox is measured. With the pivot at 120, a canvas
    // scale of 2, a local scale of 1 and contentBox.x = -30, the box starts at 60.
    const float px = own.x + own.width * rt->pivot.x, py = own.y + own.height * rt->pivot.y;
    return {px + contentBox.x * scale * s.x, py + contentBox.y * scale * s.y, contentBox.width * scale * s.x,
            contentBox.height * scale * s.y};
}

void WorldFollow::Follow() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    engine::Camera* cam = engine::Camera::main();
    if (!rt || !cam) return;
    engine::Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 s = cam->WorldToScreenPoint(world_);
    rt->SetAnchor({0, 0}, rt->pivot);
    // Pixels become canvas units: at scale 2, pixel 300 is 150.
    rt->anchoredPosition = {s.x / scale, s.y / scale};
    // A point off the screen leaves its element off the screen too.
    if (!keepInPlayArea || s.x < 0.0f || s.y < 0.0f || s.x > static_cast<float>(engine::Screen::width()) ||
        s.y > static_cast<float>(engine::Screen::height()))
        return;
    const std::optional<engine::Rect> area = PlayArea::Screen();
    if (!area) return;
    // ScreenContentBox reads the rect as just placed, so the position must be set before this. The
    // shift comes back in pixels and is divided by scale again.
    const engine::Vector2 shift = PlayArea::Inside(ScreenContentBox(), *area);
    if (shift.x != 0.0f || shift.y != 0.0f) rt->anchoredPosition = {rt->anchoredPosition.x + shift.x / scale, rt->anchoredPosition.y + shift.y / scale};
}

}  // namespace game
