/*
 * Paints the field's effect pictures from formulas and returns them as pairs of name and image.
 * Most are a small function of radius and angle that Polar runs for each pixel: Ring and Rays give
 * strengths, their capped sum becomes the alpha, and Tint applies it to a colour. LevelUp and Heal
 * are built from filled shapes instead and outlined once everything else is drawn.
 */
#include "tools/assetgen/EffectPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// The clamp keeps the cast within 0 to 255, as converting a float outside that range is undefined.
// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Scales the colour's own alpha instead of replacing it: alpha 0.5 on a colour with alpha 230
// gives 115.
Rgba Tint(Rgba c, float alpha) { return {c.r, c.g, c.b, Byte(alpha * static_cast<float>(c.a) / 255.0f)}; }

// Paints every pixel from its polar coordinates around the centre (r in pixels, angle
// in radians); f returns the colour with its alpha.
template <class F>
Image Polar(int size, F f) {
    Image img(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The callback gets the radius as a fraction of the half side. Corner pixels lie
            // beyond 1, at about 1.37 for size 32, so it must return alpha 0 there to keep the
            // picture round.
            Rgba p = f(r / c, a);
            if (p.a > 0) img.Set(x, y, p);
        }
    return img;
}

// A ring of half-width w around radius r0 (both as fractions of the half side).
float Ring(float r, float r0, float w) { return std::max(0.0f, 1.0f - std::fabs(r - r0) / w); }

// A star of n rays: 1 on a ray's axis, falling off toward the gaps.
float Rays(float a, int n, float sharp) {
    // Dropping the sign folds the cosine into n equal peaks per turn. With n = 8 and sharp 6, an
    // angle of 11.25 degrees, halfway from a ray to a gap, gives 0.125.
    const float s = std::fabs(std::cos(a * static_cast<float>(n) / 2.0f));
    return std::pow(s, sharp);
}

}  // namespace

Image EffectPainter::Hit() {
    return Polar(32, [](float r, float a) {
        const float core = std::max(0.0f, 1.0f - r / 0.35f);
        const float star = Rays(a, 8, 6.0f) * std::max(0.0f, 1.0f - r);
        const float v = std::min(1.0f, core + star);
        // Colour follows core alone, so the rays stay orange while the centre turns nearly white.
        return Tint(Mix({255, 200, 60, 255}, {255, 255, 235, 255}, core), v);
    });
}

Image EffectPainter::Appear() {
    return Polar(32, [](float r, float a) {
        const float ring = Ring(r, 0.8f, 0.14f);
        // The inner ring never drops below half strength between its six bright spots.
        const float inner = Ring(r, 0.5f, 0.08f) * (0.5f + 0.5f * Rays(a, 6, 2.0f));
        return Tint({200, 120, 255, 255}, std::min(1.0f, ring + inner));
    });
}

Image EffectPainter::MagicCircle() {
    return Polar(64, [](float r, float a) {
        float v = Ring(r, 0.92f, 0.05f) + Ring(r, 0.72f, 0.04f);
        // Six spokes between the rings and a hexagram inside.
        if (r > 0.72f && r < 0.92f) v += Rays(a, 12, 40.0f) * 0.9f;
        // This is a regular hexagon in polar form: 0.866 at the middle of a side (angle 0) and 1
        // at a corner (30 degrees). fabs is needed because fmod keeps the sign of a negative
        // angle.
        const float hex = std::cos(kPi / 6.0f) / std::cos(std::fmod(std::fabs(a) + kPi / 6.0f, kPi / 3.0f) - kPi / 6.0f);
        v += Ring(r, 0.6f * hex, 0.04f);
        return Tint({255, 80, 90, 230}, std::min(1.0f, v));
    });
}

Image EffectPainter::LevelUp() {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A rising column of light, brightest in the middle and fading upward.
            const float dx = std::fabs(static_cast<float>(x) + 0.5f - 16.0f) / 16.0f;
            // Rows count downward, so this is 0 at the top and 1 at the bottom, where the light is
            // strongest.
            const float up = static_cast<float>(y) / 31.0f;
            // The factor 1.6 ends the column at dx = 0.625, ten pixels either side of the middle.
            const float v = std::max(0.0f, 1.0f - dx * 1.6f) * (0.35f + 0.65f * up);
            if (v > 0.02f) img.Set(x, y, Tint(Mix({255, 230, 90, 255}, {255, 255, 255, 255}, 1.0f - dx), v));
        }
    // An upward arrow in the middle.
    img.FillTriangle(16, 6, 8, 15, 24, 15, {255, 255, 255, 240});
    img.FillRect(13, 15, 18, 25, {255, 255, 255, 240});
    img.Outline({190, 120, 20, 255});
    return img;
}

Image EffectPainter::TresureOpen() {
    return Polar(32, [](float r, float a) {
        const float star = Rays(a, 12, 8.0f) * std::max(0.0f, 1.0f - r);
        const float core = std::max(0.0f, 1.0f - r / 0.45f);
        return Tint(Mix({255, 190, 40, 255}, {255, 250, 200, 255}, core), std::min(1.0f, star + core));
    });
}

Image EffectPainter::BossDeath() {
    return Polar(32, [](float r, float a) {
        // Seven lobes reach between 0.6 and 1.0. The factor must be a whole number, or the edge
        // would jump where atan2 wraps from 180 to -180 degrees.
        const float edge = 0.8f + 0.2f * std::sin(a * 7.0f);
        if (r > edge) return Rgba{};
        const float t = r / edge;
        Rgba c = t < 0.4f ? Mix({255, 255, 210, 255}, {255, 200, 60, 255}, t / 0.4f)
                          : Mix({255, 200, 60, 255}, {200, 50, 20, 255}, (t - 0.4f) / 0.6f);
        // Alpha falls slowly to 0.5 at the edge, so the outline stays crisp instead of fading out.
        return Tint(c, 1.0f - t * t * 0.5f);
    });
}

Image EffectPainter::Summon() {
    // Adding r * 5 to the angle bends the arms: at r = 0.2 a peak has moved by one radian.
    return Polar(64, [](float r, float a) {
        // Three arms spiralling in, over a faint disc.
        const float arm = std::pow(std::fabs(std::cos(1.5f * (a + r * 5.0f))), 8.0f) * std::max(0.0f, 1.0f - r);
        const float disc = std::max(0.0f, 1.0f - r) * 0.35f;
        return Tint(Mix({90, 40, 160, 255}, {200, 150, 255, 255}, arm), std::min(1.0f, arm + disc));
    });
}

Image EffectPainter::Heal() {
    Image img(32, 32);
    const Rgba green{90, 230, 110, 255};
    img.FillRect(13, 6, 18, 25, green);
    img.FillRect(6, 13, 25, 18, green);
    img.FillEllipse(6, 6, 2, 2, {200, 255, 200, 255});
    img.FillEllipse(26, 9, 1.5f, 1.5f, {200, 255, 200, 255});
    img.FillEllipse(24, 26, 2, 2, {200, 255, 200, 255});
    img.Outline({30, 110, 50, 255});
    return img;
}

std::vector<EffectPainter::Picture> EffectPainter::All() {
    return {{"hit", Hit()},
            {"appear", Appear()},
            {"magic_circle", MagicCircle()},
            {"level_up", LevelUp()},
            {"tresure_open", TresureOpen()},
            {"boss_death", BossDeath()},
            {"summon", Summon()},
            {"heal", Heal()}};
}

}  // namespace assetgen
