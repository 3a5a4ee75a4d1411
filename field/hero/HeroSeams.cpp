/*
 * Holds the storage of the hero's replaceable hooks, which start out empty, and a reset that
 * empties every one of them again so that nothing set by one test carries over into the next.
 */
#include "field/hero/HeroSeams.h"

namespace game {

std::function<void()> HeroSeams::levelUpEffect;
std::function<void(int, engine::Vector3)> HeroSeams::showHeroDamageText;
std::function<bool()> HeroSeams::deathPanelShowing;
std::function<void()> HeroSeams::openDeathPanel;
std::function<void()> HeroSeams::raceStop;
std::function<void()> HeroSeams::warpPointsRefresh;
std::function<bool()> HeroSeams::damageBlocked;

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
