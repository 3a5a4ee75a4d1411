/*
 * Drives child tweens and callbacks from one clock. The placing methods store start times and grow
 * duration_; each step then enters through GotoTime, which turns the time into a loop and a
 * position, and Evaluate moves the children there and fires the callbacks passed. The sequence is
 * itself a registered tween, so its delay, pause and completion come from the base class.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
float Span(const Tween& t) {
    float full = t.fullDuration();
    // An endless child counts as a single loop, which keeps the timeline finite: delay 0.5 and
    // duration 1 give 3.5 for three loops, but 1.5 for endless ones.
    if (!std::isfinite(full)) full = t.duration();
    return t.delay() + full;
}
}  // namespace

SequencePtr Sequence::Create() {
    SequencePtr s(new Sequence());
    TweenSystem::Register(s);
    return s;
}

void Sequence::Place(float at, TweenPtr t) {
    if (!t || t.get() == this) return;
    // The flag makes the TweenSystem skip and drop this tween, so it is not advanced twice.
    t->inSequence_ = true;
    if (at < 0.0f) at = 0.0f;
    items_.push_back({t, at});
    duration_ = std::max(duration_, at + Span(*t));
}

SequencePtr Sequence::Append(TweenPtr t) {
    float at = duration_;
    // Remembered for Join, which starts its tween at this time, not at the end.
    lastAppendStart_ = at;
    Place(at, std::move(t));
    return Self();
}

SequencePtr Sequence::Join(TweenPtr t) {
    Place(lastAppendStart_, std::move(t));
    return Self();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr t) {
    Place(atTime, std::move(t));
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) duration_ += seconds;
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (!(seconds > 0.0f && std::isfinite(seconds))) return Self();
    for (auto& i : items_) i.start += seconds;
    for (auto& c : callbacks_) c.time += seconds;
    lastAppendStart_ += seconds;
    duration_ += seconds;
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    callbacks_.push_back({atTime < 0.0f ? 0.0f : atTime, std::move(fn)});
    duration_ = std::max(duration_, atTime);
    return Self();
}

void Sequence::GotoTime(float t) {
    if (!started_) DoStart();
    float full = fullDuration();
    int loop = 0;
    float pos = 0.0f;
    if (duration_ <= 0.0f) {
        pos = 0.0f;
    } else if (t >= full) {
        loop = loops_ - 1;
        pos = duration_;
    } else if (t > 0.0f) {
        // With duration 2 and time 2.5 this is loop 1 at 0.5; a yoyo turns that into 1.5, moving
        // backwards.
        loop = static_cast<int>(std::floor(t / duration_));
        pos = t - static_cast<float>(loop) * duration_;
    }
    bool forward = true;
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) {
        pos = duration_ - pos;
        forward = false;
    }
    if (loop != lastLoop_) {
        // A new loop: close the previous one at its end (or start), then begin again.
        bool prevForward = !(loopType_ == LoopType::Yoyo && (lastLoop_ % 2) == 1);
        // Without this step a frame that jumps the loop border would leave children short of their
        // end and miss callbacks near it.
        if (prevForward) Evaluate(duration_, true);
        else Evaluate(0.0f, false);
        lastLoop_ = loop;
        lastPos_ = -1.0f;
    }
    Evaluate(pos, forward);
}

void Sequence::Evaluate(float pos, bool forward) {
    auto items = items_;
    for (auto& it : items) {
        Tween& tw = *it.tween;
        if (tw.killed_ && !tw.completed_) continue;
        float local = pos - it.start - tw.delay();
        float span = Span(tw) - tw.delay();
        // A child not yet reached stays untouched, so it reads its start values only when its turn
        // comes.
        if (local < 0.0f && !tw.started()) continue;
        float clamped = std::clamp(local, 0.0f, span);
        tw.GotoTime(clamped);
        if (forward && local >= span && !tw.completed_ && !tw.killed_) {
            tw.completed_ = true;
            if (tw.onComplete_) {
                auto fn = tw.onComplete_;
                fn();
            }
        }
    }
    if (forward) {
        auto callbacks = callbacks_;
        for (auto& c : callbacks) {
            // The range excludes the last position and includes the new one, so a callback fires
            // once per forward pass; starting from -1 lets one at time 0 fire too.
            bool crossed = c.time > lastPos_ && c.time <= pos;
            if (crossed && c.fn) c.fn();
        }
        lastPos_ = pos;
    }
}

}  // namespace engine
