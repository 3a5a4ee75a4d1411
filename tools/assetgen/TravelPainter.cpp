/*
 * Paints small pictures from fixed numbers and pairs each with its name in All. Veil computes its
 * colours pixel by pixel, WarpMarker and PresentHighlight hand a formula to Polar, and the rest
 * stack shapes, where a later call covers an earlier one. The painters share no state, so their
 * order is free.
 */
#include "tools/assetgen/TravelPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Clamps before the cast, since converting an out-of-range float is undefined; adding 0.5 rounds
// to nearest, so 0.5 gives 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A small fixed hash of a pixel, 0 to 1, for scattered stars.
float Hash(int x, int y) {
    // Casting first makes the products wrap as unsigned instead of overflowing a signed int.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

}  // namespace

Image TravelPainter::Veil() {
    // Portrait: deep violet at the edges, a pale swirl in the middle, a few stars.
    const int w = 72, h = 128;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - w / 2.0f) / (w / 2.0f);
            // Divided by half the width, not the height, so that the swirl stays round; r reaches
            // about 1.76 at the top middle.
            const float dy = (static_cast<float>(y) + 0.5f - h / 2.0f) / (w / 2.0f);
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The absolute cosine peaks four times per turn, r * 4 bends these arms into a spiral,
            // and the last factor ends them at r = 1.6.
            const float swirl = std::pow(std::fabs(std::cos(2.0f * a + r * 4.0f)), 6.0f) * std::max(0.0f, 1.0f - r / 1.6f);
            Rgba c = Mix({14, 8, 34, 255}, {70, 40, 130, 255}, std::max(0.0f, 1.0f - r / 2.2f));
            c = Mix(c, {190, 170, 255, 255}, swirl * 0.8f);
            if (Hash(x, y) > 0.985f) c = {255, 250, 220, 255};
            img.Set(x, y, c);
        }
    return img;
}

Image TravelPainter::Stairs() {
    Image img(32, 32);
    const Rgba hole{30, 22, 18, 255}, step{150, 118, 80, 255};
    img.FillRect(2, 2, 29, 29, hole);
    // Each step is 3 pixels narrower per side than the one above: x runs 4 to 27 for i = 0, 13 to
    // 18 for i = 3.
    for (int i = 0; i < 4; ++i) img.FillRect(4 + i * 3, 6 + i * 6, 27 - i * 3, 9 + i * 6, Lighter(step, 0.1f * static_cast<float>(i)));
    img.Outline({20, 12, 8, 255});
    return img;
}

Image TravelPainter::Arrow() {
    Image img(32, 32);
    const Rgba gold{250, 205, 60, 255};
    img.FillRect(12, 12, 28, 19, gold);
    // The head reaches x = 14 and the shaft starts at 12, so the overlap leaves no gap.
    img.FillTriangle(3, 15.5f, 14, 4, 14, 27, gold);
    img.Shade();
    img.Outline({110, 70, 10, 255});
    return img;
}

Image TravelPainter::Camp() {
    Image img(32, 32);
    // Logs, then the flame.
    img.Line(5, 27, 26, 22, {120, 75, 40, 255});
    img.Line(5, 22, 26, 27, {120, 75, 40, 255});
    // The same logs one pixel lower in a darker brown, which gives them an underside.
    img.Line(5, 28, 26, 23, {100, 60, 30, 255});
    img.Line(5, 23, 26, 28, {100, 60, 30, 255});
    img.FillTriangle(16, 3, 7, 23, 25, 23, {235, 90, 30, 255});
    img.FillTriangle(16, 9, 11, 23, 21, 23, {255, 190, 60, 255});
    img.FillEllipse(16, 20, 2.5f, 3, {255, 245, 200, 255});
    img.Outline({70, 30, 10, 255});
    return img;
}

// Paints a square from polar coordinates around its centre (r as a fraction of the half
// side); f returns the colour and sets the alpha; pixels below 0.02 stay transparent.
template <class F>
Image Polar(int s, F f) {
    Image img(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - s / 2.0f, dy = static_cast<float>(y) + 0.5f - s / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy) / (s / 2.0f);
            // f must set v, or the pixel is skipped; the alpha of its returned colour is
            // overwritten. In the corners r exceeds 1, so f has to fade out by itself.
            float v = 0.0f;
            Rgba c = f(r, std::atan2(dy, dx), v);
            if (v <= 0.02f) continue;
            c.a = Byte(v);
            img.Set(x, y, c);
        }
    return img;
}

Image TravelPainter::WarpMarker() {
    return Polar(32, [](float r, float a, float& v) {
        // A ring with four blades, so that the turn shows.
        const float ring = std::max(0.0f, 1.0f - std::fabs(r - 0.8f) / 0.12f);
        const float blades = std::pow(std::fabs(std::cos(2.0f * a + r * 3.0f)), 10.0f) * (r < 0.75f ? 1.0f : 0.0f);
        // Ring and blades overlap between r = 0.68 and 0.75, so the sum is capped at 1.
        v = std::min(1.0f, ring + blades + std::max(0.0f, 1.0f - r / 0.2f));
        return Mix({40, 200, 230, 255}, {230, 255, 255, 255}, blades);
    });
}

Image TravelPainter::DeadPanel() {
    // A dark red frame with a lighter face (stretched over the panel).
    const int w = 40, h = 56;
    Image img(w, h);
    img.FillRect(0, 0, w - 1, h - 1, {90, 20, 24, 255});
    img.FillRect(2, 2, w - 3, h - 3, {160, 40, 40, 255});
    img.FillRect(4, 4, w - 5, h - 5, {244, 232, 220, 255});
    for (int x = 6; x < w - 6; x += 4) img.Set(x, 3, {230, 180, 80, 255});
    return img;
}

Image TravelPainter::PresentHighlight() {
    return Polar(64, [](float r, float a, float& v) {
        // Twelve rays per turn, fading to nothing at r = 1 so that the square's corners stay
        // transparent.
        const float rays = std::pow(std::fabs(std::cos(a * 6.0f)), 4.0f) * std::max(0.0f, 1.0f - r);
        const float glow = std::max(0.0f, 1.0f - r / 0.6f);
        v = std::min(1.0f, rays + glow);
        return Mix({255, 150, 30, 255}, {255, 245, 170, 255}, glow);
    });
}

std::vector<TravelPainter::Picture> TravelPainter::All() {
    return {{"warp_veil", Veil()}, {"stairs", Stairs()}, {"arrow", Arrow()}, {"camp", Camp()}, {"warp_marker", WarpMarker()}, {"dead_panel", DeadPanel()}, {"present_highlight", PresentHighlight()}};
}

}  // namespace assetgen
