#pragma once
// What the hero calls in systems that later parts of the game build (the effects and
// damage numbers, the death panel, the race timer, the warp points). Each is a
// replaceable function; an unset one does nothing (answers false).
#include <functional>

#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace game {

struct HeroSeams {
    // EffectCanvas.LevelUpEffect(): system sound 12 and the effect at the hero.
    static engine::Seam<void()> levelUpEffect;
    // EffectCanvas.ShowHeroDamageText(amount, position, count 1).
    static engine::Seam<void(int amount, engine::Vector3 position)> showHeroDamageText;
    // Whether the death panel (CommonCanvas.heroDeadPanel) is showing.
    static engine::Seam<bool()> deathPanelShowing;
    // HeroDeadPanel.PanelInit().
    static engine::Seam<void()> openDeathPanel;
    // TimerPanel.RaceStopButton() of the timer panel in the scene.
    static engine::Seam<void()> raceStop;
    // Whether the hero takes no damage now (a trip between maps is under way).
    static engine::Seam<bool()> damageBlocked;
    // WarpManager.UpdateWarpPointActive() of the current map.
    static engine::Seam<void()> warpPointsRefresh;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
    static void ResetForTests();
};

}  // namespace game
