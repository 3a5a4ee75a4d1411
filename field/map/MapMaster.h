#pragma once
#include <string>
#include <vector>

#include "core/masterdata/MapStoneData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"
#include "field/map/FishingPointStatus.h"
#include "field/map/MapSceneData.h"
#include "field/stones/BossSettings.h"

namespace game {

// The controller of a map scene ("Map" + number): carries the map's settings and, when
// the scene starts, brings the field up in a fixed order (field restored or prepared,
// hero placed, fishing spots and gate, super big stone, maze, building, background).
class MapMaster : public engine::Component {
public:
    static constexpr int MAZE_MAP = 104;
    static constexpr int GATE_X = 77;
    static constexpr int GATE_DEPTH = 250;
    static constexpr int GATE_RING_STONE = 106;
    static inline const engine::Vector2Int MAZE_SIZE{101, 100};

    int bgmNumber = 0;
    int mapNumber = 0;
    std::string otherMapName;
    std::string otherMapName_en;
    int groundHeight = 4;
    int groundStoneNumber = 0;
    engine::Vector2Int mapSize{60, 300};
    int superBigStoneNum = -1;
    int bigStoneSize = 2;
    int bigStoneRate = 90000;
    // The map's treasure lists (material, item and accessory rows).
    std::vector<int> tresure_sozaiList;
    std::vector<int> tresure_itemList;
    std::vector<int> tresure_accessoryList;
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::SpriteRenderer> topBG;
    engine::Ref<engine::SpriteRenderer> borderBG;
    // The sky above the surface rows, in the surface's colour: the camera follows the hero
    // up to the top row, so half the screen lies above the grid there.
    engine::Ref<engine::SpriteRenderer> skyBG;
    // Rows of sky drawn above the grid, and columns of it beyond each side.
    static constexpr float SKY_ROWS = 40.0f;
    engine::Ref<engine::GameObject> groundObject;
    engine::Ref<engine::GameObject> createParent;
    std::vector<MapStoneData> currentMapStoneData;
    std::vector<FishingPointStatus> fishingPointStatuses;
    std::vector<BossSettings> bossSettings;
    int uniqueSozaiNum = -1;

    // The scene's own name decides whether the gate stands ("Map0"); set by the scene
    // builder, else the active scene's name.
    std::string sceneName;
    // What the start did, for the log and tests.
    bool failed55 = false;
    bool failed56 = false;

    // Copies a map's scene data into the settings (a copy per visit).
    void ApplySceneData(const MapSceneData& data);

    void Start() override;

    void PlayMapBGM();
    // Where the hero enters a map other than map 0: (W / 2, H + G - 2), in the surface
    // shaft two rows below the top; also map 0's entry when its stored return position
    // lies outside the grid.
    engine::Vector2Int DefaultHeroCell() const;
    void CalcSetDepth();
    // False when a spot could not be made (its cells leave the grid, no template).
    bool CreateFisingPoint();
    bool CreateGatePoint();
    bool SetBGImage();
    void SetFishingLight();
    bool CheckNearObject(float hani);
    virtual void ShowMapName();
    // The name the banner and the header show.
    std::string MapName() const;

    // Warp points of the map (their owner installs this; true when done).
    static engine::Seam<bool(MapMaster&)> warpPointsInit;

protected:
    void CollectStoneData(bool sorted);
    void ScheduleMapName();
    bool depthsConverted_ = false;
};

}  // namespace game
