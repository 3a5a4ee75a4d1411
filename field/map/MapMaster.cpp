/*
 * Runs the start of a map, from its scene data to a built field. ApplySceneData copies the
 * settings in, and Start then turns depths into rows, places the hero and writes the fishing
 * spots, gate, big rock or maze into the grid before CreateMap builds from it. Failed map objects
 * are reported as error 55 and a failed build as error 56, without stopping the remaining
 * independent steps. The other methods answer questions about the running map, such as its name or
 * whether an object is near the hero.
 */
#include "field/map/MapMaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"
#include "field/map/FishingPoint.h"
#include "field/map/MapObjectPrefabs.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/MazeGenerator.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneSprites.h"

namespace game {

// An optional step of Start: when it is set, a false result counts as a failed map object, like a
// missing fishing spot.
engine::Seam<bool(MapMaster&)> MapMaster::warpPointsInit{"MapMaster.warpPointsInit"};

namespace {

engine::Routine ShowNameLater(engine::Ref<MapMaster> self) {
    co_await engine::WaitSeconds(0.5f);
    // The map may be gone after the half second, so the Ref is resolved only now.
    if (MapMaster* m = self.Get()) m->ShowMapName();
}

}  // namespace

void MapMaster::ApplySceneData(const MapSceneData& d) {
    bgmNumber = d.bgmNumber;
    mapNumber = d.mapNumber;
    otherMapName = d.otherMapName;
    otherMapName_en = d.otherMapName_en;
    groundHeight = d.groundHeight;
    groundStoneNumber = d.groundStoneNumber;
    mapSize = d.mapSize;
    superBigStoneNum = d.superBigStoneNum;
    bigStoneSize = d.bigStoneSize;
    bigStoneRate = d.bigStoneRate;
    tresure_sozaiList = d.tresure_sozaiList;
    tresure_itemList = d.tresure_itemList;
    tresure_accessoryList = d.tresure_accessoryList;
    fishingPointStatuses = d.fishingPointStatuses;
    bossSettings = d.bossSettings;
    uniqueSozaiNum = d.uniqueSozaiNum;
    // The copied settings hold depths again, so the next CalcSetDepth has to convert them.
    depthsConverted_ = false;
}

void MapMaster::PlayMapBGM() {
    if (auto& f = FieldHooks::Get().playBgm) f(bgmNumber);
}

// Copies the table rows of this mapNumber; without a master or table the list ends up empty. The
// sort is stable, so rows of equal SpawnRate keep their table order.
void MapMaster::CollectStoneData(bool sorted) {
    currentMapStoneData.clear();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->mapStoneTable) {
        for (const MapStoneData& row : rm->mapStoneTable->masters) {
            if (row.MapNumber == mapNumber) currentMapStoneData.push_back(row);
        }
    }
    if (sorted) {
        std::stable_sort(currentMapStoneData.begin(), currentMapStoneData.end(),
                         [](const MapStoneData& a, const MapStoneData& b) { return a.SpawnRate < b.SpawnRate; });
    }
}

void MapMaster::ScheduleMapName() { StartRoutine(ShowNameLater(this)); }

