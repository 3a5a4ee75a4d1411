#pragma once
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"
#include "field/map/FishingPointStatus.h"
#include "field/stones/BossSettings.h"

namespace game {

// Everything a map scene is given: read from data/scenes/maps/MapN.json. Read-only once
// loaded; a map start works on its own copy (depths become rows there).
struct MapSceneData {
    static constexpr size_t BACK_POSITION_COUNT = 7;
    // An object placed on the map: a named template at a cell, given as x and a depth.
    struct MapObject {
        std::string prefab;
        engine::Vector2Int position{};  // x and depth
    };

    int mapNumber = 0;
    std::string controller = "MapMaster";  // or "KyotenMaster"
    int bgmNumber = 0;
    std::string otherMapName;
    std::string otherMapName_en;
    int groundHeight = 4;
    int groundStoneNumber = 0;
    engine::Vector2Int mapSize{60, 300};
    int superBigStoneNum = -1;
    int bigStoneSize = 2;
    int bigStoneRate = 90000;
    int uniqueSozaiNum = -1;
    std::vector<BossSettings> bossSettings;
    std::vector<FishingPointStatus> fishingPointStatuses;
    std::vector<int> tresure_sozaiList;
    std::vector<int> tresure_itemList;
    std::vector<int> tresure_accessoryList;
    // Sprite paths of the backgrounds (empty: a plain colour of bgColor).
    std::string bg;
    std::string topBG;
    std::string borderBG;
    engine::Color bgColor{0.12f, 0.10f, 0.09f, 1.0f};
    engine::Color topColor{0.45f, 0.62f, 0.85f, 1.0f};
    engine::Color borderColor{0.35f, 0.25f, 0.15f, 1.0f};
    // The template put on the surface (empty for none).
    std::string groundObject;
    // Every cell lit once the field is ready.
    bool allStoneLight = false;
    // Start points of the scene (StartPointParent), when it has them.
    std::vector<engine::Vector2> startPoints;
    std::vector<MapObject> objects;
    // Map 0 only: the seven return positions of ResourcesMaster::backPositionList, as
    // cells (x, row) of map 0's grid like the save keeps them (not depths); empty on
    // every other map.
    std::vector<engine::Vector2Int> backPositionList;

    // Parses one map's JSON text; nullopt (and a log line, and the first fault in `why`
    // when given) on a text that is not a map.
    static std::optional<MapSceneData> FromJsonText(const std::string& text, const std::string& source,
                                                    std::string* why = nullptr);
    static std::optional<MapSceneData> LoadFile(const std::string& path, std::string* why = nullptr);
    // Every MapN.json in a folder, by map number; the files that did not load, with why,
    // in `failures` (by file name) when given.
    static std::vector<MapSceneData> LoadFolder(const std::string& folder,
                                                std::map<std::string, std::string>* failures = nullptr);
};

}  // namespace game
