#pragma once
// What the hero calls in systems that later parts of the game build (the effects and
// damage numbers, the death panel, the race timer, the warp points). Each is a
// replaceable function; an unset one does nothing (answers false).
#include <functional>

#include "engine/runtime/Math.h"

namespace game {

struct HeroSeams {
    // EffectCanvas.LevelUpEffect(): system sound 12 and the effect at the hero.
    static std::function<void()> levelUpEffect;
    // EffectCanvas.ShowHeroDamageText(amount, position, count 1).
    static std::function<void(int amount, engine::Vector3 position)> showHeroDamageText;
    // Whether the death panel (CommonCanvas.heroDeadPanel) is showing.
    static std::function<bool()> deathPanelShowing;
    // HeroDeadPanel.PanelInit().
    static std::function<void()> openDeathPanel;
    // TimerPanel.RaceStopButton() of the timer panel in the scene.
    static std::function<void()> raceStop;
    // Whether the hero takes no damage now (a trip between maps is under way).
    static std::function<bool()> damageBlocked;
    // WarpManager.UpdateWarpPointActive() of the current map.
    static std::function<void()> warpPointsRefresh;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
    static void ResetForTests();
};

}  // namespace game
