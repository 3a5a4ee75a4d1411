/*
 * Defines the storage of the hero's outgoing hooks, each built with its own qualified name as a
 * string.
 */
#include "field/hero/HeroSeams.h"

namespace game {

engine::Seam<void()> HeroSeams::levelUpEffect{"HeroSeams.levelUpEffect"};
engine::Seam<void(int, engine::Vector3)> HeroSeams::showHeroDamageText{"HeroSeams.showHeroDamageText"};
engine::Seam<bool()> HeroSeams::deathPanelShowing{"HeroSeams.deathPanelShowing"};
engine::Seam<void()> HeroSeams::openDeathPanel{"HeroSeams.openDeathPanel"};
engine::Seam<void()> HeroSeams::raceStop{"HeroSeams.raceStop"};
engine::Seam<void()> HeroSeams::warpPointsRefresh{"HeroSeams.warpPointsRefresh"};
engine::Seam<bool()> HeroSeams::damageBlocked{"HeroSeams.damageBlocked"};

// Clears each hook, so a function installed by one test cannot run in the next. A new seam needs
// its line here too.
void HeroSeams::ResetForTests() {
    levelUpEffect = nullptr;
    showHeroDamageText = nullptr;
    deathPanelShowing = nullptr;
    openDeathPanel = nullptr;
    raceStop = nullptr;
    warpPointsRefresh = nullptr;
    damageBlocked = nullptr;
}

}  // namespace game
