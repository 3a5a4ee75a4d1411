#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A small RGBA canvas with the few drawing operations the sprite painter needs,
// saved as a PNG (zlib-compressed, no filters) so the bytes are the same on every machine.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);                         // outside the canvas: ignored
    void FillRect(int x0, int y0, int x1, int y1, Rgba c);  // inclusive corners
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    void FillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c);
    // Copies another image into this one at (ox, oy), skipping transparent pixels.
    void Blit(const Image& src, int ox, int oy);
    // A dark one-pixel border around every opaque area.
    void Outline(Rgba c);
    // Lighter pixels toward the top left, darker toward the bottom right.
    void Shade();

    std::vector<uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

Rgba Hsv(float h, float s, float v, uint8_t a = 255);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Darker(Rgba c, float f);
Rgba Lighter(Rgba c, float f);

}  // namespace assetgen
