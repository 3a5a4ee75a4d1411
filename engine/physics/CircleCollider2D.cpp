/*
 * Sizes the circle in world units and tests it against other shapes and points, comparing squared
 * distances to avoid a square root. Box pairs go through the shared BoxCircle, with the box passed
 * first.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

using namespace engine::physics2dparts;

namespace {

bool CircleCircle(const CircleCollider2D& a, const CircleCollider2D& b) {
    float r = a.WorldRadius() + b.WorldRadius();
    Vector2 d = a.WorldCenter() - b.WorldCenter();
    // Strict, so touching circles do not overlap: radii 1 and 2 with centres 3 apart give 9 < 9.
    return d.x * d.x + d.y * d.y < r * r;
}

}  // namespace

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // The circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // -3) gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::Overlaps(const Collider2D& o) const {
    if (auto* b = dynamic_cast<const BoxCollider2D*>(&o)) return BoxCircle(*b, *this);
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&o)) return CircleCircle(*this, *c);
    return false;
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    Vector2 d = p - WorldCenter();
    float r = WorldRadius();
    // Unlike the shape tests, a point exactly on the rim counts.
    return d.x * d.x + d.y * d.y <= r * r;
}

}  // namespace engine
