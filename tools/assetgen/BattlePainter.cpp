/*
 * Builds small pictures by stacking filled shapes, where a later shape replaces the pixels below
 * it because Image::Set does not blend. Orb makes the body of four of them, and the rest come from
 * rectangles, triangles and an ellipse. All pairs each picture with the name that AssetGenerator
 * uses for its file, so changing a name there changes the file.
 */
#include "tools/assetgen/BattlePainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A round blob: a bright core fading to the rim colour, alpha falling off at the edge.
Image Orb(int size, Rgba core, Rgba rim, float glow) {
    Image img(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measuring from pixel centres keeps an even-sized orb symmetric: at size 32 the
            // middle pixels lie at -0.5 and 0.5.
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy) / c;
            if (r > 1.0f) continue;
            Rgba p = Mix(core, rim, std::min(1.0f, r / 0.8f));
            // Full alpha inside glow, then a straight fall to 0 at the rim: with glow 0.6, r = 0.8
            // gives 0.2 / 0.4 = 0.5. glow must stay below 1 to keep the divisor above zero.
            const float a = r < glow ? 1.0f : std::max(0.0f, (1.0f - r) / (1.0f - glow));
            // Scaling the mixed alpha, not replacing it, keeps a translucent rim colour
            // translucent.
            p.a = static_cast<uint8_t>(static_cast<float>(p.a) * a);
            img.Set(x, y, p);
        }
    return img;
}

}  // namespace

Image BattlePainter::Seire() {
    Image img = Orb(32, {235, 255, 255, 255}, {80, 200, 255, 255}, 0.55f);
    // Two small eyes.
    img.FillRect(12, 13, 13, 15, {20, 60, 110, 255});
    img.FillRect(18, 13, 19, 15, {20, 60, 110, 255});
    return img;
}

Image BattlePainter::Syuriken() {
    Image img(32, 32);
    const Rgba steel{200, 205, 215, 255};
    // Four blades around the hub.
    img.FillTriangle(16, 1, 12, 16, 20, 16, steel);
    img.FillTriangle(16, 31, 12, 16, 20, 16, steel);
    img.FillTriangle(1, 16, 16, 12, 16, 20, steel);
    img.FillTriangle(31, 16, 16, 12, 16, 20, steel);
    img.FillEllipse(16, 16, 3, 3, {90, 95, 110, 255});
    // The outline comes last because it follows the shapes already drawn.
    img.Outline({40, 40, 50, 255});
    return img;
}

Image BattlePainter::RedBullet() { return Orb(16, {255, 230, 200, 255}, {230, 30, 30, 255}, 0.6f); }

Image BattlePainter::BrewBullet() { return Orb(32, {240, 200, 255, 255}, {140, 40, 200, 200}, 0.4f); }

Image BattlePainter::Bullet10() {
    Image img = Orb(32, {255, 255, 200, 255}, {255, 140, 0, 255}, 0.5f);
    // A tail to the left: the picture faces right, mirrored while it flies left.
    img.FillTriangle(2, 16, 10, 11, 10, 21, {255, 170, 40, 200});
    return img;
}

Image BattlePainter::Hanmer() {
    Image img(32, 32);
    img.FillRect(14, 10, 17, 30, {140, 90, 50, 255});  // handle
    img.FillRect(5, 3, 26, 11, {150, 155, 165, 255});  // head
    // Corners are inclusive, so this lights the top two rows of the head and must follow it.
    img.FillRect(5, 3, 26, 4, {210, 215, 225, 255});
    img.Outline({40, 35, 35, 255});
    return img;
}

Image BattlePainter::BarBack() {
    Image img(32, 32);
    img.FillRect(0, 0, 31, 31, {20, 20, 20, 210});
    return img;
}

Image BattlePainter::BarFill() {
    Image img(32, 32);
    img.FillRect(0, 0, 31, 31, {255, 255, 255, 255});
    return img;
}

std::vector<BattlePainter::Picture> BattlePainter::All() {
    return {{"seire", Seire()}, {"syuriken", Syuriken()}, {"red_bullet", RedBullet()}, {"brew_bullet", BrewBullet()}, {"bullet10", Bullet10()}, {"hanmer", Hanmer()}, {"hp_bar_back", BarBack()}, {"hp_bar_fill", BarFill()}};
}

}  // namespace assetgen
