/*
 * Fills the table of functions through which the item kinds reach the field. Each default looks up
 * its hook or manager when it is called, not when the table is built, so one table serves across
 * map changes. Where the hook or manager is absent, most entries answer with a plain fallback such
 * as zero, an empty list or false.
 */
#include "shop/items/ItemWorld.h"

#include <cmath>

#include "core/masterdata/EnchantFactory.h"
#include "core/save/MapSaveModel.h"
#include "core/ui/FrameHooks.h"
#include "field/map/MapMaster.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/WarpManager.h"

namespace game::items {

namespace {

ItemWorld Defaults() {
    ItemWorld w;
    w.heroCell = []() -> engine::Vector2Int {
        if (!FrameHooks::heroPosition) return {};
        const engine::Vector2 p = FrameHooks::heroPosition();
        return StoneManager::ToCell(p.x, p.y);
    };
    // Without the hooks both row counts are 0 and the hero's cell is (0, 0); WarpChecks then tests
    // 0 < 0 and refuses the warp.
    w.fieldRows = [] { return FrameHooks::gridSize ? FrameHooks::gridSize().y : 0; };
    w.groundHeight = [] { return FrameHooks::groundHeight ? FrameHooks::groundHeight() : 0; };
    w.mapSize = []() -> engine::Vector2Int {
        MapMaster* m = travel::CurrentMap();
        return m ? m->mapSize : engine::Vector2Int{};
    };
    w.warpSetEnable = [] {
        WarpManager* wm = WarpManager::Current();
        // With no manager there is no marker to collide with, so setting one is allowed.
        return !wm || wm->CheckWarpPointSetEnable();
    };
    w.nearObject = [](float d) {
        MapMaster* m = travel::CurrentMap();
        return m && m->CheckNearObject(d);
    };
    w.showWarpPoint = [](const WarpSaveData& r) {
        if (WarpManager* wm = WarpManager::Current()) wm->SetWarpPoint(r);
    };
    w.bossPositions = []() -> std::vector<engine::Vector2Int> {
        return MapSaveModel::Instance() ? MapSaveModel::Instance()->_loadedData.bossSetPosList : std::vector<engine::Vector2Int>{};
    };
    w.bossStanding = [](engine::Vector2Int c) {
        StoneManager* sm = StoneManager::Instance();
        const StoneParent* p = sm ? sm->GetParent(c.x, c.y) : nullptr;
        // The boss keeps its row in its origin cell; once destroyed the cell is empty.
        return p && p->exists && p->IsStanding() && p->stoneIndexNum >= 0 && p->originalPos == c;
    };
    w.drawEnchant = [](int rank) { return EnchantFactory::GetRandomEnchantByRank(rank); };
    return w;
}

}  // namespace

ItemWorld& ItemWorld::Get() {
    static ItemWorld w = Defaults();
    return w;
}

// Assigns into the one shared object, so references already taken from Get() stay valid and see
// the defaults again.
void ItemWorld::Reset() { Get() = Defaults(); }

}  // namespace game::items
