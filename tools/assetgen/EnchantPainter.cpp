/*
 * Paints the enchant pictures on 64 by 64 images and returns them in EffectPainter's pairs of name
 * and image. Most are layered from large shapes to small ones, so the order of the fills decides
 * what stays visible; the rainbow is computed for each pixel.
 */
#include "tools/assetgen/EnchantPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr int kSize = 64;
constexpr Rgba kClear{0, 0, 0, 0};
}  // namespace

std::vector<EffectPainter::Picture> EnchantPainter::All() {
    return {{"box", Box()}, {"shadow", Shadow()}, {"rainbow_bg", RainbowBG()}, {"fire", Fire()}, {"enchant_bg", EnchantBG()}};
}

Image EnchantPainter::Box() {
    // A velvet cushion the box stands on: a dark red ellipse with a lighter top.
    Image img(kSize, kSize);
    // The three ellipses move up as they shrink and brighten, leaving a dark front edge below the
    // lighter top.
    img.FillEllipse(32, 44, 28, 14, Hsv(0.98f, 0.7f, 0.45f));
    img.FillEllipse(32, 41, 26, 11, Hsv(0.98f, 0.65f, 0.7f));
    img.FillEllipse(26, 38, 10, 4, Hsv(0.98f, 0.4f, 0.9f));
    return img;
}

Image EnchantPainter::Shadow() {
    // A soft black ellipse, darker in the middle.
    Image img(kSize, kSize);
    for (int k = 0; k < 4; ++k) {
        // The largest, faintest ellipse comes first and the smaller ones land on it: f runs from
        // 1.0 to 0.4 while alpha rises from 50 to 170.
        const float f = 1.0f - 0.2f * static_cast<float>(k);
        img.FillEllipse(32, 52, 28 * f, 8 * f, Rgba{0, 0, 0, static_cast<uint8_t>(50 + 40 * k)});
    }
    return img;
}

Image EnchantPainter::RainbowBG() {
    // Rays of every hue turning around the centre.
    Image img(kSize, kSize);
    const float cx = 31.5f, cy = 31.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 31.0f) continue;
            // Maps the angle to 0 to 1, so the hue makes one full turn around the circle.
            float a = std::atan2(dy, dx) / 6.2831855f + 0.5f;
            // Splits the turn into twelve wedges, each half vivid and half pale: a = 0.3 gives
            // 0.6, which is pale.
            const float ray = std::fmod(a * 12.0f, 1.0f);
            // At the cut-off radius of 31 alpha is still 100; the lower bound of 60 would matter
            // only beyond radius 39.
            const uint8_t alpha = static_cast<uint8_t>(std::clamp(255.0f - r * 5.0f, 60.0f, 255.0f));
            img.Set(x, y, Hsv(a, ray < 0.5f ? 0.8f : 0.5f, 1.0f, alpha));
        }
    }
    return img;
}

Image EnchantPainter::Fire() {
    // Three tongues of flame, red outside, yellow inside.
    Image img(kSize, kSize);
    const float xs[3] = {20, 32, 44};
    const float hs[3] = {34, 48, 34};
    for (int k = 0; k < 3; ++k) {
        img.FillTriangle(xs[k] - 10, 60, xs[k] + 10, 60, xs[k], 60 - hs[k], Hsv(0.02f, 0.9f, 1.0f));
        img.FillTriangle(xs[k] - 6, 60, xs[k] + 6, 60, xs[k], 60 - hs[k] * 0.65f, Hsv(0.1f, 0.9f, 1.0f));
        img.FillTriangle(xs[k] - 3, 60, xs[k] + 3, 60, xs[k], 60 - hs[k] * 0.35f, Hsv(0.15f, 0.4f, 1.0f));
    }
    // The bed of embers goes on last to hide the flat bases of the flames at row 60.
    img.FillEllipse(32, 60, 24, 4, Hsv(0.05f, 0.9f, 1.0f));
    return img;
}

Image EnchantPainter::EnchantBG() {
    // A parchment card with a gold rim.
    Image img(kSize, kSize);
    img.FillRect(4, 4, 59, 59, Hsv(0.12f, 0.8f, 0.85f));
    img.FillRect(7, 7, 56, 56, Rgba{248, 238, 212, 255});
    img.FillRect(10, 10, 53, 11, Hsv(0.12f, 0.5f, 0.95f));
    img.FillRect(10, 52, 53, 53, Hsv(0.12f, 0.5f, 0.95f));
    // Clearing the corner pixels after the fills rounds the card. This relies on Set storing the
    // colour outright, as blending a transparent one would change nothing.
    img.Set(4, 4, kClear);
    img.Set(59, 4, kClear);
    img.Set(4, 59, kClear);
    img.Set(59, 59, kClear);
    return img;
}

}  // namespace assetgen
