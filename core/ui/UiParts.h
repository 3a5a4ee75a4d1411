#pragma once
// Small helpers of the screen builders: a rect placed by its centre, a label, a button
// with a white caption named after it, a picture, and a click bound to a component
// through a weak handle.
#include <string>
#include <utility>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game::uiparts {

inline engine::RectTransform* Place(engine::GameObject* obj, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
    auto* rt = engine::UiBuilder::Rect(obj);
    rt->SetAnchor(anchor, {0.5f, 0.5f});
    rt->anchoredPosition = pos;
    rt->SetSize(size);
    return rt;
}

inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                           float fontSize, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                           engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::Text* t = engine::UiBuilder::CreateText(name, parent, "", fontSize, color, align);
    t->raycastTarget = false;
    Place(t->gameObject(), anchor, pos, size);
    return t;
}

inline engine::Button* ButtonAt(const std::string& name, engine::GameObject* parent, const std::string& label, engine::Vector2 pos,
                                engine::Vector2 size, engine::Color color, float fontSize = 40,
                                engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::Button* b = engine::UiBuilder::CreateButton(name, parent, label, color, fontSize);
    Place(b->gameObject(), anchor, pos, size);
    if (auto* text = b->gameObject()->transform().Find("Text")) {
        text->gameObject()->SetName(name + "Text");
        if (auto* t = text->gameObject()->GetComponent<engine::Text>()) {
            t->color = engine::Color::White();
            t->raycastTarget = false;
        }
    }
    return b;
}

inline engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                              engine::SpritePtr sprite = nullptr, engine::Color color = engine::Color::White()) {
    engine::Image* img = engine::UiBuilder::CreateImage(name, parent, color, std::move(sprite));
    img->raycastTarget = false;
    img->preserveAspect = true;
    Place(img->gameObject(), {0.5f, 0.5f}, pos, size);
    return img;
}

template <class T, class F>
void OnClick(engine::Button* b, T* target, F f) {
    engine::Ref<T> ref(target);
    b->onClick.AddListener([ref, f] {
        if (T* t = ref.Get()) f(*t);
    });
}

}  // namespace game::uiparts
