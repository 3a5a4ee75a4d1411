/*
 * Holds a picture as RGBA pixels, draws simple shapes into it and encodes it as PNG. The drawing
 * methods go through Set, which drops points outside the picture and replaces the pixel without
 * blending, so shapes may overhang the border and drawing order decides what shows. Outline and
 * Shade take alpha 0 as empty space and therefore belong after the shapes they work on. SavePng
 * writes the bytes EncodePng builds with zlib, and the colour functions at the end serve the
 * painters as well as Shade.
 */
#include "tools/assetgen/Image.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

// Outside the picture a default Rgba comes back, so neighbours can be read without a bounds check.
Rgba Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Image::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Image::FillRect(int x0, int y0, int x1, int y1, Rgba c) {
    // Corners may come in either order and both are included: 14 to 17 fills four columns.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, c);
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    // A zero radius would divide by zero below.
    if (rx <= 0 || ry <= 0) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Set(x, y, c);
        }
}

void Image::Line(int x0, int y0, int x1, int y1, Rgba c) {
    // Bresenham's line in integers. dy is kept negative so that one error term serves both axes
    // and all directions.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before the step, so both may pass and move diagonally.
        // From (0,0) to (2,1) the points are (0,0), (1,1) and (2,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Image::FillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba c) {
    auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    float area = edge(ax, ay, bx, by, cx, cy);
    // Corners on one line enclose nothing, and the sign test below needs a non-zero area.
    if (area == 0) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float w0 = edge(bx, by, cx, cy, px, py), w1 = edge(cx, cy, ax, ay, px, py),
                  w2 = edge(ax, ay, bx, by, px, py);
            // The sign of area tells the winding, so corners may be given in either order. Points
            // exactly on an edge count as inside.
            bool inside = area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0);
            if (inside) Set(x, y, c);
        }
}

void Image::Blit(const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Rgba p = src.Get(x, y);
            // Empty source pixels leave the target alone, while partly transparent ones replace
            // it.
            if (p.a != 0) Set(ox + x, oy + y, p);
        }
}

void Image::Outline(Rgba c) {
    // Tests run on a copy; otherwise fresh outline pixels would count as filled and the outline
    // would spread across the picture.
    std::vector<Rgba> copy = pixels_;
    auto opaque = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return copy[static_cast<size_t>(y * width_ + x)].a != 0;
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (opaque(x, y)) continue;
            // Diagonal neighbours do not count. Where a shape touches the border there is no pixel
            // left for its outline.
            if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)) Set(x, y, c);
        }
}

void Image::Shade() {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgba p = Get(x, y);
            if (p.a == 0) continue;
            // Working in place is fine because Lighter and Darker keep the alpha, which is all
            // these tests read.
            bool edgeTop = Get(x, y - 1).a == 0 || Get(x - 1, y).a == 0;
            bool edgeBottom = Get(x, y + 1).a == 0 || Get(x + 1, y).a == 0;
            // Pixels with an edge on both sides, such as those of a one-pixel line, keep their
            // colour.
            if (edgeTop && !edgeBottom) Set(x, y, Lighter(p, 0.35f));
            else if (edgeBottom && !edgeTop) Set(x, y, Darker(p, 0.3f));
        }
}

namespace {

// PNG stores its integers with the highest byte first.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    size_t start = out.size();
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(type[i]));
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> raw;
    // Each row takes one filter byte plus four per pixel, 129 bytes at width 32.
    raw.reserve(static_cast<size_t>(height_ * (1 + width_ * 4)));
    for (int y = 0; y < height_; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width_; ++x) {
            Rgba p = pixels_[static_cast<size_t>(y * width_ + x)];
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
            raw.push_back(p.a);
        }
    }
    // compressBound gives the worst case. compress2 then puts the real length into size, and the
    // resize cuts the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    // An empty result means failure, which SavePng checks before it opens the file.
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return {};
    packed.resize(size);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(width_));
    PutU32(ihdr, static_cast<uint32_t>(height_));
    for (uint8_t b : {8, 6, 0, 0, 0}) ihdr.push_back(b);  // 8 bits, RGBA, deflate, filter set 0, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool Image::SavePng(const std::string& path) const {
    std::vector<uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a failed write. Buffered data may reach the
    // disk only now, so its result counts too.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

Rgba Hsv(float h, float s, float v, uint8_t a) {
    // Hue is measured in turns and wraps: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    h = h - std::floor(h);
    float r = v, g = v, b = v;
    if (s > 0) {
        float hh = h * 6.0f;
        // A tiny negative hue can round up to a full turn, and the remainder brings sector 6 back
        // to 0.
        int i = static_cast<int>(hh) % 6;
        float f = hh - std::floor(hh);
        // With s and v at 1, hue 0.5 falls in sector 3 with f = 0, so p = 0 and q = 1 give cyan.
        float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (i) {
            case 0:
                r = v;
                g = t;
                b = p;
                break;
            case 1:
                r = q;
                g = v;
                b = p;
                break;
            case 2:
                r = p;
                g = v;
                b = t;
                break;
            case 3:
                r = p;
                g = q;
                b = v;
                break;
            case 4:
                r = t;
                g = p;
                b = v;
                break;
            default:
                r = v;
                g = p;
                b = q;
                break;
        }
    }
    auto to8 = [](float x) { return static_cast<uint8_t>(std::clamp(std::lround(x * 255.0f), 0L, 255L)); };
    return {to8(r), to8(g), to8(b), a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        // The bytes are promoted before subtracting, so falling values work: 200 to 100 at t =
        // 0.25 gives 175. The clamp covers t outside 0 to 1.
        return static_cast<uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// The target colour carries c's own alpha, so only the brightness changes.
Rgba Darker(Rgba c, float f) { return Mix(c, Rgba{0, 0, 0, c.a}, f); }
Rgba Lighter(Rgba c, float f) { return Mix(c, Rgba{255, 255, 255, c.a}, f); }

}  // namespace assetgen
