#include "core/ui/UiParts.h"

#include "core/ui/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

std::string UiParts::Home(const std::string& key) {
    std::string s = LocalizationManager::HomeText(key);
    return s.empty() ? key : s;
}

engine::RectTransform* UiParts::Place(GameObject* obj, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* rt = UiBuilder::Rect(obj);
    rt->SetAnchor(anchor, {0.5f, 0.5f});  // positions are centres
    rt->anchoredPosition = pos;
    rt->SetSize(size);
    return rt;
}

GameObject* UiParts::Stretched(const std::string& name, GameObject* parent) {
    GameObject* g = UiBuilder::CreateRect(name, parent);
    UiBuilder::Rect(g)->Stretch();
    return g;
}

engine::Image* UiParts::Dim(const std::string& name, GameObject* parent) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, kDim);
    UiBuilder::Rect(img->gameObject())->Stretch();
    return img;
}

GameObject* UiParts::Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    engine::Image* edge = UiBuilder::CreateImage(name, parent, kBoxEdge);
    Place(edge->gameObject(), {0.5f, 0.5f}, pos, size);
    engine::Image* face = UiBuilder::CreateImage(name + "Face", edge->gameObject(), kBoxColor);
    auto* rt = UiBuilder::Rect(face->gameObject());
    rt->Stretch();
    rt->sizeDelta = {-16, -16};
    return edge->gameObject();
}

engine::Text* UiParts::Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, float fontSize,
                             engine::Color color, engine::TextAnchor align) {
    engine::Text* t = UiBuilder::CreateText(name, parent, "", fontSize, color, align);
    Place(t->gameObject(), anchor, pos, size);
    return t;
}

engine::Button* UiParts::ButtonAt(const std::string& name, GameObject* parent, const std::string& label, Vector2 anchor, Vector2 pos,
                                  Vector2 size, engine::Color color, float fontSize) {
    engine::Button* b = UiBuilder::CreateButton(name, parent, label, color, fontSize);
    Place(b->gameObject(), anchor, pos, size);
    if (auto* text = b->gameObject()->transform().Find("Text")) {
        text->gameObject()->SetName(name + "Text");
        if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->color = engine::Color::White();
    }
    return b;
}

}  // namespace game
