/*
 * Keeps the loaded map data in one static table keyed by map number and turns an entry into live
 * game objects on demand. LoadFolder or Add fills the table, RegisterAll hands the world a build
 * callback for each map held at that moment, and Build later looks the number up again and
 * assembles the objects. The table, the load failures and the folder name are function-local
 * statics, so they outlast any single scene. Map 0 has an extra role: its return positions are
 * copied into ResourcesMaster after loading and again on building.
 */
#include "field/map/MapScenes.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/masterdata/ResourcesMaster.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"
#include "field/map/KyotenMaster.h"
#include "field/map/MapMaster.h"
#include "field/map/MapObjectManager.h"
#include "field/map/MapObjectPrefabs.h"
#include "field/map/StartPointParent.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StonePool.h"
#include "field/stones/StoneSprites.h"

namespace game {

std::map<int, MapSceneData>& MapScenes::Maps() {
    static std::map<int, MapSceneData> maps;
    return maps;
}

std::map<std::string, std::string>& MapScenes::Failures() {
    static std::map<std::string, std::string> failures;
    return failures;
}

std::string& MapScenes::Folder() {
    static std::string folder;
    return folder;
}

std::string MapScenes::MissingReason(int mapNumber) {
    // The table is asked before the failures, so a map supplied through Add after its file failed
    // to load gives an empty reason.
    if (Find(mapNumber)) return "";
    const std::string file = SceneName(mapNumber) + ".json";
    auto it = Failures().find(file);
    if (it != Failures().end()) return "the scene file " + file + " does not load (" + it->second + ")";
    return "the scene file " + file + " is missing" + (Folder().empty() ? "" : " from " + Folder());
}

int MapScenes::LoadFolder(const std::string& folder) {
    int n = 0;
    // Only the failures are cleared: maps from an earlier load stay, and one with the same number
    // is replaced.
    Failures().clear();
    Folder() = folder;
    for (MapSceneData& d : MapSceneData::LoadFolder(folder, &Failures())) {
        Add(std::move(d));
        ++n;
    }
    // BackPositions is also empty when the list has the wrong length, so this error covers a
    // partial list as well as an absent one.
    if (Find(0) && !BackPositions()) spdlog::error("{}: map 0 names no return positions (backPositionList)", folder);
    ApplyBackPositions();
    return n;
}

std::optional<std::array<engine::Vector2Int, MapSceneData::BACK_POSITION_COUNT>> MapScenes::BackPositions() {
    const MapSceneData* home = Find(0);
    // The exact length matters because the copy below writes into a fixed array: a longer list
    // would run past its end and a shorter one would leave default positions in it.
    if (!home || home->backPositionList.size() != MapSceneData::BACK_POSITION_COUNT) return std::nullopt;
    std::array<engine::Vector2Int, MapSceneData::BACK_POSITION_COUNT> out{};
    std::copy(home->backPositionList.begin(), home->backPositionList.end(), out.begin());
    return out;
}

bool MapScenes::ApplyBackPositions() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    auto list = BackPositions();
    if (!rm || !list) return false;
    static_assert(std::tuple_size_v<decltype(rm->backPositionList)> == MapSceneData::BACK_POSITION_COUNT);
    rm->backPositionList = *list;
    return true;
}

void MapScenes::Add(MapSceneData data) {
    int n = data.mapNumber;
    Maps()[n] = std::move(data);
}

// The pointer stays valid while other maps are added, since std::map nodes do not move, but Remove
// or Clear of that map ends it.
const MapSceneData* MapScenes::Find(int mapNumber) {
    auto it = Maps().find(mapNumber);
    return it == Maps().end() ? nullptr : &it->second;
}

std::vector<int> MapScenes::MapNumbers() {
    std::vector<int> out;
    for (const auto& [n, d] : Maps()) out.push_back(n);
    return out;
}

void MapScenes::Remove(int mapNumber) { Maps().erase(mapNumber); }

void MapScenes::Clear() { Maps().clear(); }

