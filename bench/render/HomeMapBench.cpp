// One frame of the home map with the software renderer: the field of map 0 as the game
// builds it (every stone an object with a picture and a fog child, most of them outside
// the view), the camera on the hero's return position as the game sets it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/common/Goals.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "field/map/MapScenes.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneSprites.h"

namespace {

// Reads one CSV of the source tree whole, as bytes. A file that cannot be opened gives an empty
// string, not an error, so a wrong name shows up only as an empty table.
std::string Table(const std::string& name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + name + ".csv", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void BM_HomeMapFrame(benchmark::State& state) {
    // The benchmark library may call this function more than once, so the process-wide state is
    // put back first: the random sequence restarts from a fixed seed, and hooks and sprite caches
    // are emptied.
    engine::Random::InitState(11);
    game::FieldHooks::Reset();
    engine::SpriteLibrary::Clear();
    engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
    game::StoneSprites::ClearCache();
    // The process id keeps two runs at the same time out of each other's save folder.
    auto dir = std::filesystem::temp_directory_path() / ("velmora_render_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner scope ends the renderer, the store and the game, in that order, before the
        // caches are cleared and the folder is deleted below.
        engine::Game game;
        engine::SaveStore store(dir.string());
        game::SaveModel::SetStore(&store);
        engine::RenderSystem render(game, engine::RenderSystem::MakeBackend(engine::RenderSystem::Mode::Software, 540, 960));

        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->orthographicSize = 12.0f;  // as the game sets it
        cam->backgroundColor = engine::Color::FromRGBA32(20, 16, 14);
        camObj->transform().SetPosition({0, 0, -10});
        // The scene load further down would otherwise take the camera with it; the hero is kept
        // the same way.
        engine::GameObject::DontDestroyOnLoad(camObj);

        auto* rm = engine::GameObject::Create("ResourcesMaster")->AddComponent<game::ResourcesMaster>();
        // The component is switched off and its tables are filled by hand from the CSV files.
        // isLoaded is set only after all four are in place.
        rm->SetEnabled(false);
        rm->stoneTable = std::make_unique<game::StoneTable>();
        rm->stoneTable->LoadPlainText(Table("stone"));
        rm->mapStoneTable = std::make_unique<game::MapStoneTable>();
        rm->mapStoneTable->LoadPlainText(Table("mapStone"));
        rm->mapGateTable = std::make_unique<game::MapGateTable>();
        rm->mapGateTable->LoadPlainText(Table("mapGate"));
        rm->sozaiTable = std::make_unique<game::SozaiTable>();
        rm->sozaiTable->LoadPlainText(Table("sozai"));
        rm->isLoaded = true;
        engine::GameObject::Create("SaveModel")->AddComponent<game::SaveModel>();
        engine::GameObject::Create("MapSaveModel")->AddComponent<game::MapSaveModel>();
        game::MapScenes::EnsureFieldManagers();
        auto* hero = engine::GameObject::Create("Hero");
        hero->SetTag("Hero");
        engine::GameObject::DontDestroyOnLoad(hero);
        // The map scenes may still be registered from an earlier call of this function, so the
        // folder is read only when map 0 is not found.
        if (!game::MapScenes::Find(0)) game::MapScenes::LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/maps");
        game::MapScenes::RegisterAll(10);

        // This has to be set before LoadScene, since the camera is placed from it when the map is
        // entered.
        game::SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = {50, 504};
        render.paused = true;  // entering the map is not what is measured
        engine::World::Get().LoadScene("Map0");
        // Runs a frame at a time until the stones are built and a ready frame is known, giving up
        // after 400. With the 70 and 2 frames below, at most 472 frames pass before anything is
        // timed.
        for (int i = 0; i < 400 && !(game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited &&
                                     game::StoneManager::Instance()->readyFrame() >= 0);
             ++i)
            game.RunFrames(1);
        game.RunFrames(70);  // past the ready second
        render.paused = false;
        // SkipWithError does not leave the function: the timed loop then makes no passes, and
        // control still reaches the teardown.
        if (!game::StoneManager::Instance() || !game::StoneManager::Instance()->isStoneInited)
            state.SkipWithError("the home map never became ready");

        game.RunFrames(2);  // textures uploaded
        // Only the renderer runs here. The game is not advanced, so each pass draws the same state
        // of the world.
        for (auto _ : state) render.RenderFrame();
        double ms = 0;
        {
            bench::Stopwatch sw;
            // The recorded figure comes from its own 20 frames, apart from the library's loop: 0.2
            // s in total would be 0.2 * 1000 / 20 = 10 ms a frame.
            for (int i = 0; i < 20; ++i) render.RenderFrame();
            ms = sw.Seconds() * 1000.0 / 20.0;
        }
        state.counters["renderers"] = static_cast<double>(engine::SpriteRenderer::All().size());
        state.counters["drawn"] = render.spritesDrawn();
        state.counters["culled"] = render.spritesCulled();
        bench::Record("software frame of the home map", ms, 16.7, "ms");
        // The objects go while the store is still set. The pointer is then cleared before the
        // store leaves scope, or SaveModel would keep a dangling one.
        game.world().DestroyAll();
        game::SaveModel::SetStore(nullptr);
    }
    engine::SpriteLibrary::Clear();
    game::StoneSprites::ClearCache();
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // end the run.
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_HomeMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
