#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/runtime/Math.h"

namespace engine {

class GameObject;
class Image;
class Text;
class Button;
class Slider;
class Toggle;
class InputField;
class ScrollView;
class RectTransform;

// Builds the usual UI objects in code (the game's panels and dialogs are made of
// these). Every object gets a RectTransform; names are what tests look objects up by.
class UiBuilder {
public:
    // A canvas filling the screen.
    static GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // An empty rect under parent, centred, of the given size.
    static GameObject* CreateRect(const std::string& name, GameObject* parent, Vector2 size = {100, 100});
    static Image* CreateImage(const std::string& name, GameObject* parent, Color color, SpritePtr sprite = nullptr);
    static Text* CreateText(const std::string& name, GameObject* parent, const std::string& text, float fontSize = 40,
                            Color color = Color::Black(), TextAnchor alignment = TextAnchor::MiddleCenter);
    // A button with a background image and a child text object named "Text".
    static Button* CreateButton(const std::string& name, GameObject* parent, const std::string& label,
                                Color background = Color::White(), float fontSize = 40);
    // Background, "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(const std::string& name, GameObject* parent, Vector2 size = {600, 40});
    // Box "Background" with "Checkmark", and a "Label".
    static Toggle* CreateToggle(const std::string& name, GameObject* parent, const std::string& label, Vector2 size = {400, 80});
    // Background with "Text" and "Placeholder".
    static InputField* CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder,
                                        Vector2 size = {600, 100});
    // "Viewport" (clipping) holding "Content", which hangs from the top edge.
    static ScrollView* CreateScrollView(const std::string& name, GameObject* parent, Vector2 size = {800, 800});

    static RectTransform* Rect(GameObject* obj);
};

}  // namespace engine
