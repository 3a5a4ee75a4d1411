/*
 * Places a UI rect over a world object by projecting the object's position through the main
 * camera. Without a target, camera or rect it stays where it was.
 */
#include "field/hero/WorldAnchor.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

void WorldAnchor::Follow() {
    engine::GameObject* t = target.Get();
    engine::Camera* cam = engine::Camera::main();
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (!t || !cam || !rt) return;
    engine::Vector3 s = cam->WorldToScreenPoint(t->transform().position());
    engine::Canvas* c = rt->canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // Screen pixels become canvas units: x = 960 at scale 2 gives 480.
    rt->anchoredPosition = {s.x / scale, s.y / scale};
}

}  // namespace game
