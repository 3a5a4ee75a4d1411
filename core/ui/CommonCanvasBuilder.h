#pragma once
// Builds the screen hub as the player sees it (portrait 1080 x 1920): the header across
// the top, the drill bar and the banner frame at the bottom, the shared dialogs centred
// over a dimmed background, the message window, and the loading and progress overlays.
// Every button and text carries a unique object name for scenario scripts. Also
// registers the templates of the quit confirmation and of the guide.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

namespace game {

class CommonCanvas;
struct TextSlot;
struct FlagSlot;

class CommonCanvasBuilder {
public:
    // Makes the hub's object tree with its CommonCanvas (woken, so it is the instance)
    // and returns the hub.
    static CommonCanvas* Build();
    // The templates "BackHomePanel" and "DiscriptionsPanel".
    static void RegisterPrefabs();

    // Panels that other parts of the game add to the hub, built with it in the order
    // added. Panels lie under the shared dialogs (so a message box or a question shows
    // over them); covers lie over everything (the warp veil).
    enum class Layer {
        Panels,
        Covers
    };
    using Section = std::function<void(CommonCanvas& hub, engine::GameObject* root)>;
    static void AddSection(Layer layer, Section section);
    static void ClearSections();

    // Sets the text's font size to the largest (in steps of 2, from largest down to
    // smallest) at which the text fits its rect's height, wrapped at its width.
    static void FitText(engine::Text& text, float largest, float smallest);
    // Mirrors a text slot into a text widget.
    static void BindText(TextSlot& slot, engine::Text* text);
    // Mirrors a flag slot into a button's interactable state.
    static void BindInteractable(FlagSlot& slot, engine::Button* button);
    // Mirrors a flag slot into an object's active state.
    static void BindShown(FlagSlot& slot, engine::GameObject* obj);
};

}  // namespace game
