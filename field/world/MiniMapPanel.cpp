/*
 * Builds a picture of the cells around the hero each time the panel opens, then hands it to the
 * raw image and scales it by the slider. Drawing writes straight into the image's bytes, with
 * out-of-grid cells and unknown colours falling back to black. Closing undoes what opening set up
 * and puts the dragged picture back.
 */
#include "field/world/MiniMapPanel.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SoundManager.h"
#include "engine/render/PixelImage.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneField.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "field/world/DragRawImage.h"

namespace game {

// Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
engine::Vector2Int MiniMapPanel::CentreCell(engine::Vector3 heroPosition) {
    return {engine::math::RoundHalfEven(heroPosition.x), engine::math::RoundHalfEven(heroPosition.y)};
}

void MiniMapPanel::Draw(StoneField& field, engine::Vector2Int centre, const std::vector<Rgba8>& colors,
                        engine::PixelImage& img) {
    const int W = field.width();
    const int rows = field.height();
    std::vector<uint8_t>& bytes = img.bytes();
    const Rgba8 black{0, 0, 0, 255};
    auto colorOf = [&](int index) -> const Rgba8& {
        return index >= 0 && index < static_cast<int>(colors.size()) ? colors[static_cast<size_t>(index)] : black;
    };
    auto put = [&bytes](int px, int py, const Rgba8& c) {
        // Rows are stored top down while py counts upward, so py = 0 lands in row 499, from byte
        // 499 * 500 * 4 = 998000. The image must therefore be SIZE x SIZE with four bytes a pixel.
        uint8_t* out = bytes.data() + (static_cast<size_t>(SIZE - 1 - py) * SIZE + static_cast<size_t>(px)) * 4;
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    };
    // Column by column: the field keeps each column's cells together.
    for (int px = 0; px < SIZE; ++px) {
        // Widened before the subtraction, so a centre near the int limits cannot overflow. With
        // centre.x = 100, px = 0 means cell -150 and px = 150 is the first on the grid.
        const int64_t cx = static_cast<int64_t>(centre.x) - HALF + px;
        const bool column = cx >= 0 && cx < W;
        for (int py = 0; py < SIZE; ++py) {
            const int64_t cy = static_cast<int64_t>(centre.y) - HALF + py;
            if (column && cy >= 0 && cy < rows) {
                put(px, py, colorOf(field.At(static_cast<int>(cx), static_cast<int>(cy)).GetMiniMapColorNumber()));
            } else {
                put(px, py, black);
            }
        }
    }
    // Drawn last so that the cell under the hero does not cover it; HALF from the bottom is stored
    // row 249.
    const Rgba8& hero = colorOf(HERO_COLOR);
    img.SetPixel(HALF, SIZE - 1 - HALF, engine::Color::FromRGBA32(hero.r, hero.g, hero.b, hero.a));
    img.MarkChanged();
}

bool MiniMapPanel::isOpen() const { return gameObject()->activeSelf(); }

// Opens over the field or over another panel (the header's button stays on screen): the
// pause it found is the pause it leaves.
void MiniMapPanel::PanelInit() {
    HoldPause();
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    MakeMiniMap();
    Show();
}

void MiniMapPanel::MakeMiniMap() {
    StoneManager* sm = StoneManager::Instance();
    FieldHooks& h = FieldHooks::Get();
    // The hook may be unset or return nothing; the picture is then centred on a default position's
    // cell.
    std::optional<engine::Vector3> hero = h.heroPosition ? h.heroPosition() : std::nullopt;
    auto img = std::make_shared<engine::PixelImage>(SIZE, SIZE);
    img->nearestFilter = true;
    if (sm) {
        Draw(sm->stoneParents, CentreCell(hero.value_or(engine::Vector3{})), miniMapColorList, *img);
    } else {
        img->Fill(engine::Color::Black());
    }
    picture_ = img;
    if (engine::RawImage* r = rawImage.Get()) r->SetTexture(img);
    // Applies the slider's present value at once, since opening the panel does not itself move the
    // slider.
    OnSliderValueChanged();
}

void MiniMapPanel::OnSliderValueChanged() {
    engine::Slider* s = sizeSlider.Get();
    engine::RawImage* r = rawImage.Get();
    if (!s || !r) return;
    const float v = s->value();
    r->transform().SetLocalScale({v, v, 0.0f});
}

// Removes the close action and the pause that PanelInit added; keep the two in step.
void MiniMapPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    ReleasePause();
    if (DragRawImage* d = dragImage.Get()) d->ResetPosition();
    Hide();
}

}  // namespace game
