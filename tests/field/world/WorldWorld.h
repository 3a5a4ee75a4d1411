#pragma once
// The travel test world with the course list, the elf's warps, the under-map list and the
// minimap on its hub, the world's map templates and trips, and the scene data of the
// game's own data folder.
#include <string>

#include "core/masterdata/ItemTable.h"
#include "core/masterdata/SozaiTable.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/Prefab.h"
#include "field/world/WorldBuilder.h"
#include "field/world/WorldHooks.h"
#include "field/world/WorldSceneData.h"
#include "tests/field/travel/TravelWorld.h"

namespace worldtest {

inline game::WorldSceneData GameData(const game::ResourcesMaster& rm) {
    game::WorldSceneData d = game::WorldSceneData::FromJsonText(
        fieldtest::ReadText(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/world.json"), "world.json");
    d.Validate(static_cast<int>(rm.drillTable->masters.size()), static_cast<int>(rm.sozaiTable->masters.size()),
               static_cast<int>(rm.itemTable->masters.size()));
    return d;
}

class WorldWorld : public traveltest::TravelWorld {
public:
    WorldWorld() {
        game::WorldSceneData::SetForTests(GameData(*rm));
        game::WorldHooks::Wire();
        game::WorldBuilder::BuildPanels(*hub, hub->parentObject.Get());
        // As the game's wiring answers it.
        game::FieldHooks::Get().heroIsDead = [this] { return status().isDead(); };
        game.RunFrames(1);
    }
    ~WorldWorld() {
        game.world().DestroyAll();
        game::WorldHooks::Uninstall();
        game::WorldSceneData::SetForTests(std::nullopt);
    }

    // A map template placed in the world (as a map scene places it).
    template <class T>
    T* Place(const std::string& prefab) {
        engine::GameObject* go = engine::Prefabs::Instantiate(prefab, nullptr);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The home cave's size: 201 x 500 underground, 14 surface rows (R 514), all open.
    void HomeField(int x, int y) { EmptyField(201, 500, x, y, 14); }
};

}  // namespace worldtest
