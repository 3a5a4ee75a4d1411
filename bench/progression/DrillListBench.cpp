// The drill list with 500 drills (the limit of 200 raised by 30 racks): opening it
// (every cell built, sorted and the first drill selected) and one frame while it is open,
// with the UI laid out and drawn headless as the game does.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/common/Goals.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiSystem.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"
#include "progression/drill/WorkshopBuilder.h"

namespace {

// Reads the whole CSV into memory in binary mode, so line ends reach the table parser unchanged.
// The stream is not checked: a file that cannot be opened gives an empty string.
std::string Table(const std::string& name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + name + ".csv", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A headless game holding 500 drills, built anew for each benchmark function call. Member order
// matters: render and ui are constructed with game, so it is declared first and destroyed last.
struct Setting {
    engine::Game game;
    engine::RenderSystem render{game, engine::RenderSystem::MakeBackend(engine::RenderSystem::Mode::Headless, 540, 960)};
    engine::UiSystem ui{game};
    // The process id in the name keeps runs going on at the same time out of each other's saves.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("velmora_bench_workshop_" + std::to_string(::getpid()));
    std::unique_ptr<engine::SaveStore> store;
    game::DrillPanel* list = nullptr;

    Setting() {
        std::filesystem::create_directories(dir);
        store = std::make_unique<engine::SaveStore>(dir.string());
        // SaveModel gets a raw pointer while the unique_ptr here keeps ownership, so the
        // destructor has to clear it before the store goes.
        game::SaveModel::SetStore(store.get());
        game.world().RegisterScene("Map0", 0, [] {});
        game.world().LoadSceneImmediate("Map0");
        auto* rm = engine::GameObject::Create("ResourcesMaster")->AddComponent<game::ResourcesMaster>();
        rm->SetEnabled(false);
        rm->drillTable = std::make_unique<game::DrillTable>();
        rm->drillTable->LoadPlainText(Table("drill"), "drill");
        rm->sozaiTable = std::make_unique<game::SozaiTable>();
        rm->sozaiTable->LoadPlainText(Table("sozai"), "sozai");
        rm->enchantTable = std::make_unique<game::EnchantTable>();
        rm->enchantTable->LoadPlainText(Table("enchant"), "enchant");
        rm->isLoaded = true;
        engine::GameObject::Create("SaveModel")->AddComponent<game::SaveModel>();
        game::EffectSeams::slot = [] { return game::FrameHooks::Slot(); };
        game::workshop::Hooks::saveCall = [] {};
        game::CommonCanvas* hub = game::CommonCanvasBuilder::Build();
        game::WorkshopBuilder::Build(hub);
        list = hub->drillPanel.Get();
        game::SaveSlot& slot = game::SaveModel::Instance()->GetNowSaveSlot();
        // 30 racks lift the limit from 200 to 500, ten apiece, which the loop below fills exactly;
        // a larger drill count needs more of them.
        slot.GetRareItemData(3).haveAmount = 30;
        // The drills vary by index, so the list has ties and differences to sort: ids repeat every
        // 100, giving five drills of each. Drill 250 has id 50, 250 % 6 = 4 enchants (70, 83, 96,
        // 109) and is no rock.
        for (int i = 0; i < 500; ++i) {
            game::DrillSaveData d(i % 100);
            for (int k = 0; k < i % 6; ++k) d.enchantNumList[static_cast<size_t>(k)] = (i * 7 + k * 13) % 140;
            d.isRock = i % 9 == 0;
            slot.AddDrillData(std::move(d));
            slot.makeDrillAmount += 1;
        }
        const auto& drills = slot.drillSaveList;
        // The ids are read back from the saved list because each d was moved away. Index 499 needs
        // the full 500 drills.
        slot.heroData.activeDrillUniqueIdList = {drills[3].uniqueId, drills[250].uniqueId, drills[499].uniqueId};
        game.RunFrames(2);
    }
    // This body runs before any member is destroyed, so the world's objects go while the store and
    // game still exist. The static store pointer and hooks are then reset for the next Setting,
    // and the error_code overload keeps a failed removal from throwing.
    ~Setting() {
        game.world().DestroyAll();
        game::SaveModel::SetStore(nullptr);
        game::workshop::Hooks::ResetForTests();
        game::EffectSeams::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_OpenDrillListWith500Drills(benchmark::State& state) {
    Setting s;
    double total = 0, building = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        // One stopwatch covers both steps, so total includes building: readings of 3 ms here and 5
        // ms after the frame give cells_ms 3 and first_frame_ms 2.
        s.list->PanelInit();
        building += sw.Seconds();
        s.game.RunFrames(1);  // the first selection
        total += sw.Seconds();
        ++n;
        state.PauseTiming();
        if (s.list->contentList.size() != 500 || !s.list->GetCurrentDrill()) state.SkipWithError("the list is not whole");
        // Closing, and the frame after it, stay outside both clocks and let the next pass open a
        // closed list.
        s.list->SelfClose();
        s.game.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["cells_ms"] = building * 1e3 / static_cast<double>(n);
    state.counters["first_frame_ms"] = (total - building) * 1e3 / static_cast<double>(n);
    bench::Record("drill list, 500 drills: opening", total * 1e3 / static_cast<double>(n), 8.0, "ms");
}
BENCHMARK(BM_OpenDrillListWith500Drills)->Unit(benchmark::kMillisecond);

void BM_FrameWithTheDrillListOpen(benchmark::State& state) {
    Setting s;
    s.list->PanelInit();
    // Opening and the first selection are done with before the stopwatch starts, leaving only
    // steady frames in the mean.
    s.game.RunFrames(3);
    bench::Stopwatch sw;
    for (auto _ : state) s.game.RunFrames(1);
    bench::Record("drill list, 500 drills: one frame open", sw.Seconds() * 1e3 / static_cast<double>(state.iterations()), 1.0, "ms");
}
BENCHMARK(BM_FrameWithTheDrillListOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarksWithGoals(argc, argv); }
