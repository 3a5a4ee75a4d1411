/*
 * Builds screen widgets on top of UiBuilder and keeps nothing between calls. Labels, buttons,
 * boxes, lists and bars are created first and then go through Place, so they share one way of
 * being positioned. The larger helpers stack on the smaller: BoundLabel adds a slot to a Label,
 * and MenuBarButton works out a position and leaves the rest to ButtonAt. Callers get the new
 * component or object back to fill or wire up.
 */
#include "core/ui/UiParts.h"

#include "core/ui/PuruPuruButtonTween.h"

#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"

namespace game::uiparts {

using engine::GameObject;
using engine::UiBuilder;

std::string Home(const std::string& key) {
    // An empty text counts as a missing one, so a blank entry also shows its key.
    std::string s = LocalizationManager::HomeText(key);
    return s.empty() ? key : s;
}

std::string Caution(const std::string& key) {
    std::string s = LocalizationManager::CautionText(key);
    return s.empty() ? key : s;
}

// The anchor is a single point, so size is the rect's full size and does not follow the parent's.
// Anchor {0.5, 0.5} with pos {0, 0} centres the object in its parent.
engine::RectTransform* Place(GameObject* obj, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
    auto* rt = UiBuilder::Rect(obj);
    rt->SetAnchor(anchor, {0.5f, 0.5f});  // positions are centres
    rt->anchoredPosition = pos;
    rt->SetSize(size);
    return rt;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* g = UiBuilder::CreateRect(name, parent);
    UiBuilder::Rect(g)->Stretch();
    return g;
}

engine::Image* Dim(const std::string& name, GameObject* parent, engine::Color color) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, color);
    UiBuilder::Rect(img->gameObject())->Stretch();
    return img;
}

// The frame is two nested images: the outer one has the edge colour and the full size, the inner
// one covers all but its rim. The outer object is returned, so what a caller adds to it becomes a
// sibling of the face, not its child.
GameObject* Box(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size, engine::Color face) {
    engine::Image* edge = UiBuilder::CreateImage(name, parent, kBoxEdge);
    Place(edge->gameObject(), {0.5f, 0.5f}, pos, size);
    engine::Image* inner = UiBuilder::CreateImage(name + "Face", edge->gameObject(), face);
    auto* rt = UiBuilder::Rect(inner->gameObject());
    rt->Stretch();
    // On a stretched rect sizeDelta is the difference from the parent's size: -16 leaves a rim of
    // 8 on each side, so a 600 x 400 box has a 584 x 384 face.
    rt->sizeDelta = {-16, -16};
    return edge->gameObject();
}

engine::Text* Label(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                    float fontSize, engine::Color color, engine::TextAnchor align) {
    // The text starts empty; the caller or a bound slot supplies it.
    engine::Text* t = UiBuilder::CreateText(name, parent, "", fontSize, color, align);
    Place(t->gameObject(), anchor, pos, size);
    return t;
}

engine::Button* ButtonAt(const std::string& name, GameObject* parent, const std::string& label, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, engine::Color color, float fontSize) {
    engine::Button* b = UiBuilder::CreateButton(name, parent, label, color, fontSize);
    Place(b->gameObject(), anchor, pos, size);
    // The child is found under the name "Text" and then renamed, so later lookups must use the new
    // name. The button's own name in it tells the texts of several buttons apart.
    if (auto* text = b->gameObject()->transform().Find("Text")) {
        text->gameObject()->SetName(name + "Text");
        if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->color = engine::Color::White();
    }
    return b;
}

engine::Text* BoundLabel(TextSlot& slot, const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                         engine::Vector2 size, float fontSize, engine::Color color, engine::TextAnchor align) {
    engine::Text* t = Label(name, parent, anchor, pos, size, fontSize, color, align);
    CommonCanvasBuilder::BindText(slot, t);
    return t;
}

engine::ScrollView* GridList(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                             engine::Vector2 size, const GridSpec& spec) {
    engine::ScrollView* scroll = engine::UiBuilder::CreateScrollView(name, parent, size);
    Place(scroll->gameObject(), anchor, pos, size);
    GameObject* content = scroll->content->gameObject();
    // Named after the list, so that a lookup by name can tell one list's content from another's.
    content->SetName(name + "Content");
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = spec.cell;
    grid->spacing = spec.spacing;
    grid->padding = spec.padding;
    // The column count is fixed and the rows follow from the number of children: ten children in
    // four columns make three rows, the last holding two.
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = spec.columns;
    grid->fitHeight = true;
    return scroll;
}

engine::Slider* Bar(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                    engine::Color fill) {
    engine::Slider* s = UiBuilder::CreateSlider(name, parent, size);
    Place(s->gameObject(), anchor, pos, size);
    // The bar is for display only, so it takes no input and its handle is switched off below.
    s->SetInteractable(false);
    // The fill is reached by its path inside the slider; if either name changes, the lookup fails
    // and the bar keeps its default colour.
    if (auto* f = s->gameObject()->transform().Find("Fill Area/Fill")) {
        if (auto* img = f->gameObject()->GetComponent<engine::Image>()) img->color = fill;
    }
    if (auto* h = s->gameObject()->transform().Find("Handle Slide Area/Handle")) h->gameObject()->SetActive(false);
    return s;
}

// The hub must not be null here, unlike in MenuBarButton.
GameObject* PanelsOf(CommonCanvas* hub) {
    GameObject* panels = hub->parentObject.Get();
    return panels ? panels : hub->gameObject();
}

engine::Button* MenuBarButton(CommonCanvas* hub, const std::string& name, const std::string& label, MenuSlot slot,
                              engine::Color color) {
    if (!hub) return nullptr;
    HeaderPanel* header = hub->headerPanel.Get();
    // The bar is searched for under the header when the hub has one, otherwise under the hub
    // itself, so the bar must exist before any button is added.
    GameObject* under = header ? header->gameObject() : hub->gameObject();
    engine::Transform* bar = under->transform().Find("MenuBar");
    if (!bar) return nullptr;
    constexpr int kPerRow = 4;
    constexpr float kWidth = 250, kHeight = 76, kStep = 264;
    // The order of MenuSlot is the layout: moving an enumerator moves its button.
    const int i = static_cast<int>(slot);
    // Centres the four columns on the bar: i % 4 less 1.5, times 264, gives -396, -132, 132 and
    // 396. Buttons 250 wide leave gaps of 14.
    const float x = (static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.0f) * kStep;
    // Slots 0 to 3 sit at -46 and the later ones at 46, so rows 76 high are 16 apart. Settings,
    // slot 6, lands at (132, 46).
    const float y = i < kPerRow ? -kMenuBarHeight / 4 : kMenuBarHeight / 4;
    engine::Button* b = ButtonAt(name, bar->gameObject(), label, {0.5f, 0.5f}, {x, y}, {kWidth, kHeight}, color, 34);
    // The bar's buttons bounce under the finger.
    b->gameObject()->AddComponent<PuruPuruButtonTween>();
    return b;
}

}  // namespace game::uiparts
