// The heavy save paths: the home map's field (snapshot in the calling frame, its file,
// its restore) and the save document of a late-game slot.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/common/Goals.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "spdlog/spdlog.h"
#include "tests/core/save/LargestSave.h"

using namespace game;

namespace {

// 201 * 514 makes 103,314 cells for each snapshot, write and restore.
constexpr int kWidth = 201;  // the home map
constexpr int kHeight = 514;

// Builds the same field on each call: single cells first, then blocks of 3 by 3 laid over them.
// The seed is local and fixed, so separate benchmarks work on equal data.
StoneGrid HomeField() {
    StoneGrid g(kWidth, kHeight);
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on each
        // platform. The shift drops the low 8 bits, which repeat soonest in a generator of this
        // kind.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            // A single cell names itself in both coordinates and gets a number from 0 to 299.
            // About one in four is then replaced by a cell with -1. Adding or reordering calls of
            // next() changes the whole field after that point.
            StoneCell c = StoneCell::Make({x, y}, {x, y}, 1, static_cast<int>(next() % 300), false);
            if (next() % 4 == 0) c = StoneCell::Make({x, y}, {x, y}, 1, -1, false);
            // Rows 495 to 513 get 2 without drawing a number. Below them about one cell in three
            // gets 1 and the others 0.
            c.colorCount = y > kHeight - 20 ? 2 : static_cast<int>(next() % 3 == 0);
            g.At(x, y) = c;
        }
    }
    // The bounds keep each block inside the grid: the last one starts at x = 198 and covers 198 to
    // 200. Blocks start at 23 values of x and 47 of y, so there are 1,081, and the gaps of 9 and
    // 11 keep them from overlapping.
    for (int x = 0; x + 3 <= kWidth; x += 9) {
        for (int y = 0; y + 3 <= kHeight; y += 11) {
            for (int i = 0; i < 3; ++i) {
                // All nine cells name the block's corner as their second coordinate and carry -1.
                for (int j = 0; j < 3; ++j) g.At(x + i, y + j) = StoneCell::Make({x + i, y + j}, {x, y}, 3, -1, false);
            }
            // The corner is written again with the number 250. This must follow the inner loops,
            // which would otherwise overwrite it with -1.
            g.At(x, y) = StoneCell::Make({x, y}, {x, y}, 3, 250, false);
        }
    }
    return g;
}

// A save folder of its own for one benchmark, with the store that SaveModel uses while it lives.
// Declare it before the Game, so that the Game is destroyed first and still finds a store.
struct Folder {
    Folder() {
        path = std::filesystem::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()));
        // Each benchmark uses the same path within a process, so whatever an earlier one left is
        // deleted before the store is made.
        std::filesystem::remove_all(path);
        store = std::make_unique<engine::SaveStore>(path.string());
        SaveModel::SetStore(store.get());
    }
    ~Folder() {
        // SaveModel holds a plain pointer, so it is cleared before the store dies. The folder goes
        // last, once no store works on it.
        SaveModel::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
    std::unique_ptr<engine::SaveStore> store;
};

// Times only the call that takes the snapshot. The frame run after each pass lets the write happen
// before the next snapshot is asked for.
void BM_SnapshotHomeFieldInTheCallingFrame(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* maps = engine::GameObject::Create("maps")->AddComponent<MapSaveModel>();
    const StoneGrid field = HomeField();
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        maps->SaveMapDataAsync(StoneGridView(field), 0);
        const double s = sw.Seconds();
        total += s;
        ++n;
        // With UseManualTime the library counts this value instead of its own clock, which would
        // include the frame below.
        state.SetIterationTime(s);
        game.RunFrames(1);  // the write itself, outside the figure
    }
    bench::Record("snapshot of map 0 (calling frame)", total / n * 1e3, 2.0, "ms");
}
BENCHMARK(BM_SnapshotHomeFieldInTheCallingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same through a per-cell reader, for a live grid that is not a StoneGrid.
void BM_SnapshotHomeFieldThroughAReader(benchmark::State& state) {
    const StoneGrid field = HomeField();
    // The reader copies one cell per call and answers true for each, as the field covers the whole
    // area of the view. It holds the field by reference, so the field must outlive the view.
    const StoneGridView view(kWidth, kHeight, [&field](int x, int y, StoneCell& out) {
        out = field.At(x, y);
        return true;
    });
    // One object serves all passes, so later snapshots go into data that has been filled before.
    MapSaveData data;
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        data.SaveStoneData(view);
        total += sw.Seconds();
        ++n;
    }
    bench::Record("snapshot of map 0 through a cell reader", total / n * 1e3, 2.0, "ms");
}
BENCHMARK(BM_SnapshotHomeFieldThroughAReader)->Unit(benchmark::kMillisecond);

