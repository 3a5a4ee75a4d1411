#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenPtr Tween::Create(float duration, StartFn onStart, ApplyFn apply, Object* target) {
    TweenPtr t(new Tween());
    t->duration_ = duration > 0.0f && std::isfinite(duration) ? duration : 0.0f;
    t->onStart_ = std::move(onStart);
    t->apply_ = std::move(apply);
    if (target) {
        t->hasTarget_ = true;
        t->target_ = target;
        // The owner is kept as well, so that a tween on a component is also found, and ended,
        // through its game object.
        if (auto* c = dynamic_cast<Component*>(target)) t->targetOwner_ = c->gameObject();
    }
    TweenSystem::Register(t);
    return t;
}

TweenPtr Tween::SetEase(Ease e) {
    ease_ = e;
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float s) {
    delay_ = s > 0.0f && std::isfinite(s) ? s : 0.0f;
    if (!started_) delayLeft_ = delay_;
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::SetRelative(bool r) {
    relative_ = r;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool u) {
    unscaled_ = u;
    return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return shared_from_this();
}

float Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

bool Tween::HasTarget(const Object* obj) const {
    if (!hasTarget_ || !obj) return false;
    return target_.Get() == obj || targetOwner_.Get() == obj;
}

bool Tween::targetAlive() const {
    if (!hasTarget_) return true;
    Object* t = target_.Get();
    if (!t || t->IsDestroying()) return false;
    if (Object* o = targetOwner_.Get(); o && o->IsDestroying()) return false;
    if (auto* c = dynamic_cast<Component*>(t); c && !targetOwner_) return false;
    return true;
}

WaitAwaiter Tween::WaitForCompletion() {
    // The weak pointer keeps the wait from holding the tween alive; a tween already freed counts
    // as finished.
    std::weak_ptr<Tween> self = weak_from_this();
    std::function<bool()> done = [self] {
        auto t = self.lock();
        return !t || !t->IsActive();
    };
    return WaitUntil(std::move(done));
}

void Tween::DoStart() {
    started_ = true;
    if (onStart_) onStart_(relative_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (targetAlive()) {
            if (!started_) DoStart();
            Finish();
            return;  // Finish kills
        }
    }
    // Set before the callback runs, so a Kill from inside it returns at once.
    killed_ = true;
    if (onKill_) {
        auto fn = std::move(onKill_);
        fn();
    }
}

void Tween::Finish() {
    if (killed_) return;
    // An endless tween has no final time, so it completes at the end of its first loop.
    if (loops_ >= 0) GotoTime(fullDuration());
    else GotoTime(duration_);
    completed_ = true;
    if (onComplete_) {
        auto fn = std::move(onComplete_);
        fn();
    }
    Kill(false);
}

void Tween::GotoTime(float t) {
    if (!targetAlive()) {
        Kill(false);
        return;
    }
    if (!started_) DoStart();
    if (!apply_) return;
    if (duration_ <= 0.0f) {
        // With no duration only the final value is written; a yoyo with an even number of loops
        // ends where it began, at 0.
        bool back = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        apply_(back ? 0.0f : 1.0f);
        return;
    }
    float full = fullDuration();
    int loop;
    float pos;
    if (t >= full) {
        // Pinning to the end of the last loop gives progress 1; the division below would wrap to 0
        // of a loop that does not exist.
        loop = loops_ - 1;
        pos = duration_;
    } else {
        loop = static_cast<int>(std::floor(t / duration_));
        // With duration 2 and time 5 this is loop 2 at 1, so u is 0.5.
        pos = t - static_cast<float>(loop) * duration_;
    }
    if (t < 0.0f) {
        loop = 0;
        pos = 0.0f;
    }
    float u = pos / duration_;
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) u = 1.0f - u;
    apply_(Easing::Evaluate(ease_, u));
}

void Tween::Advance(float dt) {
    if (killed_ || paused_) return;
    if (!targetAlive()) {
        Kill(false);
        return;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time beyond the delay is played at once: 0.01 left and a step of 0.03 start the tween
        // 0.02 in.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!started_) DoStart();
    // The start function may have killed the tween.
    if (killed_) return;
    elapsed_ += dt;
    // The small margin lets float rounding in the summed steps still count as the end.
    if (loops_ >= 0 && elapsed_ >= fullDuration() - 1e-5f) {
        Finish();
        return;
    }
    GotoTime(elapsed_);
}

}  // namespace engine
