/*
 * Defines the hooks, all empty until assigned. mapExists returns a value and so cannot go through
 * Call; its user must test it before calling.
 */
#include "core/startup/StartupHooks.h"

namespace game {

std::function<void()> StartupHooks::heroLevelReset;
std::function<void()> StartupHooks::calculateCurrentStatus;
std::function<void()> StartupHooks::openTakeOverPanel;
std::function<void()> StartupHooks::openWarpVeil;
std::function<bool(int)> StartupHooks::mapExists;

void StartupHooks::ResetForTests() {
    heroLevelReset = {};
    calculateCurrentStatus = {};
    openTakeOverPanel = {};
    openWarpVeil = {};
    mapExists = {};
}

}  // namespace game
