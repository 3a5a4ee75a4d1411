#pragma once
// Builds the world's screens and map objects: the hub's section (the course list, the
// elf's warps, the under-map list, the minimap and its header button) and the map
// templates of the time-attack point, the course goal, the vault portal, the under-map
// entrance, the elf and the course's timer and result panels.
namespace engine {
class GameObject;
}

namespace game {

class CommonCanvas;

class WorldBuilder {
public:
    // The hub's section (added once by WorldHooks::Install).
    static void BuildPanels(CommonCanvas& hub, engine::GameObject* root);
    // The map templates "TimeAtkPoint", "RaceGoal", "VaultPortal", "UnderMapEntrance",
    // "ElfPoint" and the course's "TimerPanel" and "RaceResultPanel".
    static void RegisterPrefabs();
};

}  // namespace game
