/*
 * Turns the save slot's warp records into marker objects under the map controller and keeps
 * references to them in pointList. Visibility, the check for placing a new point, deletion and
 * latching all walk that list. Markers are matched to their records by save handle, and distances
 * are taken from the hero position supplied by FieldHooks.
 */
#include "field/travel/WarpManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/map/MapMaster.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/WarpPoint.h"

namespace game {

namespace {

// Empty both when no position hook is set and when the hook has no hero to report; callers choose
// their own answer for that.
std::optional<engine::Vector2> HeroXY() {
    auto& f = FieldHooks::Get().heroPosition;
    auto p = f ? f() : std::nullopt;
    if (!p) return std::nullopt;
    return engine::Vector2{p->x, p->y};
}

float DistanceTo(const WarpPoint& w, engine::Vector2 hero) {
    engine::Vector3 p = w.transform().position();
    return engine::Vector2{p.x - hero.x, p.y - hero.y}.Magnitude();
}

}  // namespace

WarpManager* WarpManager::Current() {
    MapMaster* m = travel::CurrentMap();
    return m ? m->gameObject()->GetComponent<WarpManager>() : nullptr;
}

bool WarpManager::InitFor(MapMaster& map) {
    WarpManager* wm = map.gameObject()->GetComponent<WarpManager>();
    if (!wm) wm = map.gameObject()->AddComponent<WarpManager>();
    // Markers are appended to pointList without clearing it, so this step belongs once to each map
    // controller.
    wm->WarpPointsInit(map.mapNumber);
    return true;
}

void WarpManager::WarpPointsInit(int mapNumber) {
    SaveSlot* slot = travel::Slot();
    if (!slot) return;
    // A copy: making a marker must not see the list change under it.
    const std::vector<WarpSaveData> records = slot->warpSaveDataList;
    for (const WarpSaveData& w : records) {
        if (w.mapNumber == mapNumber) SetWarpPoint(w);
    }
}

bool WarpManager::SetWarpPoint(const WarpSaveData& wsd) {
    StoneManager* sm = StoneManager::Instance();
    // The grid check needs a StoneManager; without one the record is accepted as it is.
    if (sm && !sm->stoneParents.Contains(wsd.setPosition.x, wsd.setPosition.y)) {
        spdlog::warn("warp point \"{}\" at ({}, {}) lies off the {} x {} field: no marker", wsd.pointName, wsd.setPosition.x,
                     wsd.setPosition.y, sm->width(), sm->height());
        return false;
    }
    engine::GameObject* go = engine::Prefabs::Instantiate(MARKER_TEMPLATE, gameObject());
    WarpPoint* wp = go ? go->GetComponent<WarpPoint>() : nullptr;
    if (!wp) {
        // An instance lacking the WarpPoint component is destroyed, so no stray object stays under
        // the controller.
        if (go) engine::GameObject::Destroy(go);
        spdlog::error("no warp marker template \"{}\"", MARKER_TEMPLATE);
        return false;
    }
    wp->ContentInit(wsd);
    pointList.emplace_back(wp);
    return true;
}

void WarpManager::Prune() {
    pointList.erase(std::remove_if(pointList.begin(), pointList.end(), [](const engine::Ref<WarpPoint>& r) { return !r; }),
                    pointList.end());
}

void WarpManager::DeleteWarpPoint(uint64_t handle) {
    for (engine::Ref<WarpPoint>& r : pointList) {
        if (WarpPoint* w = r.Get(); w && w->saveHandle == handle) {
            engine::GameObject::Destroy(w->gameObject());
            // Emptying the reference by hand lets Prune drop the entry at once, without depending
            // on when the destroyed object goes away. The loop does not erase, so its iteration
            // stays valid.
            r.Reset();
        }
    }
    Prune();
}

void WarpManager::UpdateWarpPointActive() {
    Prune();
    auto hero = HeroXY();
    // With no hero position the markers keep their present visibility.
    if (!hero) return;
    for (engine::Ref<WarpPoint>& r : pointList) {
        // The bound is strict: with the hero at (40, 10), a marker at (10, 10) is exactly 30 away
        // and hidden, while one at (11, 10) is shown.
        if (WarpPoint* w = r.Get()) w->gameObject()->SetActive(DistanceTo(*w, *hero) < SHOW_DISTANCE);
    }
}

// Hidden markers count too, as the list is not filtered by visibility. An unknown hero position
// blocks nothing.
bool WarpManager::CheckWarpPointSetEnable() const {
    auto hero = HeroXY();
    if (!hero) return true;
    for (const engine::Ref<WarpPoint>& r : pointList) {
        if (const WarpPoint* w = r.Get(); w && DistanceTo(*w, *hero) < SET_BLOCK_DISTANCE) return false;
    }
    return true;
}

void WarpManager::LatchAt(uint64_t handle) {
    for (engine::Ref<WarpPoint>& r : pointList) {
        if (WarpPoint* w = r.Get(); w && w->saveHandle == handle) w->isHit = true;
    }
}

}  // namespace game
