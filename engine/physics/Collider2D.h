#pragma once
// The base of the 2D shapes the physics step pairs up.
#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class Physics2D;

// A 2D shape on an object. Contacts are computed in the fixed step; a pair where either
// side is a trigger reports OnTriggerEnter2D / OnTriggerExit2D to every component of
// both objects, other pairs OnCollisionEnter2D.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset{};

    void OnEnable() override;
    void OnDisable() override;

    Vector2 WorldCenter() const;
    virtual bool Overlaps(const Collider2D& other) const = 0;
    virtual bool OverlapPoint(Vector2 p) const = 0;

protected:
    friend class Physics2D;
    uint64_t id_ = 0;
};

}  // namespace engine
