#pragma once
// An entry of the back key's stack: a call of one operation on one object. Two entries
// are equal when they name the same operation of the same object. An entry made for a
// scene object remembers that object's life: once the object is gone the entry is dead
// and the back key drops it instead of calling it.
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Object.h"

namespace game {

struct CloseAction {
    const void* target = nullptr;
    std::string operation;
    std::function<void()> call;
    // The owner's life (empty for an entry without an owning object: never dead).
    std::weak_ptr<engine::Lifetime> owner;
    bool owned = false;

    CloseAction() = default;
    CloseAction(const void* t, std::string op, std::function<void()> c)
        : target(t), operation(std::move(op)), call(std::move(c)) {}
    // An entry of a scene object: its target is the object, and it dies with it.
    CloseAction(const engine::Object* o, std::string op, std::function<void()> c)
        : target(o), operation(std::move(op)), call(std::move(c)) {
        if (o) {
            owner = o->LifetimeToken();
            owned = true;
        }
    }

    // The owning object is gone (destroyed, or being destroyed at the end of the frame).
    bool dead() const { return owned && owner.expired(); }

    bool operator==(const CloseAction& o) const { return target == o.target && operation == o.operation; }
    void operator()() const {
        if (call) call();
    }
};

}  // namespace game
