/*
 * Converts hue, saturation and value to an opaque RGB colour.
 */
#include "engine/runtime/Math.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    // Keeps only the fraction, so a hue of -0.25 becomes 0.75. A tiny negative hue can round to
    // 1.0, and % 6 then folds sector 6 back to 0.
    h = h - std::floor(h);
    float scaled = h * 6.0f;
    int sector = math::TruncToInt<int>(scaled) % 6;
    float f = scaled - std::floor(scaled);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace engine
