#pragma once
#include <cstdint>
#include <vector>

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

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Vector2 WorldSize() const;
    bool Overlaps(const Collider2D& other) const override;
    bool OverlapPoint(Vector2 p) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    float WorldRadius() const;
    bool Overlaps(const Collider2D& other) const override;
    bool OverlapPoint(Vector2 p) const override;
};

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
