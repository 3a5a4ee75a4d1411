/*
 * Wraps the shared UI parts with the workshop's usual choices: centre anchors, palette colours,
 * and captions and pictures that let taps through. The small helpers create and place one element,
 * and the larger ones combine them with a component such as a long-press button or an enchant row.
 * Helpers find a button's caption again by its object name, the button's name plus "Text", so that
 * naming has to stay in step with the shared parts. The two row builders return their rows hidden,
 * and the code that fills a row has to show it.
 */
#pragma once
// The widgets the workshop's screens are built of (a box on a dimmed background, labels
// bound to text slots, named buttons, bars, pictures, the long-press and multiplier
// buttons), shared by the drill and enchant builders.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextSlot.h"
#include "core/ui/UiParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"

namespace game::workshop::widgets {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

inline std::string Home(const std::string& key) { return workshop::HomeText(key); }

using namespace game::palette;  // the screens' colours

using uiparts::OnClick;
using uiparts::Place;
using uiparts::Stretched;

inline engine::Image* Dim(const std::string& name, GameObject* parent, Color c = kDim) { return uiparts::Dim(name, parent, c); }

inline GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    return uiparts::Box(name, parent, pos, size, kPanelColor);
}

// Labels here take no taps (they lie over the lists and buttons).
inline engine::Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize, Color color,
                           TextAnchor align = TextAnchor::MiddleCenter, Vector2 anchor = {0.5f, 0.5f}) {
    engine::Text* t = uiparts::Label(name, parent, anchor, pos, size, fontSize, color, align);
    // A label that took raycasts would swallow taps meant for the list or button under it.
    t->raycastTarget = false;
    return t;
}

// Ties the new label to the slot, so a component can change its text through the slot without
// holding the widget itself.
inline engine::Text* Bound(TextSlot& slot, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
                           Color color, TextAnchor align = TextAnchor::MiddleCenter, Vector2 anchor = {0.5f, 0.5f}) {
    engine::Text* t = Label(name, parent, pos, size, fontSize, color, align, anchor);
    CommonCanvasBuilder::BindText(slot, t);
    return t;
}

inline engine::Button* ButtonAt(const std::string& name, GameObject* parent, const std::string& label, Vector2 pos, Vector2 size,
                                Color color, float fontSize = 40, Vector2 anchor = {0.5f, 0.5f}) {
    engine::Button* b = uiparts::ButtonAt(name, parent, label, anchor, pos, size, color, fontSize);
    // The caption covers part of its button; with its raycast off, a tap there reaches the button.
    // A button without such a child is returned as it is.
    if (auto* text = b->gameObject()->transform().Find(name + "Text")) {
        if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->raycastTarget = false;
    }
    return b;
}

inline engine::Slider* Bar(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color fill) {
    return uiparts::Bar(name, parent, {0.5f, 0.5f}, pos, size, fill);
}

inline engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, engine::SpritePtr sprite = nullptr,
                              Color color = Color::White()) {
    engine::Image* img = UiBuilder::CreateImage(name, parent, color, std::move(sprite));
    img->raycastTarget = false;
    // Keeps the sprite's proportions when its shape differs from the given size.
    img->preserveAspect = true;
    Place(img->gameObject(), {0.5f, 0.5f}, pos, size);
    return img;
}

// A scrolling list anchored at the top, centred at pos, whose content (named name +
// "Content") lays its rows out in a grid of columns that grows with them.
inline engine::ScrollView* GridList(const std::string& name, GameObject* panel, Vector2 pos, Vector2 size, Vector2 cell,
                                    int columns = 1, Vector2 spacing = {0, 14}, engine::Padding padding = {20, 20, 10, 10}) {
    // The anchor {0.5, 1} is the middle of the panel's top edge, so a list lower down needs a
    // negative pos.y. The other helpers here measure from the centre by default.
    return uiparts::GridList(name, panel, {0.5f, 1}, pos, size, uiparts::GridSpec{cell, spacing, padding, columns});
}

// A long-press confirmation: a button with its hold bar.
inline NagaoshiButton* LongPress(const std::string& name, GameObject* parent, const std::string& label, Vector2 pos, Vector2 size) {
    // This builder sets up the look and the hold bar but attaches no action; the caller does that
    // through the returned component.
    engine::Button* b = ButtonAt(name, parent, label, pos, size, kYesColor, 40);
    auto* n = b->gameObject()->AddComponent<NagaoshiButton>();
    // The bar is a child of the button and lies just inside its lower edge. For a size of {400,
    // 120} it sits at y -50, 370 wide and 12 high, with the edge at -60. The hint goes above the
    // button, at y 84 against a top edge at 60.
    engine::Slider* bar = Bar(name + "Progress", b->gameObject(), {0, -size.y / 2 + 10}, {size.x - 30, 12}, Color::White());
    n->progressBar = bar;
    Label(name + "Hint", b->gameObject(), {0, size.y / 2 + 24}, {size.x + 100, 36}, 24, Color{1, 1, 1, 0.7f})->text =
        Home("長押しで決定");
    return n;
}

