/*
 * Holds the box against circle test in one place, inline so that both collider sources can include
 * it and agree whichever shape asks.
 */
#pragma once
// Helpers the Physics2D classes share.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine::physics2dparts {

inline bool BoxCircle(const BoxCollider2D& a, const CircleCollider2D& b) {
    Vector2 c = a.WorldCenter(), h = a.WorldSize() * 0.5f, p = b.WorldCenter();
    // Clamping the circle's centre to the box gives the box point nearest to it. For a box
    // reaching x = 1 and a circle of radius 2 at x = 3, the gap is 2 and 4 < 4 fails, so touching
    // is no overlap.
    float qx = math::Clamp(p.x, c.x - h.x, c.x + h.x);
    float qy = math::Clamp(p.y, c.y - h.y, c.y + h.y);
    float dx = p.x - qx, dy = p.y - qy, r = b.WorldRadius();
    return dx * dx + dy * dy < r * r;
}

}  // namespace engine::physics2dparts
