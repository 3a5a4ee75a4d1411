/*
 * Supplies the building blocks for the list screens, rows and detail boxes: each helper creates a
 * widget, places it and returns it for the caller to wire. Object names are derived from the name
 * passed in, so distinct names keep the controls distinct. BuildListScreen and DetailBox assemble
 * whole frames whose contents are added by the caller.
 */
#include "progression/status/CollectionWidgets.h"

#include "core/ui/CommonCanvasBuilder.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace game::collection {

using engine::GameObject;
using engine::UiBuilder;
using namespace uiparts;

engine::Image* Picture(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size, engine::SpritePtr sprite) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, engine::Color::White(), std::move(sprite));
    // The picture ignores the pointer, so a click on it reaches the row button behind it; Bound
    // does the same for texts.
    img->raycastTarget = false;
    img->preserveAspect = true;
    Place(img->gameObject(), kMid, pos, size);
    return img;
}

engine::Text* Bound(TextSlot& slot, const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size, float fontSize,
                    engine::Color color, engine::TextAnchor align, engine::Vector2 anchor) {
    engine::Text* t = Label(name, parent, anchor, pos, size, fontSize, color, align);
    t->raycastTarget = false;
    // The binding lets later Set calls on the slot change this text, so the caller's slot is the
    // handle to keep.
    CommonCanvasBuilder::BindText(slot, t);
    return t;
}

engine::Toggle* Switch(const std::string& name, GameObject* parent, const std::string& label, engine::Vector2 pos, engine::Vector2 size,
                       std::function<void()> changed) {
    engine::Toggle* toggle = UiBuilder::CreateToggle(name, parent, label, size);
    Place(toggle->gameObject(), kMid, pos, size);
    // The label is found by its object name; if the toggle has no such child, its colour is left
    // alone.
    if (auto* l = toggle->gameObject()->transform().Find("Label")) {
        if (auto* t = l->gameObject()->GetComponent<engine::Text>()) t->color = engine::Color::White();
    }
    // The new value is dropped, so a handler that needs it must read the toggle, as
    // BossContent::PressToggle does.
    toggle->onValueChanged.AddListener([changed](bool) {
        if (changed) changed();
    });
    return toggle;
}

ListScreen BuildListScreen(const std::string& name, GameObject* parent, const std::string& title, engine::Vector2 cell, int columns) {
    ListScreen s;
    s.panel = Stretched(name, parent);
    Dim(name + "BG", s.panel, kPanelColor);
    Label(name + "Title", s.panel, kTop, {-250, -60}, {500, 90}, 52, kGold, engine::TextAnchor::MiddleLeft)->text = title;
    // The close button gets no handler here; it is returned in s.close for the caller to connect.
    s.close = ButtonAt(name + "CloseButton", s.panel, Home("閉じる"), kTop, {400, -60}, {220, 90}, kNoColor, 38);
    const engine::Vector2 size{1040, 1640};
    s.scroll = UiBuilder::CreateScrollView(name + "List", s.panel, size);
    // Centred at -930 with a height of 1640, the list runs from -110 to -1750, just below the
    // title, whose lower edge is at -105.
    Place(s.scroll->gameObject(), kTop, {0, -930}, size);
    GameObject* content = s.scroll->content->gameObject();
    content->SetName(name + "ListContent");
    auto* grid = content->AddComponent<engine::GridLayout>();
    // The width has to hold columns, gaps and side padding: one boss cell of 1000 plus 40 fills
    // the 1040 exactly, and five cells of 180 with four gaps of 14 take 996.
    grid->cellSize = cell;
    grid->spacing = {14, 14};
    grid->padding = {20, 20, 10, 10};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->fitHeight = true;
    return s;
}

GameObject* DetailBox(const std::string& name, GameObject* panel) {
    // The dimming is made before the box so that it lies beneath it.
    Dim(name + "Dim", panel, kDim);
    engine::Image* box = UiBuilder::CreateImage(name + "Box", panel, kAreaColor);
    Place(box->gameObject(), kMid, {0, 0}, {900, 1000});
    return box->gameObject();
}

engine::Button* RowButton(const std::string& name, GameObject* parent, engine::Vector2 size) {
    engine::Button* b = UiBuilder::CreateButton(name, parent, "", kRowColor, 10);
    // The button's own text is removed because rows bring their own picture and labels.
    if (auto* t = b->gameObject()->transform().Find("Text")) GameObject::Destroy(t->gameObject());
    UiBuilder::Rect(b->gameObject())->SetSize(size);
    return b;
}

}  // namespace game::collection
