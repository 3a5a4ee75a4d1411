/*
 * Keeps a component's enabled flag and passes its callbacks and routine calls on to the current
 * World. SetEnabled and the stop calls tolerate a missing world, while StartRoutine asks for one
 * through World::Get().
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    World* w = World::TryGet();
    if (w && e) ++w->activationEpoch_;
    // The flag is already stored, so switching a component on an inactive object changes its state
    // without a callback here.
    if (!w || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (e) w->CallEnable(this);
    else w->CallDisable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle h) {
    if (World* w = World::TryGet()) w->StopRoutine(h);
}
void Component::StopAllRoutines() {
    if (World* w = World::TryGet()) w->StopAllRoutines(this);
}

}  // namespace engine
