/*
 * Keeps a collider registered with the world's physics while it is enabled, and derives its centre
 * from the object's transform.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

void Collider2D::OnEnable() { World::Get().physics().Add(this); }

void Collider2D::OnDisable() {
    // During teardown the world may already be gone, and then there is nothing to leave.
    if (World* w = World::TryGet()) w->physics().Remove(this);
}

Vector2 Collider2D::WorldCenter() const {
    Vector3 s = transform().lossyScale();
    Vector3 p = transform().position();
    // The offset keeps the scale's sign, so mirroring an object mirrors its collider's place.
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

}  // namespace engine
