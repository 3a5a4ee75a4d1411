/*
 * Advances the clocks once per frame, then drives the World and the registered systems in a fixed
 * order. Frame() is the single step that RunFrames, Advance and RunRealtime all repeat, so fake
 * and real clocks take the same path. The current Game is reached through g_game, which also feeds
 * the routine clocks and the static Time accessors.
 */
#include "engine/runtime/Game.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/routine/Routine.h"

namespace engine {

namespace {
Game* g_game = nullptr;
}

namespace detail {
int64_t CurrentFrame() { return g_game ? g_game->time().frameCount : 0; }
int64_t ScaledMicros() { return g_game ? g_game->time().timeUs : 0; }
int64_t RealMicros() { return g_game ? g_game->time().unscaledUs : 0; }
}  // namespace detail

Game::Game() : previous_(g_game) {
    g_game = this;
    world_ = std::make_unique<World>();
}

Game::~Game() {
    // Objects are torn down while g_game and world_ are still set, so code run by the teardown can
    // still read the clocks.
    world_->DestroyAll();
    world_.reset();
    if (g_game == this) g_game = previous_;
}

Game* Game::Current() { return g_game; }

int Game::AddSystem(Phase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Game::RemoveSystem(int id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; }),
                   systems_.end());
}

void Game::RunSystems(Phase p) {
    // Iterating a copy keeps the loop valid if a system adds or removes systems. One removed
    // mid-pass still runs in this pass, and one added waits for the next.
    auto copy = systems_;
    for (auto& s : copy) {
        if (s.phase == p && s.fn) s.fn();
    }
}

void Game::Frame(double unscaledDelta) {
    // The negated test also turns NaN into 0.
    if (!(unscaledDelta >= 0.0)) unscaledDelta = 0.0;
    if (unscaledDelta > kMaxDelta) unscaledDelta = kMaxDelta;
    double scaled = unscaledDelta * static_cast<double>(time_.timeScale);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    time_.deltaTime = static_cast<float>(scaled);
    time_.unscaledSeconds += unscaledDelta;
    time_.scaledSeconds += scaled;
    // Rounding the running total, not each delta, avoids drift: 60 frames of 1/60 s give 1000000
    // us, while 60 rounded deltas of 16667 would give 1000020.
    time_.unscaledUs = std::llround(time_.unscaledSeconds * 1e6);
    time_.timeUs = std::llround(time_.scaledSeconds * 1e6);
    time_.fixedAccum += scaled;

    RunSystems(Phase::Input);

    // A nanosecond of slack keeps sums like 240 x (0.05 / 60) from missing a step.
    constexpr double kStep = static_cast<double>(kFixedStepUs) / 1e6;
    while (time_.fixedAccum + 1e-9 >= kStep) {
        // At 1/60 s per frame and normal time scale, the first frame runs no step; the second
        // reaches 0.0333 and runs one, leaving 0.0133 for the third.
        time_.fixedAccum -= kStep;
        time_.inFixedStep = true;
        world_->RunStarts();
        world_->RunFixedUpdate();
        time_.inFixedStep = false;
    }

    world_->RunStarts();
    world_->RunUpdate();
    world_->RunRoutines();
    world_->RunLateUpdate();
    RunSystems(Phase::Tween);
    world_->EndOfFrame();
    RunSystems(Phase::Render);
}

void Game::RunFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) Frame(kFrameSeconds);
}

void Game::Advance(double seconds) {
    // Partial frames round up: 0.31 s is 18.6 frames and runs 19. The small subtraction keeps a
    // rounding error from turning 0.3 s into 19 frames instead of 18.
    int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
    RunFrames(frames);
}

void Game::RunRealtime() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quit_) {
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        Frame(dt);
        int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto spent = clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
}

// ---- Time ----

namespace {
TimeState& T() {
    static TimeState none;
    return g_game ? g_game->time() : none;
}
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? fixedDeltaTime() : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::time() { return static_cast<double>(T().timeUs) / 1e6; }
double Time::unscaledTime() { return static_cast<double>(T().unscaledUs) / 1e6; }
float Time::timeScale() { return T().timeScale; }
// Negative, NaN and infinite scales become 0, which stops scaled time and with it the fixed steps.
void Time::SetTimeScale(float s) { T().timeScale = (s >= 0.0f && std::isfinite(s)) ? s : 0.0f; }
int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
bool Time::inFixedStep() { return T().inFixedStep; }
int64_t Time::timeMicros() { return T().timeUs; }
int64_t Time::unscaledTimeMicros() { return T().unscaledUs; }

}  // namespace engine