void BM_WriteHomeFieldFile(benchmark::State& state) {
    Folder folder;
    MapSaveData data;
    // The temporary field lives until the end of this statement, long enough for the view to be
    // read. The snapshot is taken once and is not part of the figure.
    data.SaveStoneData(StoneGridView(HomeField()));
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        if (!MapSaveModel::WriteMapFile(data, 0)) state.SkipWithError("write failed");
        total += sw.Seconds();
        ++n;
    }
    bench::Record("writing the map 0 file", total / n * 1e3, 20.0, "ms");
    // Taken after the loop, so it is the size of the last file written. A megabyte is 1024 * 1024
    // bytes here.
    const auto bytes = std::filesystem::file_size(folder.path / MapSaveModel::MapFileName(0));
    bench::Record("size of the map 0 file", static_cast<double>(bytes) / (1024.0 * 1024.0), 1.0, "MB");
}
BENCHMARK(BM_WriteHomeFieldFile)->Unit(benchmark::kMillisecond);

void BM_RestoreHomeField(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* maps = engine::GameObject::Create("maps")->AddComponent<MapSaveModel>();
    MapSaveData data;
    data.SaveStoneData(StoneGridView(HomeField()));
    // Puts the file in place that each pass below reads back.
    MapSaveModel::WriteMapFile(data, 0);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // The assignment destroys the old store while SaveModel still points at it, so SetStore
        // has to follow before anything else uses the store.
        folder.store = std::make_unique<engine::SaveStore>(folder.path.string());  // nothing cached
        SaveModel::SetStore(folder.store.get());
        bench::Stopwatch sw;
        // The figure covers both reading the file and building the grid from it. The first limit,
        // 300, lies just above 299, the highest number HomeField gives.
        auto grid = maps->LoadMapData(0).LoadStoneData(kWidth, kHeight, StoneRowLimits{300, 222});
        total += sw.Seconds();
        ++n;
        if (!grid) state.SkipWithError("restore failed");
        // Keeps the compiler from dropping the work for a result that nothing else uses.
        benchmark::DoNotOptimize(grid);
    }
    bench::Record("restoring the map 0 field", total / n * 1e3, 15.0, "ms");
}
BENCHMARK(BM_RestoreHomeField)->Unit(benchmark::kMillisecond);

