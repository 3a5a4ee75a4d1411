/*
 * Connects the world's panels, map templates, trips and the course stop to the game.
 */
#include "field/world/WorldHooks.h"

#include "core/ui/CommonCanvasBuilder.h"
#include "field/hero/HeroSeams.h"
#include "field/world/TimerPanel.h"
#include "field/world/WorldBuilder.h"
#include "field/world/WorldTrips.h"

namespace game {

void WorldHooks::Install() {
    // The section is added once per process, since Uninstall does not take it out.
    static bool sectionAdded = false;
    if (!sectionAdded) {
        sectionAdded = true;
        CommonCanvasBuilder::AddSection(CommonCanvasBuilder::Layer::Panels, WorldBuilder::BuildPanels);
    }
    Wire();
}

void WorldHooks::Wire() {
    WorldBuilder::RegisterPrefabs();
    WorldTrips::AddRows();
    HeroSeams::raceStop = [] {
        // With no course visit under way the call does nothing.
        if (TimerPanel* t = TimerPanel::Current()) t->RaceStopButton();
    };
}

// Clears only the stop hook; section, templates and trips stay registered.
void WorldHooks::Uninstall() { HeroSeams::raceStop = nullptr; }

}  // namespace game
