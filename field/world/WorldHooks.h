#pragma once
// Wires the elf, the vault portal, the under-map entrance, the time-attack point, the
// course goal and timer and the minimap into the game: their panels join the hub (the
// course list, the elf's warps, the under-map list, the minimap and its header button),
// their map templates are registered, their trips join the trip table, and the hero's
// death on a course stops the course.
namespace engine {
class GameObject;
}

namespace game {

class CommonCanvas;

struct WorldHooks {
    static void Install();
    // All of Install but the hub's section (for a hub that is already built).
    static void Wire();
    static void Uninstall();
    // The hub's section (added once by Install).
    static void BuildPanels(CommonCanvas& hub, engine::GameObject* root);
    // The map templates "TimeAtkPoint", "RaceGoal", "VaultPortal", "UnderMapEntrance",
    // "ElfPoint" and the course's "TimerPanel" and "RaceResultPanel".
    static void RegisterPrefabs();
};

}  // namespace game
