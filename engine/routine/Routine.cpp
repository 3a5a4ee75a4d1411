#include "engine/routine/Routine.h"

#include <cmath>

namespace engine {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    // Run the child up to its first wait without a parent link, so that a child that
    // ends at once does not transfer back into the parent from inside this call.
    child_.resume();
    if (child_.done()) return false;
    child_.promise().parent = parent;
    parent.promise().child = child_;
    return true;
}

void Routine::ChildAwaiter::await_resume() {
    if (child_ && child_.promise().error) std::rethrow_exception(child_.promise().error);
}

namespace {
int64_t ToMicros(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    double us = static_cast<double>(seconds) * 1e6;
    if (us > 9.0e15) us = 9.0e15;
    return static_cast<int64_t>(std::llround(us));
}
}  // namespace

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitFrames(int n) {
    detail::WaitState w;
    w.kind = detail::WaitKind::Frames;
    w.target = detail::CurrentFrame() + (n < 1 ? 1 : n);
    return WaitAwaiter(std::move(w));
}

WaitAwaiter WaitSeconds(float seconds) {
    detail::WaitState w;
    w.kind = detail::WaitKind::ScaledUs;
    w.target = detail::ScaledMicros() + ToMicros(seconds);
    return WaitAwaiter(std::move(w));
}

WaitAwaiter WaitRealSeconds(float seconds) {
    detail::WaitState w;
    w.kind = detail::WaitKind::RealUs;
    w.target = detail::RealMicros() + ToMicros(seconds);
    return WaitAwaiter(std::move(w));
}

WaitAwaiter WaitUntil(std::function<bool()> pred) {
    detail::WaitState w;
    w.kind = detail::WaitKind::Until;
    w.until = std::move(pred);
    return WaitAwaiter(std::move(w));
}

WaitAwaiter WaitWhile(std::function<bool()> pred) {
    auto p = std::move(pred);
    return WaitUntil([p] { return !p(); });
}

}  // namespace engine
