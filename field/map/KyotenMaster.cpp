/*
 * Starts a base map: it prepares the stone manager, places the hero, builds the map and fits the
 * backgrounds. A routine started along the way waits for the stones and then lights the block at
 * the origin.
 */
#include "field/map/KyotenMaster.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/World.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"

namespace game {

void KyotenMaster::Start() {
    StoneManager* sm = StoneManager::Instance();
    FieldHooks& hooks = FieldHooks::Get();
    if (sceneName.empty()) sceneName = engine::World::Get().activeSceneName();
    // Cleared before Show starts, since a true left from the previous map would let the routine
    // pass its wait at once.
    if (sm) sm->isStoneInited = false;
    if (ResourcesMaster::hooks.releaseJoystick) ResourcesMaster::hooks.releaseJoystick();
    PlayMapBGM();
    ScheduleMapName();
    if (!(hooks.somePanelOpen && hooks.somePanelOpen()) && hooks.showAd) hooks.showAd();
    CollectStoneData(false);
    // Music and map name are already under way here; only the steps that need the grid are given
    // up.
    if (!sm) {
        failed56 = true;
        if (hooks.showMessage) hooks.showMessage("error 56");
        return;
    }
    sm->currentMap = this;
    sm->ParentInit();
    StartRoutine(Show());
    if (hooks.setHeroPos) hooks.setHeroPos(7.0f, 2.0f);
    sm->CreateMap(this);
    if (!SetBGImage()) {
        failed56 = true;
        if (hooks.showMessage) hooks.showMessage("error 56");
    }
}

engine::Routine KyotenMaster::Show() {
    auto ready = [] { return StoneManager::Instance() && StoneManager::Instance()->isStoneInited; };
    co_await engine::WaitUntil(ready);
    StoneManager* sm = StoneManager::Instance();
    if (!sm) co_return;
    // The block is clipped to the grid: a smaller field lights what it has.
    for (int x = 0; x < BASE_BLOCK; ++x) {
        for (int y = 0; y < BASE_BLOCK; ++y) {
            StoneParent* p = sm->stoneParents.GetFilled(x, y);
            if (!p) continue;
            // The cell keeps this value even when it has no Stone object; the picture is refreshed
            // only where one exists.
            p->colorCount = 2;
            if (Stone* s = p->myStone.Get()) s->SetStoneImageColor();
        }
    }
}

}  // namespace game
