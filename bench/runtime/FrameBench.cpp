// One frame of the loop with 10,000 objects that each have a trivial Update.
#include "bench/common/Goals.h"

#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

namespace {

// The work per object is a single increment, so the measured time is nearly all the loop's own
// cost.
struct Spinner : engine::Component {
    int n = 0;
    void Update() override { ++n; }
};

void BM_FrameWith10kObjects(benchmark::State& state) {
    engine::Game game;
    const int count = 10000;
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One frame runs before the stopwatch starts, which keeps first-frame work out of the figure.
    game.RunFrames(1);
    bench::Stopwatch sw;
    for (auto _ : state) game.RunFrames(1);
    // For example, 0.5 s over 1,000 frames is 500,000 ns a frame, or 50 ns for each of the 10,000
    // objects.
    double nsPerObject = sw.Seconds() * 1e9 / static_cast<double>(state.iterations()) / count;
    state.counters["ns_per_object"] = nsPerObject;
    bench::Record("frame, 10,000 objects: time per object", nsPerObject, 50.0, "ns");
}
BENCHMARK(BM_FrameWith10kObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarksWithGoals(argc, argv); }
