#pragma once
// The small pieces the screens are built of (the hub, the workshop, the travel panels): placed rects, dims,
// framed boxes, labels, buttons with their click, and bars.
#include <string>

#include "core/ui/Palette.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {
class CommonCanvas;
struct TextSlot;
}  // namespace game

namespace game::uiparts {

using namespace game::palette;  // the screens' colours

// The home (caution) text of a key, or the key itself when the table lacks it.
std::string Home(const std::string& key);
std::string Caution(const std::string& key);

// Anchored at anchor, centred at pos, of the given size.
engine::RectTransform* Place(engine::GameObject* obj, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent);
// A full-screen cover that takes the pointer, so nothing beneath it can be tapped.
engine::Image* Dim(const std::string& name, engine::GameObject* parent, engine::Color color = kDim);
// A framed box centred at pos.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                        engine::Color face = kBoxColor);
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, float fontSize, engine::Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// Its text child is named name + "Text", in white.
engine::Button* ButtonAt(const std::string& name, engine::GameObject* parent, const std::string& label, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, engine::Color color, float fontSize = 48);
// A label mirroring a text slot.
engine::Text* BoundLabel(TextSlot& slot, const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, float fontSize, engine::Color color,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A scroll view whose content (named name + "Content") lays its rows out in a grid of
// columns and grows with them.
struct GridSpec {
    engine::Vector2 cell;
    engine::Vector2 spacing;
    engine::Padding padding;
    int columns = 1;
};
engine::ScrollView* GridList(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                             engine::Vector2 size, const GridSpec& grid);
// A bar that shows a value (not dragged), without a handle.
engine::Slider* Bar(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, engine::Color fill);

// A click calling f on the target while it exists.
template <class T, class F>
void OnClick(engine::Button* b, T* target, F f) {
    engine::Ref<T> ref(target);
    b->onClick.AddListener([ref, f] {
        if (T* t = ref.Get()) f(*t);
    });
}

// Hold-to-repeat on a minus and a plus button: pressing starts the target's repeat
// (PushNagaoshi(plus?)), releasing ends it (PullNagaoshi), while the target exists.
template <class T>
void BindHoldToRepeat(engine::Button* minus, engine::Button* plus, T* target) {
    engine::Ref<T> ref(target);
    minus->onPointerDown.AddListener([ref] {
        if (T* t = ref.Get()) t->PushNagaoshi(false);
    });
    plus->onPointerDown.AddListener([ref] {
        if (T* t = ref.Get()) t->PushNagaoshi(true);
    });
    for (engine::Button* b : {minus, plus}) {
        b->onPointerUp.AddListener([ref] {
            if (T* t = ref.Get()) t->PullNagaoshi();
        });
    }
}

// Where the hub's panels hang: its panel parent, or the hub itself when the scene has none.
engine::GameObject* PanelsOf(CommonCanvas* hub);

// The hub's menu bar above the drill bar: two rows of four slots, the lower row first. Each screen's
// builder puts its own button in its slot; the upper row's last slot stays free for the header's
// bomb button, which stands over it.
enum class MenuSlot {
    Workshop,
    Status,
    Items,
    Shop,
    Materials,
    Online,
    Settings
};
inline constexpr float kMenuBarHeight = 184;
// Adds a button named name to the bar in that slot; null when the hub has no menu bar yet.
engine::Button* MenuBarButton(CommonCanvas* hub, const std::string& name, const std::string& label, MenuSlot slot,
                              engine::Color color);

}  // namespace game::uiparts