// Builds a button that steps through multipliers. Its caption starts empty because the text
// belongs to the component's amountText, bound below. The type and the step list are set here,
// before the button can be pressed.
inline BairituButton* Multiplier(const std::string& name, GameObject* parent, Vector2 pos, BairituButton::BairituType type,
                                 const std::vector<int64_t>& steps) {
    engine::Button* b = ButtonAt(name, parent, "", pos, {200, 80}, kNoColor, 36);
    auto* m = b->gameObject()->AddComponent<BairituButton>();
    m->selectedType = type;
    m->bairituRateList = steps;
    if (auto* t = b->gameObject()->transform().Find(name + "Text")) {
        CommonCanvasBuilder::BindText(m->amountText, t->gameObject()->GetComponent<engine::Text>());
    }
    // The component is handed to OnClick and comes back as the handler's argument, so the lambda
    // captures nothing.
    OnClick(b, m, [](BairituButton& x) {
        workshop::Se(3);
        x.ChangeBairitu();
    });
    return m;
}

// Builds one enchant row: a button, a highlight frame that starts switched off, and a gold caption
// bound to enchantName. The row stays hidden until its user shows it.
inline EnchantListContent* BuildEnchantRow(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float font,
                                           engine::Button** buttonOut) {
    engine::Button* b = ButtonAt(name, parent, "", pos, size, kRowColor, font);
    auto* e = b->gameObject()->AddComponent<EnchantListContent>();
    engine::Image* waku = UiBuilder::CreateImage(name + "Waku", b->gameObject(), Color::FromRGBA32(255, 190, 40, 120));
    // The frame covers the whole button, so it must not take the taps meant for it.
    waku->raycastTarget = false;
    UiBuilder::Rect(waku->gameObject())->Stretch();
    waku->gameObject()->SetActive(false);
    // The frame is created after the caption and would be drawn over it; as the first sibling it
    // lies behind the text.
    waku->gameObject()->transform().SetAsFirstSibling();
    e->waku = waku->gameObject();
    if (auto* t = b->gameObject()->transform().Find(name + "Text")) {
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        text->alignment = TextAnchor::MiddleLeft;
        text->color = kGold;
        // On a caption stretched over its button, a sizeDelta of -20 makes the text area 20 units
        // narrower than the row, which keeps left-aligned text off the edge.
        UiBuilder::Rect(t->gameObject())->sizeDelta = {-20, 0};
        CommonCanvasBuilder::BindText(e->enchantName, text);
    }
    b->gameObject()->SetActive(false);
    // Callers that need no click handler may pass nullptr; the others get the button to attach
    // one.
    if (buttonOut) *buttonOut = b;
    return e;
}

// One material-cost row (hidden until filled): picture, "name x need", and the held
// amount's change. Its objects are named prefix + part + suffix.
inline UseSozaiContent* UseSozaiRow(const std::string& prefix, const std::string& suffix, GameObject* parent, Vector2 pos) {
    engine::Image* row = UiBuilder::CreateImage(prefix + suffix, parent, kAreaColor);
    row->raycastTarget = false;
    Place(row->gameObject(), {0.5f, 0.5f}, pos, {920, 68});
    auto* u = row->gameObject()->AddComponent<UseSozaiContent>();
    // The three parts share a width of 920, which runs from -460 to 460. Measured from their
    // centres, the picture spans -450 to -390, the name -370 to 70 and the amount 120 to 440, so a
    // wider part would run into its neighbour.
    u->sozaiImage = Picture(prefix + "Image" + suffix, row->gameObject(), {-420, 0}, {60, 60});
    Bound(u->sozaiName, prefix + "Name" + suffix, row->gameObject(), {-150, 0}, {440, 60}, 30, Color::White(), TextAnchor::MiddleLeft);
    // Rich text lets the amount carry markup, such as colour tags, within one label.
    Bound(u->calcText, prefix + "Calc" + suffix, row->gameObject(), {280, 0}, {320, 60}, 30, Color::White(), TextAnchor::MiddleRight)
        ->richText = true;
    row->gameObject()->SetActive(false);
    return u;
}

}  // namespace game::workshop::widgets
