#pragma once
// Pieces the field's panels are built of: a dimmed panel with its centred box, a picture
// that takes no touch, a sink that shows a master record's sprite, and a scrolled list of
// one column.
#include <functional>
#include <string>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/Palette.h"
#include "engine/runtime/Math.h"

namespace engine {
class GameObject;
class Image;
class ScrollView;
}  // namespace engine

namespace game::panelparts {

using namespace game::palette;  // the screens' colours

// A panel object: stretched, dimmed beneath, its box (out) centred.
engine::GameObject* PanelRoot(const std::string& name, engine::GameObject* root, engine::Vector2 boxSize, engine::GameObject*& box);
engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                       engine::Color color = engine::Color::White());
// Shows a master record's picture in an image (hidden without one).
std::function<void(SpriteHandle)> SpriteSink(engine::Image* img);
// A scrolled list of rows of cell size in one column, placed at pos in the box.
engine::ScrollView* OneColumnList(const std::string& name, engine::GameObject* box, engine::Vector2 pos, engine::Vector2 size,
                                  engine::Vector2 cell);

}  // namespace game::panelparts
