// Writing and reading a save document of about 1 MB through the save store.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench/common/Goals.h"
#include "engine/storage/SaveStore.h"

namespace {

// JSON text shaped like a stored field: ~1 MB of cell records with varied numbers.
std::string FieldText() {
    // The fixed seed gives both benchmarks the same text, so their write and read times refer to
    // the same document.
    std::mt19937 rng(7);
    std::string s = "{\"stoneParentSaveDatas\":[";
    int i = 0;
    // Checked before each record, so the text ends slightly above 1,000,000 characters.
    while (s.size() < 1'000'000) {
        if (i) s += ',';
        // Cells are numbered down columns of 110: record 250 gets x = 2 and y = 30.
        const int x = i / 110, y = i % 110;
        s += "{\"stoneIndexNum\":" + std::to_string(rng() % 400) + ",\"aliveStatusInt\":" + std::to_string(rng() % 4) +
             ",\"colorCount\":" + std::to_string(rng() % 3) + ",\"myPos\":{\"x\":" + std::to_string(x) +
             ",\"y\":" + std::to_string(y) + "},\"mySize\":1,\"isOriginal\":true,\"isPutObject\":false}";
        ++i;
    }
    return s + "]}";
}

// Depends only on the process id, so both benchmarks work in the same directory.
std::string Root() { return (std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()))).string(); }

void BM_SaveOneMegabyte(benchmark::State& state) {
    const std::string text = FieldText();
    engine::SaveStore store(Root());
    // Gives the file a second key, so the timed write goes to a file that holds more than its own
    // value.
    store.Save("dorvaneSaveDataFile.es3", "other", "a small neighbouring value");
    int n = 0;
    bench::Stopwatch watch;
    for (auto _ : state) {
        const bool ok = store.Save("dorvaneSaveDataFile.es3", "dorvaneSaveData", text);
        benchmark::DoNotOptimize(ok);
        ++n;
    }
    const double ms = watch.Seconds() * 1000.0 / n;
    bench::Record("save store: write a 1 MB value (fsync'd)", ms, 20.0, "ms");
    state.SetBytesProcessed(int64_t(n) * int64_t(text.size()));
}
BENCHMARK(BM_SaveOneMegabyte)->Unit(benchmark::kMillisecond);

void BM_LoadOneMegabyte(benchmark::State& state) {
    const std::string text = FieldText();
    // This store is a temporary, gone before the loop begins.
    engine::SaveStore(Root()).Save("dorvaneSaveDataFile.es3", "dorvaneSaveData", text);
    int n = 0;
    // The stopwatch spans the whole loop, so opening a fresh store on each pass counts towards the
    // read time.
    bench::Stopwatch watch;
    for (auto _ : state) {
        engine::SaveStore fresh(Root());  // a start of the game: nothing cached
        auto v = fresh.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData");
        benchmark::DoNotOptimize(v);
        ++n;
    }
    bench::Record("save store: read a 1 MB value at start", watch.Seconds() * 1000.0 / n, 20.0, "ms");
    // Also clears what BM_SaveOneMegabyte left in the shared directory.
    std::filesystem::remove_all(Root());
}
BENCHMARK(BM_LoadOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int c, char** v) { return bench::RunBenchmarksWithGoals(c, v); }
