#pragma once
#include <functional>
#include <type_traits>

#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Routine;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Behaviour attached to a GameObject. Lifecycle, in order: Awake (when added to an
// active object, or on its first activation), OnEnable, Start (before the first
// Update), Update / FixedUpdate / LateUpdate every frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Routines run by this component. One runs synchronously up to its first wait.
    // They end when the component is destroyed or its object becomes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
    bool hasLateUpdate_ = true;
};

namespace detail {
template <class T>
constexpr bool OverridesUpdate() { return !std::is_same_v<decltype(&T::Update), void (Component::*)()>; }
template <class T>
constexpr bool OverridesFixedUpdate() { return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }
template <class T>
constexpr bool OverridesLateUpdate() { return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }
}  // namespace detail

}  // namespace engine
