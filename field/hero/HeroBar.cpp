/*
 * Builds a small two-layer bar and maps a value to the width of its fill. Create assembles the
 * rectangles and attaches the component, and SetValue drives the fill afterwards.
 */
#include "field/hero/HeroBar.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

void HeroBar::SetValue(float v) {
    // The raw value is kept and just the drawing is clamped: 1.2 shows a full bar while value()
    // returns 1.2.
    value_ = v;
    if (engine::Image* f = fill.Get()) f->fillAmount = std::clamp(v, 0.0f, 1.0f);
}

HeroBar* HeroBar::Create(const char* name, engine::GameObject* parent, float width, float height, uint32_t fillRgba) {
    engine::GameObject* g = engine::UiBuilder::CreateRect(name, parent, {width, height});
    engine::Image* bg = engine::UiBuilder::CreateImage("Background", g, engine::Color::FromRGBA32(20, 20, 24, 200));
    engine::UiBuilder::Rect(bg->gameObject())->Stretch();
    bg->raycastTarget = false;
    // The colour is packed as red, green, blue, alpha from the top byte down: 0x5AC86EFF gives 90,
    // 200, 110, 255.
    engine::Image* f = engine::UiBuilder::CreateImage(
        "Fill", g,
        engine::Color::FromRGBA32(static_cast<uint8_t>(fillRgba >> 24), static_cast<uint8_t>(fillRgba >> 16),
                                  static_cast<uint8_t>(fillRgba >> 8), static_cast<uint8_t>(fillRgba)));
    auto* frt = engine::UiBuilder::Rect(f->gameObject());
    frt->Stretch();
    // Relative to the stretched size, so the fill is two units smaller each way and leaves a rim
    // of background.
    frt->sizeDelta = {-2.0f, -2.0f};
    f->type = engine::Image::Type::Filled;
    f->raycastTarget = false;
    auto* bar = g->AddComponent<HeroBar>();
    bar->fill = f;
    return bar;
}

}  // namespace game
