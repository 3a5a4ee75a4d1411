/*
 * Adds a size, in local units before the object's scale, to the collider base and answers its
 * overlap queries.
 */
#pragma once
// A box-shaped 2D collider.

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Vector2 WorldSize() const;
    bool Overlaps(const Collider2D& other) const override;
    bool OverlapPoint(Vector2 p) const override;
};

}  // namespace engine
