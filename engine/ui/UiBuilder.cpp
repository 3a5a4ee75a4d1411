/*
 * Assembles UI objects from small steps: Rect finds or adds the RectTransform, CreateRect makes
 * the object, CreateImage and CreateText put a graphic on it, and the control builders combine
 * these with a control component wired to its parts. Raycast flags matter throughout, because an
 * event starts at the graphic that was hit and climbs to the nearest handler; parts that should
 * not take the pointer have theirs switched off.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

RectTransform* UiBuilder::Rect(GameObject* obj) {
    // Null in, null out. Repeated calls on one object return the same component, so the builders
    // call this freely instead of keeping the pointer.
    if (!obj) return nullptr;
    auto* rt = obj->GetComponent<RectTransform>();
    return rt ? rt : obj->AddComponent<RectTransform>();
}

GameObject* UiBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name);
    Rect(g)->Stretch();
    g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return g;
}

GameObject* UiBuilder::CreateRect(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    Rect(g)->sizeDelta = size;
    return g;
}

Image* UiBuilder::CreateImage(const std::string& name, GameObject* parent, Color color, SpritePtr sprite) {
    GameObject* g = CreateRect(name, parent);
    auto* img = g->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Text* UiBuilder::CreateText(const std::string& name, GameObject* parent, const std::string& text, float fontSize,
                            Color color, TextAnchor alignment) {
    // The box height follows the font: size 40 gives 64 units, room for one line with some space
    // around it.
    GameObject* g = CreateRect(name, parent, {600, fontSize * 1.6f});
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    // Text lets the pointer through, so a tap on a label hits the background behind it.
    t->raycastTarget = false;
    return t;
}

Button* UiBuilder::CreateButton(const std::string& name, GameObject* parent, const std::string& label, Color background,
                                float fontSize) {
    Image* bg = CreateImage(name, parent, background);
    Rect(bg->gameObject())->sizeDelta = {400, 120};
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    Text* t = CreateText("Text", bg->gameObject(), label, fontSize);
    // The label follows the button when a caller resizes it later.
    Rect(t->gameObject())->Stretch();
    return b;
}

Slider* UiBuilder::CreateSlider(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* g = CreateRect(name, parent, size);
    // This stays a raycast target: a press on the bare track hits it and climbs to the Slider on
    // the parent.
    auto* bg = CreateImage("Background", g, Color::FromRGBA32(60, 64, 80));
    Rect(bg->gameObject())->Stretch();
    GameObject* area = CreateRect("Fill Area", g);
    Rect(area)->Stretch();
    auto* fill = CreateImage("Fill", area, Color::FromRGBA32(90, 190, 120));
    fill->raycastTarget = false;
    GameObject* handleArea = CreateRect("Handle Slide Area", g);
    Rect(handleArea)->Stretch();
    auto* handle = CreateImage("Handle", handleArea, Color::White());
    // Both sides derive from the slider's height: 40 gives a size delta of 48 by 24.
    Rect(handle->gameObject())->sizeDelta = {size.y * 1.2f, size.y * 0.6f};
    auto* s = g->AddComponent<Slider>();
    s->fillRect = Rect(fill->gameObject());
    s->handleRect = Rect(handle->gameObject());
    s->targetGraphic = handle;
    s->SetValueWithoutNotify(0.0f);
    return s;
}

Toggle* UiBuilder::CreateToggle(const std::string& name, GameObject* parent, const std::string& label, Vector2 size) {
    // A clear image over the whole row, so that tapping the label toggles too.
    GameObject* g = CreateImage(name, parent, Color::Clear())->gameObject();
    Rect(g)->sizeDelta = size;
    auto* box = CreateImage("Background", g, Color::White());
    auto* boxRt = Rect(box->gameObject());
    // Anchor and pivot at the middle of the left edge keep the square box at the start of the row,
    // whatever its width.
    boxRt->SetAnchor({0, 0.5f});
    boxRt->sizeDelta = {size.y, size.y};
    auto* check = CreateImage("Checkmark", box->gameObject(), Color::FromRGBA32(40, 150, 90));
    auto* checkRt = Rect(check->gameObject());
    checkRt->Stretch();
    // With stretched anchors sizeDelta is added to the parent's size, so a negative value is an
    // inset: in an 80 unit box the mark is 80 - 24 = 56, with 12 left on each side.
    checkRt->sizeDelta = {-size.y * 0.3f, -size.y * 0.3f};
    check->raycastTarget = false;
    Text* t = CreateText("Label", g, label, size.y * 0.5f, Color::White(), TextAnchor::MiddleLeft);
    auto* trt = Rect(t->gameObject());
    trt->Stretch();
    trt->anchorMin = {0, 0};
    // The label loses 1.3 row heights of width and moves right by half of that, so only its left
    // edge shifts. A 400 by 80 row gives a label from 104 to 400, which leaves 24 units after the
    // box.
    trt->sizeDelta = {-size.y * 1.3f, 0};
    trt->anchoredPosition = {size.y * 0.65f, 0};
    auto* tg = g->AddComponent<Toggle>();
    tg->targetGraphic = box;
    tg->graphic = check;
    // Must come after graphic is set: it disables the check mark to match the off state, and would
    // have nothing to disable before.
    tg->SetIsOnWithoutNotify(false);
    return tg;
}

InputField* UiBuilder::CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder,
                                        Vector2 size) {
    Image* bg = CreateImage(name, parent, Color::White());
    Rect(bg->gameObject())->sizeDelta = size;
    float fs = size.y * 0.45f;
    Text* ph = CreateText("Placeholder", bg->gameObject(), placeholder, fs, Color{0.5f, 0.5f, 0.5f, 0.8f},
                          TextAnchor::MiddleLeft);
    auto* phRt = Rect(ph->gameObject());
    phRt->Stretch();
    // Leaves 20 units free at each side. The typed text below uses the same inset and font size,
    // so it starts where the placeholder does.
    phRt->sizeDelta = {-40, 0};
    Text* tx = CreateText("Text", bg->gameObject(), "", fs, Color::Black(), TextAnchor::MiddleLeft);
    tx->wrap = false;
    auto* txRt = Rect(tx->gameObject());
    txRt->Stretch();
    txRt->sizeDelta = {-40, 0};
    auto* f = bg->gameObject()->AddComponent<InputField>();
    f->targetGraphic = bg;
    f->textComponent = tx;
    f->placeholder = ph;
    f->SetTextWithoutNotify("");
    return f;
}

ScrollView* UiBuilder::CreateScrollView(const std::string& name, GameObject* parent, Vector2 size) {
    // The background takes the pointer, so a drag that starts between the content's items still
    // reaches the ScrollView on this same object.
    Image* bg = CreateImage(name, parent, Color{0, 0, 0, 0.25f});
    Rect(bg->gameObject())->sizeDelta = size;
    GameObject* vp = CreateRect("Viewport", bg->gameObject());
    Rect(vp)->Stretch();
    vp->AddComponent<RectMask>();
    GameObject* content = CreateRect("Content", vp);
    auto* crt = Rect(content);
    // Anchored along the whole top edge with the pivot at the top: the width follows the viewport,
    // and a larger sizeDelta.y grows the content downwards while its top stays in place.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, size.y};
    auto* sv = bg->gameObject()->AddComponent<ScrollView>();
    sv->viewport = Rect(vp);
    sv->content = crt;
    return sv;
}

}  // namespace engine
