#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class Physics2D;

class Physics2D {
public:
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // Runs after FixedUpdate in every fixed step.
    void Step();
    size_t colliderCount() const { return colliders_.size(); }
    // Colliders overlapping a point (active ones only).
    std::vector<Collider2D*> OverlapPointAll(Vector2 p) const;

private:
    struct Contact {
        uint64_t a, b;  // a < b
        Ref<Collider2D> ca, cb;
        bool trigger;
    };
    static void Notify(Collider2D* self, Collider2D* other, bool trigger, bool enter);
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> contacts_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
