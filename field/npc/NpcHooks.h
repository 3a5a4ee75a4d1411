#pragma once
// Connects the NPCs with the game: the bank joins the hub's builder, the review panel's
// and the map objects' templates are registered, and the mushroom trip joins the trip
// table.
namespace game {

struct NpcHooks {
    static void Install();
};

}  // namespace game
