/*
 * Defines the start-up hooks, each under its own name and with no function until one is installed.
 */
#include "core/startup/StartupHooks.h"

namespace game {

engine::Seam<void()> StartupHooks::heroLevelReset{"StartupHooks.heroLevelReset"};
engine::Seam<void()> StartupHooks::calculateCurrentStatus{"StartupHooks.calculateCurrentStatus"};
engine::Seam<void()> StartupHooks::openTakeOverPanel{"StartupHooks.openTakeOverPanel"};
engine::Seam<void()> StartupHooks::openWarpVeil{"StartupHooks.openWarpVeil"};
engine::Seam<bool(int)> StartupHooks::mapExists{"StartupHooks.mapExists"};
engine::Seam<std::string(int)> StartupHooks::mapMissingReason{"StartupHooks.mapMissingReason"};

// A hook added to the struct belongs here too, or a function installed by one test would still run
// in the next.
void StartupHooks::ResetForTests() {
    heroLevelReset = {};
    calculateCurrentStatus = {};
    openTakeOverPanel = {};
    openWarpVeil = {};
    mapExists = {};
    mapMissingReason = {};
}

}  // namespace game
