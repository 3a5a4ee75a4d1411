#pragma once
// Work spread over frames, as C++20 coroutines:
//
//   engine::Routine Blink(engine::Ref<Image> img) {
//       co_await engine::WaitSeconds(0.3f);
//       if (!img) co_return;
//       ...
//   }
//   component->StartRoutine(Blink(image));
//
// A routine belongs to the component that started it and is destroyed (locals and all)
// when that component is destroyed or its object becomes inactive. Pass parameters by
// value; never capture by reference; do not co_await inside braced initialisers.
//
// GCC 12: a lambda written inside a co_await expression is destroyed twice (its
// captures too). Bind it to a local first:
//     auto ready = [flag] { return *flag; };
//     co_await engine::WaitUntil(ready);        // fine
//     co_await engine::WaitUntil([flag] {...});  // double free
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;

namespace detail {

enum class WaitKind {
    None,
    Frames,
    ScaledUs,
    RealUs,
    Until
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t target = 0;    // frame number or microseconds, by kind
    int64_t setFrame = 0;  // no wait ends in the frame it was set
    std::function<bool()> until;
};

struct RoutinePromise {
    WaitState wait;
    std::coroutine_handle<RoutinePromise> child;  // awaited child, still running
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        FinalAwaiter() noexcept {}
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
            auto parent = h.promise().parent;
            if (parent) {
                parent.promise().child = nullptr;
                return parent;
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter(); }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

// Frame and clocks as the routine scheduler sees them (set by the frame loop).
int64_t CurrentFrame();
int64_t ScaledMicros();
int64_t RealMicros();

}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle Release() { return std::exchange(h_, nullptr); }

    // Awaiting a routine runs it as a child: it starts at once and the parent resumes
    // in the frame it ends.
    struct ChildAwaiter {
        explicit ChildAwaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        bool await_suspend(Handle parent);
        void await_resume();
        Handle child_;
    };
    ChildAwaiter operator co_await() & { return ChildAwaiter(h_); }
    ChildAwaiter operator co_await() && { return ChildAwaiter(h_); }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_;
};

inline Routine detail::RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Awaiters. Each waits in the routine phase of the frame loop.
class WaitAwaiter {
public:
    explicit WaitAwaiter(detail::WaitState w) : w_(std::move(w)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        w_.setFrame = detail::CurrentFrame();
        h.promise().wait = std::move(w_);
    }
    void await_resume() const noexcept {}

private:
    detail::WaitState w_;
};

// Resumes in the next frame.
WaitAwaiter NextFrame();
// Resumes n frames later (n <= 0 acts like 1).
WaitAwaiter WaitFrames(int n);
// Scaled time: a slow-motion time scale stretches the wait; 0.3 s at 60 fps is 18 frames.
WaitAwaiter WaitSeconds(float seconds);
// Unscaled time.
WaitAwaiter WaitRealSeconds(float seconds);
// Checked once a frame from the next frame on.
WaitAwaiter WaitUntil(std::function<bool()> pred);
WaitAwaiter WaitWhile(std::function<bool()> pred);

}  // namespace engine
