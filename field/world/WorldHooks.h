#pragma once
// Wires the elf, the vault portal, the under-map entrance, the time-attack point, the
// course goal and timer and the minimap into the game: their panels (WorldBuilder) join
// the hub, their map templates are registered, their trips join the trip table, and the
// hero's death on a course stops the course.
namespace game {

struct WorldHooks {
    static void Install();
    // All of Install but the hub's section (for a hub that is already built).
    static void Wire();
    static void Uninstall();
};

}  // namespace game
