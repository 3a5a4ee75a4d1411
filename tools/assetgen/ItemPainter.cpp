/*
 * Paints one 96-pixel burst of rays with a glowing core and hands it out by name through All. The
 * core is painted after the rays and replaces them, so they show only beyond radius 22.
 */
#include "tools/assetgen/ItemPainter.h"

#include <cmath>
#include <cstdint>

namespace assetgen {

Image ItemPainter::RevealHighlight() {
    // Twelve golden rays around a soft white-gold core, fading outwards.
    constexpr int kSize = 96;
    constexpr float c = kSize / 2.0f;
    Image img(kSize, kSize);
    const float pi = 3.14159265f;
    for (int k = 0; k < 12; ++k) {
        const float a0 = static_cast<float>(k) * pi / 6.0f;
        const float a1 = a0 + 0.12f;
        const float a2 = a0 - 0.12f;
        // Even rays reach 46 of the 48 pixels to the border; odd ones are shorter.
        const float r = k % 2 == 0 ? 46.0f : 34.0f;
        img.FillTriangle(c, c, c + r * std::cos(a1), c + r * std::sin(a1), c + r * std::cos(a2), c + r * std::sin(a2),
                         Rgba{255, 200, 70, 150});
    }
    // Runs from large to small because each disc overwrites the last. Alpha climbs from 74 at
    // radius 22 to 234 at radius 2.
    for (int r = 22; r >= 2; r -= 2) {
        const uint8_t a = static_cast<uint8_t>(250 - r * 8);
        const uint8_t g = static_cast<uint8_t>(255 - r * 2);
        img.FillEllipse(c, c, static_cast<float>(r), static_cast<float>(r), Rgba{255, g, 150, a});
    }
    return img;
}

std::vector<ItemPainter::Picture> ItemPainter::All() { return {{"reveal_highlight", RevealHighlight()}}; }

}  // namespace assetgen