void MapMaster::Start() {
    StoneManager* sm = StoneManager::Instance();
    FieldHooks& hooks = FieldHooks::Get();
    if (sceneName.empty()) sceneName = engine::World::Get().activeSceneName();
    // 1.
    if (sm) sm->isStoneInited = false;
    if (ResourcesMaster::hooks.releaseJoystick) ResourcesMaster::hooks.releaseJoystick();
    if (hooks.hideBossWarning) hooks.hideBossWarning();
    PlayMapBGM();
    // 2, 3.
    ScheduleMapName();
    // A missing somePanelOpen hook counts as no panel open.
    if (!(hooks.somePanelOpen && hooks.somePanelOpen()) && hooks.showAd) hooks.showAd();
    // 4, 5.
    CollectStoneData(false);
    if (!sm) {
        spdlog::error("map {}: no stone manager", mapNumber);
        failed56 = true;
        if (hooks.showMessage) hooks.showMessage("error 56");
        return;
    }
    // The grid is prepared here, ahead of the steps below that write single cells into it.
    sm->currentMap = this;
    sm->ParentInit();
    // 6, 7.
    std::stable_sort(currentMapStoneData.begin(), currentMapStoneData.end(),
                     [](const MapStoneData& a, const MapStoneData& b) { return a.SpawnRate < b.SpawnRate; });
    // Must come before the fishing spots are created, because they use the converted rows.
    CalcSetDepth();
    const int W = mapSize.x;
    const int H = mapSize.y;
    const int G = groundHeight;
    // 8.
    if (engine::GameObject* g = groundObject.Get()) {
        // W / 2 is an integer division: a width of 41 gives 20, plus 0.5 is 20.5, the middle of
        // the centre column.
        g->transform().SetPosition({static_cast<float>(W / 2) + 0.5f, static_cast<float>(H + G), 0.0f});
    }
    // 9.
    if (hooks.setHeroPos) {
        engine::Vector2Int start = DefaultHeroCell();
        // Only map 0 returns the hero to a stored cell; other maps use the default.
        if (mapNumber == 0 && SaveModel::Instance()) {
            engine::Vector2Int back = SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos;
            // A stored position outside the grid (a damaged or foreign save) enters at the
            // map's default instead of leaving the field.
            if (back.x >= 0 && back.y >= 0 && back.x < W && static_cast<int64_t>(back.y) < static_cast<int64_t>(H) + G) {
                start = back;
            } else {
                spdlog::warn("map 0: the stored return position ({}, {}) lies outside the {} x {} grid; entering at ({}, {})",
                             back.x, back.y, W, static_cast<int64_t>(H) + G, start.x, start.y);
            }
        }
        hooks.setHeroPos(static_cast<float>(start.x), static_cast<float>(start.y));
    }
    // 10.
    bool ok = CreateFisingPoint();
    // The call stands before "&& ok", so the gate is still created when a fishing spot failed. The
    // warp step below follows the same pattern.
    ok = CreateGatePoint() && ok;
    if (warpPointsInit) ok = warpPointsInit(*this) && ok;
    if (!ok) {
        failed55 = true;
        if (hooks.showMessage) hooks.showMessage("error 55");
    }
    // 11. Into a field built anew only: set into the stored one, the rock a player dug out
    // stood again after every quit and warp.
    if (superBigStoneNum >= 0 && !sm->isInited) {
        // For a 51 x 100 map this gives x = 25.5 - 4 = 21.5, cut to 21, and y = 50.
        int x = engine::math::TruncToInt(static_cast<float>(W) * 0.5f - 4.0f);
        int y = engine::math::TruncToInt(static_cast<float>(H) * 0.5f);
        sm->CreateBigStoneParent(x, y, 9, StoneManager::SUPER_BIG_STONE);
    }
    // 12, 13.
    bool built = true;
    if (mapNumber == MAZE_MAP) {
        // A grid smaller than the maze skips the whole build, backgrounds included, and ends in
        // error 56.
        if (W < MAZE_SIZE.x || H < MAZE_SIZE.y) {
            spdlog::error("map {}: the maze needs {} x {} cells", mapNumber, MAZE_SIZE.x, MAZE_SIZE.y);
            built = false;
        } else {
            sm->ApplyObstaclesExceptPath(MazeGenerator::GenerateMazePath(MAZE_SIZE), StoneManager::MAZE_WALL_STONE);
        }
    }
    if (built) {
        // Comes after the spots, gate, rock and maze, so that their cells are already set when the
        // map is built.
        sm->CreateMap(this);
        built = SetBGImage();
    }
    if (!built) {
        failed56 = true;
        if (hooks.showMessage) hooks.showMessage("error 56");
    }
}

// The middle column, one row below the top one: a 50 x 100 map with groundHeight 5 has rows 0 to
// 104, and the hero starts at (25, 103).
engine::Vector2Int MapMaster::DefaultHeroCell() const { return {mapSize.x / 2, mapSize.y + groundHeight - 2}; }

void MapMaster::CalcSetDepth() {
    // Depths become rows once per visit, on this visit's own copy of the settings.
    if (depthsConverted_) return;
    // The conversion is its own inverse: at height 100, depth 30 becomes row 70, and a second pass
    // would turn 70 back into 30.
    depthsConverted_ = true;
    for (BossSettings& b : bossSettings) b.setDepth = mapSize.y - b.setDepth;
    for (FishingPointStatus& f : fishingPointStatuses) f.fishingPosition.y = mapSize.y - f.fishingPosition.y;
}

