#pragma once
// The pieces the hub's panels are built from (portrait 1080 x 1920 canvas units): placed
// rects, full-screen dims that take the pointer, framed boxes, labels and buttons with
// their texts named after them. Shared by the hub's builder and the panels other parts
// of the game add to the hub.
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace game {

struct UiParts {
    static inline const engine::Color kHeaderColor = engine::Color::FromRGBA32(28, 33, 48, 235);
    static inline const engine::Color kBoxColor = engine::Color::FromRGBA32(250, 246, 236);
    static inline const engine::Color kBoxEdge = engine::Color::FromRGBA32(120, 86, 52);
    static inline const engine::Color kInk = engine::Color::FromRGBA32(40, 32, 26);
    static inline const engine::Color kDim{0, 0, 0, 0.6f};
    static inline const engine::Color kGold = engine::Color::FromRGBA32(255, 214, 90);
    static inline const engine::Color kYesColor = engine::Color::FromRGBA32(236, 112, 64);
    static inline const engine::Color kNoColor = engine::Color::FromRGBA32(96, 110, 140);

    // The home text of a key, or the key itself when the table lacks it.
    static std::string Home(const std::string& key);
    // Anchored at anchor, centred at pos, of the given size.
    static engine::RectTransform* Place(engine::GameObject* obj, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
    // An empty rect filling its parent.
    static engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent);
    // A full-screen dim that takes the pointer, so nothing beneath it can be tapped.
    static engine::Image* Dim(const std::string& name, engine::GameObject* parent);
    // A framed box centred at pos.
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size);
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                               engine::Vector2 size, float fontSize, engine::Color color,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A button whose label object is named name + "Text".
    static engine::Button* ButtonAt(const std::string& name, engine::GameObject* parent, const std::string& label,
                                    engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, engine::Color color,
                                    float fontSize = 48);

    // A click that calls f on the target while it exists.
    template <class T, class F>
    static void OnClick(engine::Button* b, T* target, F f) {
        engine::Ref<T> ref(target);
        b->onClick.AddListener([ref, f] {
            if (T* t = ref.Get()) f(*t);
        });
    }
};

}  // namespace game
