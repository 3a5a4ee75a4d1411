#pragma once
// The travel panels as the player sees them, built with the hub (portrait 1080 x 1920):
// the gate, the stairs' question, the camp with its how-to page, the warp list and its
// row template, the death panel, the map confirmation, and the warp veil over
// everything; the trip runner joins the hub's object. Every control carries a unique
// name for scenario scripts.
namespace engine {
class GameObject;
}

namespace game {

class CommonCanvas;

struct TravelPanels {
    // Adds the sections to the hub's builder (once).
    static void Register();
    static void BuildPanels(CommonCanvas& hub, engine::GameObject* root);
    static void BuildVeil(CommonCanvas& hub, engine::GameObject* root);
    // The row template of the warp list ("WarpSelectContent").
    static void RegisterRowTemplate();
};

}  // namespace game
