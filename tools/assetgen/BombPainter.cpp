/*
 * Draws two pictures, one from stacked shapes and one computed pixel by pixel in polar form. They
 * reuse BattlePainter::Picture, so AssetGenerator saves them the same way.
 */
#include "tools/assetgen/BombPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Image BombPainter::Bomb() {
    Image img(32, 32);
    // A round iron body, a cap, a short fuse and its spark.
    img.FillEllipse(15, 18, 11, 11, {45, 45, 55, 255});
    img.FillEllipse(11, 14, 3.5f, 3, {120, 120, 140, 255});
    img.FillRect(13, 5, 18, 8, {90, 90, 100, 255});
    // Line is one pixel wide, so a second line shifted by one pixel thickens the fuse.
    img.Line(16, 5, 20, 2, {190, 150, 90, 255});
    img.Line(17, 5, 21, 2, {190, 150, 90, 255});
    img.FillEllipse(22, 2, 2, 2, {255, 210, 60, 255});
    img.Set(22, 2, {255, 255, 220, 255});
    img.Outline({20, 20, 25, 255});
    return img;
}

Image BombPainter::Blast() {
    const int size = 64;
    Image img(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    // A fire ball: white core, yellow and orange rings, a ragged red rim of eight flames.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float angle = std::atan2(dy, dx);
            // The cosine peaks eight times per turn, moving the edge between 0.64 and 1.0 of the
            // half-width.
            const float rim = 0.82f + 0.18f * std::cos(8.0f * angle);
            // Dividing by rim makes r reach 1 at the flame's own edge. Halfway out, r is 0.5 along
            // a flame but 0.5 / 0.64 = 0.78 between two.
            const float r = std::sqrt(dx * dx + dy * dy) / c / rim;
            if (r > 1.0f) continue;
            // Neighbouring bands share their end colour, so no step shows at 0.35 or 0.7.
            Rgba p = r < 0.35f  ? Mix({255, 255, 235, 255}, {255, 230, 90, 255}, r / 0.35f)
                     : r < 0.7f ? Mix({255, 230, 90, 255}, {255, 130, 30, 255}, (r - 0.35f) / 0.35f)
                                : Mix({255, 130, 30, 255}, {200, 40, 20, 255}, (r - 0.7f) / 0.3f);
            // Opaque up to r = 0.8, then fading: r = 0.9 gives about half alpha.
            p.a = static_cast<uint8_t>(255.0f * std::min(1.0f, (1.0f - r) / 0.2f));
            img.Set(x, y, p);
        }
    return img;
}

std::vector<BattlePainter::Picture> BombPainter::All() { return {{"bomb", Bomb()}, {"blast", Blast()}}; }

}  // namespace assetgen
