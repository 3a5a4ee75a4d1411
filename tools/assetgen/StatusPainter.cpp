/*
 * Paints small menu pictures in code, each on a fresh Image built up from flat rectangles,
 * ellipses, triangles and lines. Later shapes go over earlier ones, so every painter works from
 * back to front. All() runs the painters and pairs each result with a name; they share only
 * constant colours, so each can also be called alone and in any order.
 */
#include "tools/assetgen/StatusPainter.h"

namespace assetgen {

namespace {
constexpr Rgba kInk{24, 20, 28, 255};
}  // namespace

Image StatusPainter::BoxFrame() {
    // A bronze rim around a dark inset.
    Image img(32, 32);
    img.FillRect(0, 0, 31, 31, Rgba{150, 108, 60, 255});
    img.FillRect(2, 2, 29, 29, Rgba{214, 170, 96, 255});
    img.FillRect(4, 4, 27, 27, Rgba{44, 48, 64, 255});
    img.FillRect(5, 5, 26, 6, Rgba{60, 66, 86, 255});
    return img;
}

Image StatusPainter::UnlockButton() {
    // Dark glass with a gold padlock in the middle.
    Image img(32, 32);
    img.FillRect(0, 0, 31, 31, Rgba{16, 18, 26, 220});
    img.FillEllipse(16, 11, 6, 6, Rgba{190, 196, 206, 255});
    // The smaller ellipse in the glass colour turns the grey disc into a ring; the gold body then
    // covers its lower half, which leaves a shackle.
    img.FillEllipse(16, 11, 3.5f, 3.5f, Rgba{16, 18, 26, 220});
    img.FillRect(9, 12, 23, 23, Rgba{236, 188, 60, 255});
    img.FillRect(15, 15, 16, 20, kInk);
    return img;
}

Image StatusPainter::ArtifactCover() {
    // Worn stone with a carved seal, wide like an artifact row.
    Image img(128, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 128; ++x) {
            // n stays within 0 to 8, so red runs from 52 to 76. At x 10, y 6 the sum is 70 + 78 +
            // 2 * 2 = 152, and 152 % 9 = 8 gives the lightest grey.
            const int n = (x * 7 + y * 13 + (x / 5) * (y / 3)) % 9;
            img.Set(x, y, Rgba{static_cast<uint8_t>(52 + n * 3), static_cast<uint8_t>(50 + n * 3), static_cast<uint8_t>(62 + n * 3), 255});
        }
    }
    img.FillRect(0, 0, 127, 0, Rgba{110, 100, 130, 255});
    img.FillRect(0, 19, 127, 19, Rgba{20, 18, 26, 255});
    img.FillEllipse(10, 10, 6, 6, Rgba{150, 120, 190, 255});
    img.FillEllipse(10, 10, 3, 3, Rgba{60, 50, 80, 255});
    return img;
}

Image StatusPainter::AttentionEffect() {
    // A soft golden glow, brightest in the middle.
    Image img(64, 32);
    // Largest ellipse first, or the wide faint ones would be drawn over the bright core. Alpha
    // climbs from 90 at r 15 to 244 at r 1.
    for (int r = 15; r >= 1; --r) {
        const uint8_t a = static_cast<uint8_t>(255 - r * 11);
        img.FillEllipse(32, 16, static_cast<float>(r) * 2.0f, static_cast<float>(r), Rgba{255, 214, 90, a});
    }
    return img;
}

Image StatusPainter::BuffMarker(int item) {
    // A round badge in the boost's colour with its sign: a pick, a bag, a wing, a star.
    static const Rgba kColors[4] = {{220, 120, 50, 255}, {70, 170, 90, 255}, {70, 150, 230, 255}, {200, 90, 200, 255}};
    // Item 12 becomes index 2; an item outside 10 to 13 falls back to 0, which keeps the kColors
    // lookup in range.
    const int k = item >= 10 && item <= 13 ? item - 10 : 0;
    Image img(32, 32);
    img.FillEllipse(16, 16, 14, 14, kColors[k]);
    const Rgba w{250, 250, 240, 255};
    switch (k) {
        case 0:
            img.Line(9, 23, 22, 10, w);
            img.FillTriangle(16, 6, 27, 10, 22, 13, w);
            break;
        case 1:
            img.FillEllipse(16, 19, 7, 6, w);
            img.FillRect(13, 9, 19, 12, w);
            break;
        case 2:
            img.FillTriangle(7, 20, 25, 9, 19, 22, w);
            break;
        default:
            img.FillTriangle(16, 6, 10, 24, 25, 13, w);
            img.FillTriangle(7, 13, 22, 24, 16, 6, w);
            break;
    }
    img.Outline(kInk);
    return img;
}

std::vector<StatusPainter::Picture> StatusPainter::All() {
    std::vector<Picture> out;
    out.push_back({"box_frame", BoxFrame()});
    out.push_back({"unlock_button", UnlockButton()});
    out.push_back({"artifact_cover", ArtifactCover()});
    out.push_back({"attention_effect", AttentionEffect()});
    for (int k = 10; k <= 13; ++k) out.push_back({"buff_" + std::to_string(k), BuffMarker(k)});
    return out;
}

}  // namespace assetgen
