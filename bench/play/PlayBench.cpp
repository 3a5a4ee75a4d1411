// The frame cost of the played game: the scripted player on a fresh save, through the
// title, the bare-handed digging and the first drill (three minutes of game time), as
// wall time per frame. 50 times real time at 60 fps leaves 1/3000 s a frame.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/common/Goals.h"
#include "tools/play/ScriptedPlayer.h"

namespace {

void BM_PlayedFrame(benchmark::State& state) {
    double perFrame = 0;
    for (auto _ : state) {
        play::PlayOptions o;
        o.seed = 7;
        o.budgetSeconds = 180;
        o.lastMilestone = 10;
        o.dir = std::filesystem::temp_directory_path() / ("velmora-bench-play-" + std::to_string(::getpid()));
        const play::PlayResult r = play::Play(o);
        std::filesystem::remove_all(o.dir);
        if (r.frames == 0) state.SkipWithError("no frame was played");
        perFrame = r.wallSeconds / static_cast<double>(r.frames ? r.frames : 1);
        state.counters["frames"] = static_cast<double>(r.frames);
        state.counters["speed"] = r.speed();
    }
    bench::Record("a frame of the played game", perFrame * 1e3, 1000.0 / (60.0 * 50.0), "ms");
}
BENCHMARK(BM_PlayedFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarksWithGoals(argc, argv); }
