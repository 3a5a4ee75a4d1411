#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Scaled values follow timeScale; inside the fixed step deltaTime()
// is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return 0.02f; }
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedStep();
    // Microsecond clocks (exact sums of the frame deltas).
    static int64_t timeMicros();
    static int64_t unscaledTimeMicros();
};

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int64_t timeUs = 0;
    int64_t unscaledUs = 0;
    double scaledSeconds = 0.0;  // exact sums; the microsecond clocks are rounded from these
    double unscaledSeconds = 0.0;
    double fixedAccum = 0.0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

}  // namespace engine
