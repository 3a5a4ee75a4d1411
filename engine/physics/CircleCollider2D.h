/*
 * Adds a radius, in local units before the object's scale, to the collider base and answers its
 * overlap queries.
 */
#pragma once
// A circle-shaped 2D collider.

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    float WorldRadius() const;
    bool Overlaps(const Collider2D& other) const override;
    bool OverlapPoint(Vector2 p) const override;
};

}  // namespace engine