// A late-game slot: 200 drills and every list as long as its table.
void FillLateGame(SaveModel& m) {
    // Has to come first: the slot filled below is the one that is current after it.
    m.DataInit();
    SaveSlot& s = m.GetNowSaveSlot();
    for (int i = 0; i < 300; ++i) s.GetStoneData(i).destroyAmount = 1'000'000 + i;
    for (int i = 0; i < 222; ++i) s.GetSozaiData(i).haveAmount = 900 + i % 100;
    for (int i = 0; i < 40; ++i) s.GetFishSaveData(i).maxSize = 1000 + i;
    for (int i = 0; i < 140; ++i) s.GetEnchantData(i).haveAmount = 500 + i;
    for (int i = 0; i < 20; ++i) s.GetItemData(i).haveAmount = 99;
    for (int i = 0; i < 7; ++i) s.GetRareItemData(i).haveAmount = 3;
    for (int i = 0; i < 30; ++i) s.GetAccessoryData(i).plusAmount = 10;
    for (int i = 0; i < 20; ++i) s.GetTimeAtkData(i).bestTime = 60.25f + i;
    // GetAccePresetData takes no index but works on the current preset, so the current number is
    // moved through 0 to 9 and put back to 0 afterwards. Preset 3, for example, gets the entries 3
    // to 12.
    for (int p = 0; p < 10; ++p) {
        s.heroData.currentAccePresetNum = p;
        for (int k = 0; k < 10; ++k) s.GetAccePresetData().acceIndexList[static_cast<size_t>(k)] = (p + k) % 30;
    }
    s.heroData.currentAccePresetNum = 0;
    for (int i = 0; i < 200; ++i) {
        DrillSaveData d;
        // Table numbers repeat after 102 drills, so drill 102 has number 0 again, while the unique
        // ids run from 1000 to 1199 without a repeat.
        d.drillTableNumber = i % 102;
        d.uniqueId = 1000 + i;
        d.drillName = "5pyA5by344Gu44OJ44Oq44Or";
        d.nowDurability = 1234.5f;
        d.drillKisoStatusList = {120, 340, 560, 78, 90, 12, 34, 56};
        d.calcStatusList = d.drillKisoStatusList;
        d.enchantNumList = {3, 17, 45, 88, 139};
        s.AddDrillData(d);
    }
    for (int i = 0; i < 60; ++i) {
        // The first value repeats after 30 points, but the positions differ: point 0 is at (0,
        // 500) and point 59 at (59, 441).
        s.warpSaveDataList.emplace_back(i % 30, engine::Vector2Int{i, 500 - i});
        s.warpSaveDataList.back().pointName = "point " + std::to_string(i);
    }
    // One entry for each of the 102 table numbers used by the drills above.
    s.makeDrillAmountSyuruiList.assign(102, 3);
}

void BM_WriteLateGameDocument(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* m = engine::GameObject::Create("save")->AddComponent<SaveModel>();
    // Filled once, so each pass saves the same document and the passes can be compared.
    FillLateGame(*m);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        if (!m->SaveCall()) state.SkipWithError("save failed");
        total += sw.Seconds();
        ++n;
    }
    bench::Record("writing a late-game save document", total / n * 1e3, 5.0, "ms");
}
BENCHMARK(BM_WriteLateGameDocument)->Unit(benchmark::kMillisecond);

void BM_ReadLateGameDocument(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* m = engine::GameObject::Create("save")->AddComponent<SaveModel>();
    FillLateGame(*m);
    // Writes the document that each pass reads back.
    m->SaveCall();
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // A new store for each pass has nothing in memory yet, so LoadCall has to go to the file.
        // It is made before the stopwatch starts.
        folder.store = std::make_unique<engine::SaveStore>(folder.path.string());
        SaveModel::SetStore(folder.store.get());
        bench::Stopwatch sw;
        m->LoadCall();
        total += sw.Seconds();
        ++n;
        // Checked after the time is taken. A load that ended with another number of drills fails
        // the benchmark instead of giving a figure.
        if (m->GetNowSaveSlot().drillSaveList.size() != 200) state.SkipWithError("read failed");
    }
    bench::Record("reading a late-game save document", total / n * 1e3, 5.0, "ms");
}
BENCHMARK(BM_ReadLateGameDocument)->Unit(benchmark::kMillisecond);

// The largest save a player can make (see LargestSave.h), read at start-up.
void BM_ReadTheLargestSave(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* m = engine::GameObject::Create("save")->AddComponent<SaveModel>();
    savetest::FillLargestSave(*m);
    if (!m->SaveCall()) state.SkipWithError("save failed");
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        folder.store = std::make_unique<engine::SaveStore>(folder.path.string());
        SaveModel::SetStore(folder.store.get());
        bench::Stopwatch sw;
        m->LoadCall();
        total += sw.Seconds();
        ++n;
        // The filled save has three slots, with 500 drills in the last one. Looking at the last
        // slot also catches a load that stopped early.
        if (m->saveSlots.size() != 3 || m->saveSlots[2].drillSaveList.size() != 500) state.SkipWithError("read failed");
    }
    bench::Record("reading the largest save", total / n * 1e3, 100.0, "ms");
}
BENCHMARK(BM_ReadTheLargestSave)->Unit(benchmark::kMillisecond);