namespace {

bool SquareInGrid(const StoneManager& sm, engine::Vector2Int c, int half) {
    // Two opposite corners are enough for a rectangular grid; half 3 covers a 7 x 7 square.
    return sm.stoneParents.Contains(c.x - half, c.y - half) && sm.stoneParents.Contains(c.x + half, c.y + half);
}

}  // namespace

bool MapMaster::CreateFisingPoint() {
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return false;
    bool ok = true;
    for (size_t i = 0; i < fishingPointStatuses.size(); ++i) {
        const FishingPointStatus& f = fishingPointStatuses[i];
        engine::Vector2Int p = f.fishingPosition;
        // Checked out to 3, the widest ring written below, and before any write, so a rejected
        // spot leaves the grid untouched.
        if (!SquareInGrid(*sm, p, 3)) {
            spdlog::error("map {}: fishing spot {} at ({}, {}) leaves the field", mapNumber, i, p.x, p.y);
            ok = false;
            continue;
        }
        for (engine::Vector2Int c : sm->GetAroundsPositions(p.x, p.y, 2)) sm->SetDontDestroyBlock(c.x, c.y);
        for (engine::Vector2Int c : StoneManager::GetBorderPositions(p.x, p.y, 3)) sm->SetEmpty(c.x, c.y);
        std::string prefab = ResourcesMaster::Instance() && !ResourcesMaster::Instance()->fishingPoint.empty()
                                 ? ResourcesMaster::Instance()->fishingPoint
                                 : MapObjectPrefabs::FISHING_POINT;
        engine::GameObject* go = engine::Prefabs::Instantiate(prefab, createParent.Get());
        FishingPoint* fp = go ? go->GetComponent<FishingPoint>() : nullptr;
        if (!fp) {
            spdlog::error("map {}: no fishing spot template \"{}\"", mapNumber, prefab);
            // An instance without the FishingPoint component could not react to the hero, so it is
            // removed and the spot counts as failed.
            if (go) engine::GameObject::Destroy(go);
            ok = false;
            continue;
        }
        // The index is the place in the list, so skipped spots do not shift the numbers of later
        // ones.
        fp->FishingPointInit(f, static_cast<int>(i));
    }
    return ok;
}

bool MapMaster::CreateGatePoint() {
    // The test is on the scene name, which Start fills in when empty, not on mapNumber. Returning
    // true means there was nothing to create, not an error.
    if (sceneName != "Map0") return true;
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return false;
    // The gate's depth is a constant outside the scene data, so it is turned into a row here and
    // not by CalcSetDepth.
    engine::Vector2Int g{GATE_X, mapSize.y - GATE_DEPTH};
    if (!SquareInGrid(*sm, g, 3)) {
        spdlog::error("map {}: the gate at ({}, {}) leaves the field", mapNumber, g.x, g.y);
        return false;
    }
    for (engine::Vector2Int c : sm->GetAroundsPositions(g.x, g.y, 1)) sm->SetDontDestroyBlock(c.x, c.y);
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(g.x, g.y, 2)) sm->SetEmpty(c.x, c.y);
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(g.x, g.y, 3)) {
        StoneParent* p = sm->stoneParents.Get(c.x, c.y);
        // Cells that already exist are kept; the outer ring only fills the gaps between them.
        if (!p || p->exists) continue;
        *p = StoneParent(c, c, 1, GATE_RING_STONE, false);
        p->colorCount = 2;
    }
    std::string prefab = ResourcesMaster::Instance() && !ResourcesMaster::Instance()->gatePoint.empty()
                             ? ResourcesMaster::Instance()->gatePoint
                             : MapObjectPrefabs::GATE_POINT;
    engine::GameObject* go = engine::Prefabs::Instantiate(prefab, createParent.Get());
    if (!go) {
        spdlog::error("map {}: no gate template \"{}\"", mapNumber, prefab);
        return false;
    }
    go->transform().SetPosition({static_cast<float>(g.x), static_cast<float>(g.y), 0.0f});
    return true;
}

