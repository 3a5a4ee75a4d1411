// The frame cost of the played game, as wall time per frame; 50 times real time at 60 fps
// leaves 1/3000 s a frame. Two cases:
//   - the scripted player on a fresh save, through the title, the bare-handed digging and
//     the first drill (three minutes of game time);
//   - a late-game hero (story rank 12, the strongest drill and weapon) through the gate to
//     the last gate map, digging toward its enemies and fighting them (90 s of game time
//     there): the enemies in view are counted beside the figure.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/common/Goals.h"
#include "bench/play/LateMapPlay.h"
#include "tools/play/ScriptedPlayer.h"

namespace {

constexpr double kGoalMs = 1000.0 / (60.0 * 50.0);

std::filesystem::path BenchDir(const std::string& what) {
    return std::filesystem::temp_directory_path() / ("velmora-bench-" + what + "-" + std::to_string(::getpid()));
}

void BM_PlayedFrame(benchmark::State& state) {
    double perFrame = 0;
    for (auto _ : state) {
        play::PlayOptions o;
        o.seed = 7;
        o.budgetSeconds = 180;
        o.lastMilestone = 10;
        o.dir = BenchDir("play");
        const play::PlayResult r = play::Play(o);
        std::filesystem::remove_all(o.dir);
        if (r.frames == 0) state.SkipWithError("no frame was played");
        perFrame = r.wallSeconds / static_cast<double>(r.frames ? r.frames : 1);
        state.counters["frames"] = static_cast<double>(r.frames);
        state.counters["speed"] = r.speed();
    }
    bench::Record("a frame of the played game", perFrame * 1e3, kGoalMs, "ms");
}
BENCHMARK(BM_PlayedFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// The figure is the wall time inside the game's frames; the driver's own planning (its
// path searches) is no cost of the game and is shown apart, as "allInMs".
void BM_PlayedFrameLateMap(benchmark::State& state) {
    double perFrame = 0;
    for (auto _ : state) {
        benchplay::LateMapOptions o;
        o.seed = 7;
        o.map = 49;
        o.seconds = 90;
        o.dir = BenchDir("late-map");
        const benchplay::LateMapResult r = benchplay::PlayLateMap(o);
        std::filesystem::remove_all(o.dir);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        const double frames = static_cast<double>(r.frames ? r.frames : 1);
        perFrame = r.frameWallSeconds / frames;
        state.counters["frames"] = static_cast<double>(r.frames);
        state.counters["enemiesInView"] = r.enemiesInViewMean;
        state.counters["enemiesInViewMax"] = r.enemiesInViewMax;
        state.counters["crowd"] = r.crowd;
        state.counters["enemiesDown"] = static_cast<double>(r.enemiesDown);
        state.counters["stonesDug"] = static_cast<double>(r.stonesDug);
        state.counters["deaths"] = r.deaths;
        state.counters["level"] = r.level;
        state.counters["storyRank"] = r.storyRank;
        state.counters["allInMs"] = r.wallSeconds / frames * 1e3;
    }
    bench::Record("a frame of the played game, late map", perFrame * 1e3, kGoalMs, "ms");
}
BENCHMARK(BM_PlayedFrameLateMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarksWithGoals(argc, argv); }
