// Loading the ten master tables of the staged data set: decrypt, split and bind, as the
// load routine does at start-up (there spread over seven frames).
#include <cstdio>

#include "bench/common/Goals.h"
#include "core/masterdata/ResourcesMaster.h"
#include "engine/config/Settings.h"

namespace {

// A new instance is built for each iteration, so every load fills empty tables instead of reusing
// rows from the iteration before.
struct Tables {
    game::StoneTable stone;
    game::SozaiTable sozai;
    game::FishTable fish;
    game::ItemTable item;
    game::DrillTable drill;
    game::MapGateTable mapGate;
    game::MapStoneTable mapStone;
    game::EnchantTable enchant;
    game::AccessoryTable accessory;
    game::RareItemTable rareItem;

    // The loads run one after another; an exception from one goes straight to the caller and
    // leaves the tables after it unloaded.
    size_t LoadAll() {
        stone.Load();
        sozai.Load();
        fish.Load();
        item.Load();
        drill.Load();
        mapGate.Load();
        mapStone.Load();
        enchant.Load();
        accessory.Load();
        rareItem.Load();
        return stone.All().size() + sozai.All().size() + fish.All().size() + item.All().size() + drill.All().size() +
               mapGate.All().size() + mapStone.All().size() + enchant.All().size() + accessory.All().size() +
               rareItem.All().size();
    }
};

// Must run before the first load. dataDir is assigned after LoadFile, so the build tree's data
// folder stands whatever the settings file says.
void Setup() {
    auto& s = engine::Settings::Get();
    s.LoadFile(std::string(VELMORA_BINARY_DIR) + "/data/settings.json");
    s.dataDir = std::string(VELMORA_BINARY_DIR) + "/data";
}

void BM_LoadTenTables(benchmark::State& state) {
    Setup();
    size_t rows = 0;
    double seconds = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        // Constructed before the stopwatch starts, so building the empty tables stays out of the
        // recorded figure.
        Tables t;
        bench::Stopwatch w;
        try {
            rows = t.LoadAll();
        } catch (const std::exception& e) {
            // Leaving here skips Record, so a failed load adds no line to the goal table.
            state.SkipWithError(e.what());
            return;
        }
        seconds += w.Seconds();
        ++runs;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    // Mean per run in milliseconds: 0.5 s over 100 runs gives 5 ms.
    if (runs > 0) bench::Record("load the ten master tables", seconds / static_cast<double>(runs) * 1000.0, 10.0, "ms");
}
BENCHMARK(BM_LoadTenTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int c, char** v) { return bench::RunBenchmarksWithGoals(c, v); }
