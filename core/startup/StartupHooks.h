#pragma once
// What the start-up flow calls in systems built elsewhere (the hero, the take-over
// panel, the warp veil, the maps). Each is installed by its owner; an unset hook does
// nothing. (The header is in the same layer and is called directly.)
#include <functional>
#include <string>

#include "engine/runtime/Seam.h"

namespace game {

struct StartupHooks {
    static engine::Seam<void()> heroLevelReset;          // Hero.LevelReset()
    static engine::Seam<void()> calculateCurrentStatus;  // HeroStatusManager.CalculateCurrentStatus()
    static engine::Seam<void()> openTakeOverPanel;       // TakeOverPanel.PanelInit()
    static engine::Seam<void()> openWarpVeil;            // WarpMortionPanel.PanelInit()
    // Whether a map of this number exists (its scene is registered).
    static engine::Seam<bool(int)> mapExists;
    // Why a map does not exist (its scene file is missing or damaged); empty otherwise.
    static engine::Seam<std::string(int)> mapMissingReason;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
    static void ResetForTests();
};

}  // namespace game
