#include "core/startup/StartupHooks.h"

namespace game {

std::function<void()> StartupHooks::heroLevelReset;
std::function<void()> StartupHooks::calculateCurrentStatus;
std::function<void()> StartupHooks::openTakeOverPanel;
std::function<void()> StartupHooks::openWarpVeil;
std::function<bool(int)> StartupHooks::mapExists;
std::function<std::string(int)> StartupHooks::mapMissingReason;

void StartupHooks::ResetForTests() {
    heroLevelReset = {};
    calculateCurrentStatus = {};
    openTakeOverPanel = {};
    openWarpVeil = {};
    mapExists = {};
    mapMissingReason = {};
}

}  // namespace game
