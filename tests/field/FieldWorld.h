/*
 * Stands up a game without a window, so a test can drive the field managers directly or play a map
 * through its scene. The constructor points the static hooks and save store at this instance,
 * fills the master tables from CSV text and creates the managers and the hero; the destructor
 * takes that wiring down again. A test then goes one of two ways: IdleMap gives a ready grid under
 * a disabled controller, while EnterMap loads a scene and runs frames until the stone manager
 * reports its field ready. Hooks, store and managers are shared statics, so two instances alive at
 * once would overwrite each other's.
 */
#pragma once
// A headless game with the master tables of data/LowTable, a save in a temporary folder,
// the field managers and a hero object: the setting every field test plays in.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/FieldSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "field/map/MapMaster.h"
#include "field/map/MapScenes.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StonePool.h"

namespace fieldtest {

// A file that cannot be opened gives an empty string rather than an error.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string Table(const std::string& name) {
    return ReadText(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + name + ".csv");
}

class FieldWorld {
public:
    // The fixed default seed makes the random draws repeat from run to run.
    explicit FieldWorld(uint64_t seed = 7) {
        engine::Random::InitState(seed);
        game::FieldHooks::Reset();
        velmora::FieldSeams::Install();  // as the app wires the field manager
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora_field_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids come round again, so a folder of the same name may be left from an earlier
        // run.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<engine::SaveStore>(dir_.string());
        // The model gets a plain pointer while store_ keeps ownership, so the destructor must
        // clear it before store_ goes.
        game::SaveModel::SetStore(store_.get());

        auto* rmObj = engine::GameObject::Create("ResourcesMaster");
        rm = rmObj->AddComponent<game::ResourcesMaster>();
        rm->SetEnabled(false);  // the tables come from the plain files below
        rm->stoneTable = std::make_unique<game::StoneTable>();
        rm->stoneTable->LoadPlainText(Table("stone"), "stone");
        rm->stoneTable->RebuildBossList();
        rm->mapStoneTable = std::make_unique<game::MapStoneTable>();
        rm->mapStoneTable->LoadPlainText(Table("mapStone"), "mapStone");
        rm->mapGateTable = std::make_unique<game::MapGateTable>();
        rm->mapGateTable->LoadPlainText(Table("mapGate"), "mapGate");
        rm->sozaiTable = std::make_unique<game::SozaiTable>();
        rm->sozaiTable->LoadPlainText(Table("sozai"), "sozai");
        // Set by hand, since the disabled component does not load the tables itself.
        rm->isLoaded = true;

        engine::GameObject::Create("SaveModel")->AddComponent<game::SaveModel>();
        engine::GameObject::Create("MapSaveModel")->AddComponent<game::MapSaveModel>();
        game::MapScenes::EnsureFieldManagers();
        hero = engine::GameObject::Create("Hero");
        hero->SetTag("Hero");
        // Keeps the hero pointer valid when EnterMap changes the scene.
        engine::GameObject::DontDestroyOnLoad(hero);
        game::FieldHooks::Get().showMessage = [this](const std::string& m) { messages += m + "\n"; };
    }

    ~FieldWorld() {
        // Objects go first, while the store and hooks they may use are still in place.
        game.world().DestroyAll();
        game::SaveModel::SetStore(nullptr);
        game::FieldHooks::Reset();
        velmora::FieldSeams::Uninstall();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    game::StoneManager& sm() { return *game::StoneManager::Instance(); }

    void PutHero(int x, int y) { hero->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0}); }

    // A controller that never starts, a W x (H+G) grid and, unless told otherwise, every
    // cell a plain soil block (row 0): for tests of the grid itself.
    game::MapMaster* IdleMap(int w, int h, int g = 4, bool fill = true) {
        auto* go = engine::GameObject::Create("IdleMap");
        auto* map = go->AddComponent<game::MapMaster>();
        map->SetEnabled(false);
        map->mapNumber = 70;
        map->mapSize = {w, h};
        map->groundHeight = g;
        sm().currentMap = map;
        // Rows 0 to h-1 are underground and rows h to h+g-1 are the surface.
        sm().stoneParents = game::StoneField(w, h + g);
        if (fill) {
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h + g; ++y) sm().stoneParents.At(x, y) = game::StoneParent({x, y}, {x, y}, 1, 0, false);
        }
        return map;
    }

    // Runs frames until the field is ready; the frames it took, or -1.
    int RunUntilReady(int maxFrames = 200) {
        // Counts from 1 and looks after each frame, so a flag that is already set still costs one
        // frame.
        for (int i = 1; i <= maxFrames; ++i) {
            game.RunFrames(1);
            if (game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited) return i;
        }
        return -1;
    }

    static void LoadMapScenes() {
        // Scene data is static and outlives a FieldWorld, so one load serves the whole process.
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        game::MapScenes::LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/maps");
    }

    // Enters a map's scene as the game does and waits for its field.
    game::MapMaster* EnterMap(int n) {
        LoadMapScenes();
        if (!registered_) {
            game::MapScenes::RegisterAll(10);
            registered_ = true;
        }
        // Without this the flag of the previous map would end the wait on the first frame.
        if (game::StoneManager::Instance()) game::StoneManager::Instance()->isStoneInited = false;
        engine::World::Get().LoadScene(game::MapScenes::SceneName(n));
        int frames = RunUntilReady(400);
        // ASSERT needs a function returning void, so a timeout is recorded here and the caller
        // still gets a result.
        EXPECT_GT(frames, 0) << "map " << n << " never became ready";
        return engine::World::Get().FindObjectOfType<game::MapMaster>();
    }

    engine::Game game;
    game::ResourcesMaster* rm = nullptr;
    engine::GameObject* hero = nullptr;
    std::string messages;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
    bool registered_ = false;
};

}  // namespace fieldtest