bool MapMaster::SetBGImage() {
    const float W = static_cast<float>(mapSize.x);
    const float H = static_cast<float>(mapSize.y);
    const float G = static_cast<float>(groundHeight);
    auto fit = [](engine::SpriteRenderer* r, float w, float h) {
        // The scale is the wanted size over the picture's own: a picture 2 units wide over 50
        // cells gets 25. With no sprite the size counts as 1 x 1, and a zero size skips the
        // division.
        engine::Vector2 size = r->sprite ? r->sprite->worldSize() : engine::Vector2{1, 1};
        float sx = size.x > 0 ? w / size.x : w;
        float sy = size.y > 0 ? h / size.y : h;
        r->transform().SetLocalScale({sx, sy, 1.0f});
    };
    // The cell (x, y) covers [x, x+1) x [y, y+1); the pictures are centred on their
    // objects, so each stands at the centre of the area it covers.
    if (engine::SpriteRenderer* r = bg.Get()) {
        // Covers ground and top rows together: with W = 50, H = 100 and G = 5 it is 50 x 105,
        // centred at (25, 52.5).
        fit(r, W, H + G);
        r->transform().SetPosition({W * 0.5f, (H + G) * 0.5f, 0.0f});
    }
    if (engine::SpriteRenderer* r = topBG.Get()) {
        fit(r, W, G);
        r->transform().SetPosition({W * 0.5f, H + G * 0.5f, 0.0f});
    }
    if (engine::SpriteRenderer* r = borderBG.Get()) {
        fit(r, W, 0.2f);
        // A strip 0.2 high whose lower edge lies exactly on H, where the top rows begin.
        r->transform().SetPosition({W * 0.5f, H + 0.1f, 0.0f});
    }
    if (engine::SpriteRenderer* r = skyBG.Get()) {
        // Reaches SKY_ROWS past the field on both sides and starts at its upper edge, H + G.
        fit(r, W + 2.0f * SKY_ROWS, SKY_ROWS);
        r->transform().SetPosition({W * 0.5f, H + G + SKY_ROWS * 0.5f, 0.0f});
    }
    return true;
}

void MapMaster::SetFishingLight() {
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return;
    for (const FishingPointStatus& f : fishingPointStatuses) {
        // Relies on the positions already being rows, so it belongs after CalcSetDepth. Spots
        // without a filled cell are skipped.
        if (StoneParent* p = sm->stoneParents.GetFilled(f.fishingPosition.x, f.fishingPosition.y)) {
            sm->ChangeColorAroundStones(*p, 4);
        }
    }
}

// Tests the direct children of createParent, where the fishing spots and the gate are placed. The
// distance ignores z and must be strictly below hani; an unknown hero position gives false.
bool MapMaster::CheckNearObject(float hani) {
    engine::GameObject* parent = createParent.Get();
    engine::Vector3 hero;
    if (!parent || !StoneManager::HeroPosition(hero)) return false;
    engine::Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        if (!c) continue;
        engine::Vector3 p = c->position();
        engine::Vector2 d{p.x - hero.x, p.y - hero.y};
        if (d.Magnitude() < hani) return true;
    }
    return false;
}

// The gate table comes first, indexed by mapNumber. With 12 rows, map 7 takes row 7, map 20 has no
// name, and map 60 uses its scene data name, in English unless the language hook reports Japanese.
std::string MapMaster::MapName() const {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    size_t gates = (rm && rm->mapGateTable) ? rm->mapGateTable->masters.size() : 0;
    if (mapNumber >= 0 && static_cast<size_t>(mapNumber) < gates) {
        return rm->mapGateTable->masters[static_cast<size_t>(mapNumber)].mapName();
    }
    if (mapNumber < 50) return "";
    auto& ja = FieldHooks::Get().chosenLanguageJapanese;
    return (ja && ja()) ? otherMapName : otherMapName_en;
}

void MapMaster::ShowMapName() {
    std::string name = MapName();
    FieldHooks& hooks = FieldHooks::Get();
    // An empty name is passed on as well, to the banner and the header alike.
    if (hooks.showMapNameBanner) hooks.showMapNameBanner(name);
    if (hooks.headerMapName) hooks.headerMapName(name);
}

}  // namespace game
