/*
 * Sizes the box in world units and tests it against other shapes and points. The box stays
 * axis-aligned, since its object's rotation is not applied. Overlaps picks the test by the other
 * collider's concrete type and reports no overlap for an unknown one.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

using namespace engine::physics2dparts;

namespace {

bool BoxBox(const BoxCollider2D& a, const BoxCollider2D& b) {
    Vector2 ca = a.WorldCenter(), cb = b.WorldCenter();
    Vector2 sa = a.WorldSize(), sb = b.WorldSize();
    // Doubling the distance avoids halving both sizes. Widths 2 and 4 with centres 3 apart give 6
    // < 6, false: boxes that merely touch do not overlap.
    return std::fabs(ca.x - cb.x) * 2 < (sa.x + sb.x) && std::fabs(ca.y - cb.y) * 2 < (sa.y + sb.y);
}

}  // namespace

Vector2 BoxCollider2D::WorldSize() const {
    Vector3 s = transform().lossyScale();
    // A mirrored object has a negative scale; without fabs its box would contain no point.
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

bool BoxCollider2D::Overlaps(const Collider2D& o) const {
    if (auto* b = dynamic_cast<const BoxCollider2D*>(&o)) return BoxBox(*this, *b);
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&o)) return BoxCircle(*this, *c);
    return false;
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    Vector2 c = WorldCenter(), h = WorldSize() * 0.5f;
    return p.x >= c.x - h.x && p.x <= c.x + h.x && p.y >= c.y - h.y && p.y <= c.y + h.y;
}

}  // namespace engine
