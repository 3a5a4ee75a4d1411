#pragma once
// Connects travel with the rest of the game: its panels join the hub's builder, its map
// templates are registered, and it fills the hooks of the start-up (the veil), the field
// (the veil lowered, the warp markers of a map), the gate template and the hero (the
// death panel, the warp markers' visibility, no damage during a trip).
namespace game {

struct TravelHooks {
    static void Install();
    static void Uninstall();
};

}  // namespace game
