/*
 * Projects a stored world point through the main camera and puts the UI element there, at once
 * when the point is set and again in each late update.
 */
#include "field/effects/WorldFollow.h"

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WorldFollow::SetWorldPosition(engine::Vector3 pos) {
    world_ = pos;
    Follow();
}

void WorldFollow::LateUpdate() { Follow(); }

void WorldFollow::Follow() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    engine::Camera* cam = engine::Camera::main();
    if (!rt || !cam) return;
    engine::Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 s = cam->WorldToScreenPoint(world_);
    rt->SetAnchor({0, 0}, rt->pivot);
    // At canvas scale 2, screen x 300 becomes 150.
    rt->anchoredPosition = {s.x / scale, s.y / scale};
}

}  // namespace game
