#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace engine {

// Hooks of the frame loop that other engine modules fill in.
enum class Phase {
    Input,   // before the fixed steps
    Tween,   // after LateUpdate
    Render,  // last
};

// The frame loop. Order inside a frame: input, fixed steps (FixedUpdate, then physics),
// Start of new components, Update, routines, LateUpdate, tweens, end-of-frame
// destruction and scene loads, render.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game* Current();

    World& world() { return *world_; }
    TimeState& time() { return time_; }

    int AddSystem(Phase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // One frame with the given unscaled delta in seconds.
    void Frame(double unscaledDelta);
    // Fake clock: frames of 1/60 s.
    void RunFrames(int n);
    void Advance(double seconds);
    // Real clock, paced to the target frame rate, until Quit().
    void RunRealtime();

    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int64_t kFixedStepUs = 20000;
    static constexpr double kMaxDelta = 1.0 / 3.0;

private:
    void RunSystems(Phase p);

    TimeState time_;
    std::unique_ptr<World> world_;
    struct System {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    bool quit_ = false;
    Game* previous_ = nullptr;
};

}  // namespace engine