// A save of 300,000 drills (a small file: the records are empty): refused while it is
// parsed and set aside, at a cost in proportion to its bytes, not its records.
void BM_RefuseASaveOf300000Drills(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* m = engine::GameObject::Create("save")->AddComponent<SaveModel>();
    m->DataInit();
    // Starts from a valid document and swaps one list, so that the number of drills is the only
    // thing out of order.
    auto doc = nlohmann::ordered_json::parse(m->ToJsonText());
    auto drills = nlohmann::ordered_json::array();
    for (int i = 0; i < 300000; ++i) drills.push_back(nlohmann::ordered_json::object());
    doc["saveSlots"][0]["drillSaveList"] = std::move(drills);
    // Each empty record takes two characters and a comma, so the list adds about 900 KB to the
    // text.
    const std::string text = doc.dump();
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // LoadCall moves the refused file away, so each pass has to write it again. Pausing stops
        // the library's clock for that; the recorded figure has its own stopwatch around LoadCall
        // alone.
        state.PauseTiming();
        folder.store->Save(SaveModel::_saveFileName, SaveModel::_saveKey, text);
        folder.store = std::make_unique<engine::SaveStore>(folder.path.string());
        SaveModel::SetStore(folder.store.get());
        state.ResumeTiming();
        bench::Stopwatch sw;
        m->LoadCall();
        total += sw.Seconds();
        ++n;
        state.PauseTiming();
        // The renamed file is the proof that the save was refused.
        if (!std::filesystem::exists(folder.path / (SaveModel::_saveFileName + SaveModel::corruptSuffix))) {
            state.SkipWithError("not set aside");
        }
        // Without this the next pass would find the old renamed file and count as refused whatever
        // LoadCall did.
        std::filesystem::remove(folder.path / (SaveModel::_saveFileName + SaveModel::corruptSuffix));
        state.ResumeTiming();
    }
    bench::Record("refusing a save of 300,000 drills", total / n * 1e3, 50.0, "ms");
}
BENCHMARK(BM_RefuseASaveOf300000Drills)->Unit(benchmark::kMillisecond);

// A store file of about 260 KB whose packed document inflates to 256 MB: the unpack stops
// at the document limit, so refusing it costs that limit's worth, not the bomb's.
void BM_RefuseAPackedSaveThatInflatesTo256MB(benchmark::State& state) {
    Folder folder;
    engine::Game game;
    auto* m = engine::GameObject::Create("save")->AddComponent<SaveModel>();
    std::string file;
    {
        // 256 << 20 is 268,435,456 spaces. The scope frees them before the passes begin, so only
        // the small packed file stays in memory.
        const std::string spaces(256u << 20, ' ');
        const auto z = engine::crypto::Gzip(reinterpret_cast<const uint8_t*>(spaces.data()), spaces.size(), 9);
        // Builds by hand the form of a store file: the save key, under it an object whose gz
        // member holds the compressed bytes as Base64 text.
        file = nlohmann::json{{SaveModel::_saveKey, {{"gz", engine::crypto::Base64Encode(z)}}}}.dump();
    }
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // The file is written directly, not through a store, because its content is already
        // packed. The stream closes at the end of the statement, before the new store is made.
        state.PauseTiming();
        { std::ofstream(folder.path / SaveModel::_saveFileName, std::ios::binary | std::ios::trunc) << file; }
        folder.store = std::make_unique<engine::SaveStore>(folder.path.string());
        SaveModel::SetStore(folder.store.get());
        state.ResumeTiming();
        bench::Stopwatch sw;
        m->LoadCall();
        total += sw.Seconds();
        ++n;
        state.PauseTiming();
        if (!std::filesystem::exists(folder.path / (SaveModel::_saveFileName + SaveModel::corruptSuffix))) {
            state.SkipWithError("not set aside");
        }
        std::filesystem::remove(folder.path / (SaveModel::_saveFileName + SaveModel::corruptSuffix));
        state.ResumeTiming();
    }
    bench::Record("refusing a packed save that inflates to 256 MB", total / n * 1e3, 100.0, "ms");
}
BENCHMARK(BM_RefuseAPackedSaveThatInflatesTo256MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int c, char** v) {
    // Messages below warning level are turned off before the benchmarks start, so that they
    // neither fill the output nor cost time in the loops.
    spdlog::set_level(spdlog::level::warn);
    return bench::RunBenchmarksWithGoals(c, v);
}