void MapScenes::RegisterAll(int firstBuildIndex) {
    int index = firstBuildIndex;
    // Map numbers come in ascending order, so maps 0, 3 and 12 with a first index of 5 get 5, 6
    // and 7. The callback captures only the number, so data replaced after registration is what
    // gets built.
    for (int n : MapNumbers()) {
        engine::World::Get().RegisterScene(SceneName(n), index++, [n] { Build(n); });
    }
}

void MapScenes::EnsureFieldManagers() {
    if (!StoneManager::Instance()) {
        engine::GameObject* go = engine::GameObject::Create("StoneManager");
        go->AddComponent<StoneManager>();
    }
    if (!StonePool::Instance()) {
        engine::GameObject* go = engine::GameObject::Create("StonePool");
        go->AddComponent<StonePool>();
    }
}

namespace {

engine::SpriteRenderer* Background(const std::string& name, const std::string& path, engine::Color color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    // A loaded picture is drawn untinted. With an empty path or a load that gives null, the white
    // sprite takes the given colour instead.
    r->sprite = path.empty() ? nullptr : engine::SpriteLibrary::Load(path);
    if (r->sprite) {
        r->color = engine::Color::White();
    } else {
        r->sprite = StoneSprites::White();
        r->color = color;
    }
    r->sortingOrder = order;
    return r;
}

}  // namespace

MapMaster* MapScenes::Build(int mapNumber) {
    const MapSceneData* data = Find(mapNumber);
    if (!data) {
        spdlog::error("no scene data for map {}", mapNumber);
        return nullptr;
    }
    EnsureFieldManagers();
    // Must come before the Has tests below, which skip an object whose template is not registered.
    MapObjectPrefabs::RegisterDefaults();
    ApplyBackPositions();
    const MapSceneData& d = *data;
    const int H = d.mapSize.y;

    engine::GameObject* root = engine::GameObject::Create("MapMaster");
    // A controller name other than "KyotenMaster", including an empty one, gets the plain
    // MapMaster.
    MapMaster* master = d.controller == "KyotenMaster" ? root->AddComponent<KyotenMaster>() : root->AddComponent<MapMaster>();
    master->ApplySceneData(d);
    master->sceneName = SceneName(mapNumber);
    master->createParent = engine::GameObject::Create("CreateParent");
    master->bg = Background("BG", d.bg, d.bgColor, -30);
    master->topBG = Background("TopBG", d.topBG, d.topColor, -29);
    master->borderBG = Background("BorderBG", d.borderBG, d.borderColor, -28);
    // The sky above the surface takes the surface background's colour (not its picture,
    // which is fitted to the surface rows).
    master->skyBG = Background("SkyBG", "", d.topColor, -29);
    if (!d.groundObject.empty()) {
        if (engine::Prefabs::Has(d.groundObject)) {
            master->groundObject = engine::Prefabs::Instantiate(d.groundObject, nullptr);
        } else {
            spdlog::info("map {}: surface object \"{}\" is not registered", mapNumber, d.groundObject);
        }
    }
    if (d.allStoneLight) engine::GameObject::Create("MapObjectManager")->AddComponent<MapObjectManager>();
    if (!d.startPoints.empty()) {
        auto* sp = engine::GameObject::Create("StartPointParent")->AddComponent<StartPointParent>();
        sp->startPointList = d.startPoints;
    }
    for (const MapSceneData::MapObject& o : d.objects) {
        if (!engine::Prefabs::Has(o.prefab)) {
            // Objects owned by later parts of the game appear once their templates exist.
            spdlog::debug("map {}: map object \"{}\" is not registered", mapNumber, o.prefab);
            continue;
        }
        if (engine::GameObject* go = engine::Prefabs::Instantiate(o.prefab, nullptr)) {
            // Rows in the data grow downward while world y grows upward, so the row is taken from
            // the map height: with H = 100, an object at (7, 30) stands at (7, 70).
            go->transform().SetPosition({static_cast<float>(o.position.x), static_cast<float>(H - o.position.y), 0.0f});
        }
    }
    return master;
}

}  // namespace game
