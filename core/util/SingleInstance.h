#pragma once
// The single instance of a manager. The first object of its kind to wake becomes the
// instance (kept across scene loads when it asks); a later copy destroys itself, its whole
// object or only the component, or stays idle beside it; the instance reads as none once
// its object is gone.
//
//   class StonePool : public engine::Component, public SingleInstance<StonePool> {
//       void Awake() override { if (!ClaimInstance(this)) return; ... }
//       void OnDestroy() override { ReleaseInstance(this); }
//   };
//   StonePool::Instance()   // the manager, or null
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace game {

template <class T>
class SingleInstance {
public:
    // The instance, or null while there is none (never woken, or destroyed).
    static T* Instance() { return instance_.Get(); }

protected:
    enum class Keep {
        AcrossScenes,
        InItsScene
    };
    // What a later copy does: destroys its object, destroys only the component, or stays
    // where it is without ever being the instance.
    enum class Later {
        DestroysItsObject,
        DestroysItself,
        StaysIdle
    };

    // From Awake: makes self the instance and returns true, or, when another instance
    // lives, deals with the later copy and returns false.
    static bool ClaimInstance(T* self, Keep keep = Keep::AcrossScenes, Later later = Later::DestroysItsObject) {
        T* current = instance_.Get();
        if (current && current != self) {
            if (later == Later::DestroysItsObject) {
                engine::GameObject::Destroy(self->gameObject());
            } else if (later == Later::DestroysItself) {
                engine::GameObject::Destroy(static_cast<engine::Component*>(self));
            }
            return false;
        }
        AdoptInstance(self);
        if (keep == Keep::AcrossScenes) engine::GameObject::DontDestroyOnLoad(self->gameObject());
        return true;
    }
    // Makes self the instance whatever was before: for a manager that is looked up on
    // first use instead of claiming when it wakes.
    static void AdoptInstance(T* self) {
        instance_ = self;
        raw_ = self;
    }
    // Whether self is the instance; also true inside its own OnDestroy.
    static bool IsInstance(const T* self) { return self && raw_ == self; }
    // From OnDestroy: the instance goes with its object.
    static void ReleaseInstance(const T* self) {
        if (!IsInstance(self)) return;
        instance_.Reset();
        raw_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_;
    static inline const T* raw_ = nullptr;  // compared only, never followed
};

}  // namespace game
