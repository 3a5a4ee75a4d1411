/*
 * Builds the shared pieces of the travel panels on top of uiparts and UiBuilder. The callers
 * create a root and box first, then hang pictures, sinks and lists on that box, at positions
 * measured from its centre.
 */
#include "field/travel/PanelParts.h"

#include "core/ui/UiParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilder.h"
#include "field/travel/TravelCommon.h"

namespace game::panelparts {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
namespace P = uiparts;

// Returns the whole panel, which the caller shows or hides, and hands back through box the parent
// for its contents.
GameObject* PanelRoot(const std::string& name, GameObject* root, Vector2 boxSize, GameObject*& box) {
    GameObject* panel = P::Stretched(name, root);
    P::Dim(name + "Dim", panel);
    box = P::Box(name + "Box", panel, {0, 0}, boxSize);
    return panel;
}

engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color color) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, color);
    P::Place(img->gameObject(), {0.5f, 0.5f}, pos, size);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The sink holds a Ref, so calling it after the image is destroyed does nothing. A null sprite
// turns the colour fully transparent; otherwise an image without a sprite could show as a plain
// rectangle.
std::function<void(SpriteHandle)> SpriteSink(engine::Image* img) {
    engine::Ref<engine::Image> ref(img);
    return [ref](SpriteHandle h) {
        engine::Image* i = ref.Get();
        if (!i) return;
        i->sprite = travel::SpriteOf(h);
        i->color = i->sprite ? Color::White() : Color{0, 0, 0, 0};
    };
}

// The grid goes on the scroll view's content object, so rows added there line up by themselves.
engine::ScrollView* OneColumnList(const std::string& name, GameObject* box, Vector2 pos, Vector2 size, Vector2 cell) {
    engine::ScrollView* sv = UiBuilder::CreateScrollView(name, box, size);
    P::Place(sv->gameObject(), {0.5f, 0.5f}, pos, size);
    GameObject* content = sv->content->gameObject();
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = cell;
    grid->spacing = {0, 12};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->padding.left = 10;
    grid->padding.top = 10;
    return sv;
}

}  // namespace game::panelparts
