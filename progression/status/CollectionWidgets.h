#pragma once
// The pieces the collection screens are built of (the boss, material and equipment
// lists, the fishing screen and the fish collection): a list screen with its title,
// close button and scrolled grid, pictures that take no tap, texts bound to slots and
// switches that call a handler.
#include <functional>
#include <string>

#include "core/ui/TextSlot.h"
#include "core/ui/UiParts.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class GameObject;
class Image;
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace game::collection {

using namespace game::palette;  // the screens' colours
inline const engine::Vector2 kTop{0.5f, 1};
inline const engine::Vector2 kMid{0.5f, 0.5f};

engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                       engine::SpritePtr sprite = nullptr);
engine::Text* Bound(TextSlot& slot, const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                    float fontSize, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Vector2 anchor = kMid);
// A switch with a label; changed calls the handler.
engine::Toggle* Switch(const std::string& name, engine::GameObject* parent, const std::string& label, engine::Vector2 pos,
                       engine::Vector2 size, std::function<void()> changed);

// A full-screen list: background, title, close button (name + "CloseButton") and a
// scrolled grid (name + "List") of cells of the given size and columns.
struct ListScreen {
    engine::GameObject* panel = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Button* close = nullptr;
};
ListScreen BuildListScreen(const std::string& name, engine::GameObject* parent, const std::string& title, engine::Vector2 cell,
                           int columns);

// A list panel of type P (a Panel with contentParent and scrollRect) on a list screen,
// its close button calling its SelfClose, hidden until opened.
template <class P>
P* BuildListPanel(const std::string& name, engine::GameObject* parent, const std::string& title, engine::Vector2 cell, int columns) {
    ListScreen s = BuildListScreen(name, parent, title, cell, columns);
    auto* p = s.panel->template AddComponent<P>();
    p->contentParent = s.scroll->content;
    p->scrollRect = s.scroll;
    uiparts::OnClick(s.close, p, [](P& x) { x.SelfClose(); });
    s.panel->SetActive(false);
    return p;
}

// A detail panel: a dim over everything and a centred box (name + "Box"), the box
// returned; the close button (name + "CloseButton") at its foot.
engine::GameObject* DetailBox(const std::string& name, engine::GameObject* panel);
template <class P>
void DetailClose(const std::string& name, engine::GameObject* box, P* p) {
    uiparts::OnClick(uiparts::ButtonAt(name + "CloseButton", box, uiparts::Home("閉じる"), kMid, {0, -390}, {360, 100}, uiparts::kNoColor, 40),
                     p, [](P& d) { d.SelfClose(); });
}

// A row template: a button-shaped cell without a label.
engine::Button* RowButton(const std::string& name, engine::GameObject* parent, engine::Vector2 size);

}  // namespace game::collection
