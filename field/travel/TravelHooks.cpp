/*
 * Fills the function hooks of other modules so that they can reach travel without naming its
 * types, and empties them again on Uninstall. The hooks look up their panel, runner or warp
 * manager when called, so Install can run before these exist.
 */
#include "field/travel/TravelHooks.h"

#include "core/startup/StartupHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"
#include "field/hero/HeroSeams.h"
#include "field/map/MapMaster.h"
#include "field/map/MapObjectPrefabs.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/GatePoint.h"
#include "field/travel/HeroDeadPanel.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TravelPanels.h"
#include "field/travel/TravelPrefabs.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpManager.h"

namespace game {

namespace {

HeroDeadPanel* DeadPanel() {
    CommonCanvas* hub = travel::Hub();
    return hub ? hub->heroDeadPanel.Get() : nullptr;
}

}  // namespace

void TravelHooks::Install() {
    TravelPanels::Register();
    TravelPrefabs::Register();
    MapObjectPrefabs::gatePointBehaviour = [](engine::GameObject& gate) {
        // A gate that already has the component keeps just the one; a second would answer the
        // hero's entry as well.
        if (!gate.GetComponent<GatePoint>()) gate.AddComponent<GatePoint>();
    };
    MapMaster::warpPointsInit = [](MapMaster& map) { return WarpManager::InitFor(map); };
    StartupHooks::openWarpVeil = travel::VeilUpNow;
    FieldHooks::Get().closeWarpVeil = travel::VeilDown;
    HeroSeams::openDeathPanel = [] {
        if (HeroDeadPanel* p = DeadPanel()) p->PanelInit();
    };
    HeroSeams::deathPanelShowing = [] {
        HeroDeadPanel* p = DeadPanel();
        return p && p->isOpen();
    };
    HeroSeams::warpPointsRefresh = [] {
        if (WarpManager* wm = WarpManager::Current()) wm->UpdateWarpPointActive();
    };
    // Goes by the runner alone, so a veil still up after the trip does not count here, unlike in
    // tripUnderWay below.
    HeroSeams::damageBlocked = [] {
        TripRunner* r = TripRunner::Instance();
        return r && r->running();
    };
    // A trip ends for the runner when its starter closes; after a map change the veil
    // stays up until the new field is ready, and the trip lasts that long for the player.
    FrameHooks::tripUnderWay = [] {
        TripRunner* r = TripRunner::Instance();
        return (r && r->running()) || travel::VeilUp();
    };
}

// Empties each hook that Install fills, so a hook added there needs its line here. The registered
// panels and templates are left in place.
void TravelHooks::Uninstall() {
    MapObjectPrefabs::gatePointBehaviour = nullptr;
    MapMaster::warpPointsInit = nullptr;
    StartupHooks::openWarpVeil = nullptr;
    FieldHooks::Get().closeWarpVeil = nullptr;
    HeroSeams::openDeathPanel = nullptr;
    HeroSeams::deathPanelShowing = nullptr;
    HeroSeams::warpPointsRefresh = nullptr;
    HeroSeams::damageBlocked = nullptr;
    FrameHooks::tripUnderWay = nullptr;
}

}  // namespace game
