#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Shared by an object and every Ref to it: the object drops its strong handle when it
// is really destroyed (at the end of the frame), which turns every Ref to null.
struct Lifetime {};

class Object {
public:
    Object() : life_(std::make_shared<Lifetime>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<Lifetime> LifetimeToken() const { return life_; }
    // True from Destroy() until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class World;
    std::shared_ptr<Lifetime> life_;
    bool destroying_ = false;
    bool dead_ = false;  // callbacks done, deleted by the next sweep
};

// A weak handle to a scene object or component. Reads as null once the object has been
// destroyed. Keep these, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: implicit, like assigning the object itself
        if (p) {
            ptr_ = p;
            life_ = p->LifetimeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}  // NOLINT

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

}  // namespace engine
