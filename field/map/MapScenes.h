#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "field/map/MapSceneData.h"

namespace engine {
class GameObject;
}

namespace game {

class MapMaster;

// The map scenes: "Map" + number for every map whose scene data is loaded. Building a
// scene makes its controller (with a copy of the data), the object the fishing spots and
// the gate stand under, the backgrounds, the surface object, the whole-field lighter and
// start points where the data asks, and the map's objects.
class MapScenes {
public:
    static std::string SceneName(int mapNumber) { return "Map" + std::to_string(mapNumber); }

    // Loads every MapN.json of the folder; the number of maps loaded.
    static int LoadFolder(const std::string& folder);
    // Why a map has no scene: its file did not load (with the fault) or is not there;
    // empty when the map is loaded.
    static std::string MissingReason(int mapNumber);
    static void Add(MapSceneData data);
    static const MapSceneData* Find(int mapNumber);
    static std::vector<int> MapNumbers();
    static void Remove(int mapNumber);
    static void Clear();

    // The return positions in map 0 (cells x, row), from map 0's scene data; nullopt
    // while map 0 is not loaded or names none.
    static std::optional<std::array<engine::Vector2Int, MapSceneData::BACK_POSITION_COUNT>> BackPositions();
    // Copies them into ResourcesMaster::backPositionList when both exist; true when it
    // did. Run when the maps are loaded and whenever a map scene is built, so the list is
    // filled before a field becomes ready, whenever ResourcesMaster was made.
    static bool ApplyBackPositions();

    // Registers a scene per loaded map with the world, build indexes from firstBuildIndex
    // in map order.
    static void RegisterAll(int firstBuildIndex);
    // Builds the scene of a map into the active scene; the controller, or null.
    static MapMaster* Build(int mapNumber);
    // The persistent field managers (StoneManager, StonePool), made when missing.
    static void EnsureFieldManagers();

private:
    static std::map<int, MapSceneData>& Maps();
    static std::map<std::string, std::string>& Failures();  // by file name, of the last LoadFolder
    static std::string& Folder();
};

}  // namespace game
