#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
    Restart,
    Yoyo
};

// A change over time. It starts after its delay (reading its start values then), runs
// its loops and completes with its end values, then calls OnComplete. A tween with a
// target ends, without touching it, once the target is destroyed. Tweens run on scaled
// time unless SetUpdate(true); they keep running on hidden objects.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // onStart(relative) reads the start values; apply(t) writes the value at eased
    // progress t of one loop (0 to 1, beyond for overshooting eases).
    using StartFn = std::function<void(bool relative)>;
    using ApplyFn = std::function<void(float t)>;

    // Made and run by the TweenSystem.
    static TweenPtr Create(float duration, StartFn onStart, ApplyFn apply, Object* target);
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease e);
    TweenPtr SetDelay(float seconds);
    // loops -1 repeats for ever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetRelative(bool relative = true);
    TweenPtr SetUpdate(bool unscaledTime);
    TweenPtr OnComplete(std::function<void()> fn);
    TweenPtr OnKill(std::function<void()> fn);

    // Ends it now; with complete, the end values are written and OnComplete runs first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // Duration of all loops; infinity for endless loops.
    float fullDuration() const;
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    bool unscaled() const { return unscaled_; }

    // Is the target this object, or a component of it?
    bool HasTarget(const Object* obj) const;
    bool targetAlive() const;

    // Awaitable from routines: resumes once the tween completed or was killed.
    WaitAwaiter WaitForCompletion();

    // Advances by dt seconds (the TweenSystem calls this).
    void Advance(float dt);
    // Moves to a time inside the loops (sequences drive their children with this).
    virtual void GotoTime(float t);
    bool started() const { return started_; }
    bool inSequence() const { return inSequence_; }

protected:
    Tween() = default;
    virtual void DoStart();
    void Finish();  // writes the end and completes
    friend class Sequence;

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool unscaled_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    Ref<Object> targetOwner_;  // the target's object, when the target is a component
    StartFn onStart_;
    ApplyFn apply_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

}  // namespace engine
