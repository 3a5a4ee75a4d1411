#include "tools/assetgen/FishingPainter.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr Rgba kRed{220, 40, 40, 255};
constexpr Rgba kWhite{250, 250, 245, 255};
constexpr Rgba kWater{120, 190, 240, 200};
constexpr Rgba kFoam{235, 248, 255, 230};

// The float's body: a red cap over a white belly, with a thin stick on top.
void FloatBody(Image& img, float cx, float cy, float r) {
    img.FillEllipse(cx, cy, r, r, kWhite);
    img.FillEllipse(cx, cy - r * 0.35f, r * 0.95f, r * 0.6f, kRed);
    img.Line(static_cast<int>(cx), static_cast<int>(cy - r * 1.9f), static_cast<int>(cx), static_cast<int>(cy - r), {60, 40, 30, 255});
}

// Rings of water around a point.
void Ripples(Image& img, float cx, float cy, float r, int rings) {
    for (int k = 1; k <= rings; ++k) {
        const float rr = r * static_cast<float>(k);
        for (int a = 0; a < 90; ++a) {
            const float t = static_cast<float>(a) * 6.2831853f / 90.0f;
            img.Set(static_cast<int>(cx + rr * std::cos(t)), static_cast<int>(cy + rr * 0.35f * std::sin(t)), kWater);
        }
    }
}

}  // namespace

Image FishingPainter::Uki() {
    Image img(32, 32);
    Ripples(img, 16, 22, 7, 2);
    FloatBody(img, 16, 17, 6);
    img.Outline({60, 20, 20, 255});
    return img;
}

Image FishingPainter::HitUki() {
    // Pulled under: only the cap shows, with wide rings and splashes.
    Image img(32, 32);
    Ripples(img, 16, 20, 5, 3);
    img.FillEllipse(16, 19, 5, 3, kRed);
    img.Line(16, 9, 16, 17, {60, 40, 30, 255});
    for (int i = 0; i < 4; ++i) img.FillEllipse(6.0f + 6.7f * static_cast<float>(i), 12.0f - static_cast<float>(i % 2) * 3.0f, 1.5f, 1.5f, kFoam);
    img.Outline({20, 40, 80, 255});
    return img;
}

Image FishingPainter::GetEffect() {
    // A burst of spray: rays of foam from the centre.
    Image img(48, 48);
    for (int k = 0; k < 10; ++k) {
        const float t = static_cast<float>(k) * 6.2831853f / 10.0f;
        img.Line(24, 24, 24 + static_cast<int>(20.0f * std::cos(t)), 24 + static_cast<int>(20.0f * std::sin(t)), kFoam);
        img.FillEllipse(24.0f + 18.0f * std::cos(t), 24.0f + 18.0f * std::sin(t), 2.5f, 2.5f, kWater);
    }
    img.FillEllipse(24, 24, 6, 6, kFoam);
    return img;
}

std::vector<FishingPainter::Picture> FishingPainter::All() {
    return {{"uki", Uki()}, {"hit_uki", HitUki()}, {"get_effect", GetEffect()}};
}

}  // namespace assetgen
