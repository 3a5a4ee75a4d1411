/*
 * Stores pixels as tightly packed RGBA bytes and converts them to and from float colours and PNG
 * files. Each constructed image draws a fresh id, which together with the version lets a backend
 * recognise an already uploaded picture. SetPixel and Fill leave the version alone, so a caller
 * changing an image that was already drawn must call MarkChanged after its writes.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstring>

namespace engine {
namespace {
// Atomic, so images constructed on different threads still get different ids.
std::atomic<uint64_t> g_nextId{1};

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::RoundHalfEven<int>(math::Clamp01(v) * 255.0f)); }
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel. All pixels start as transparent black.
PixelImage::PixelImage(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), id_(g_nextId++) {
    bytes_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

void PixelImage::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Four bytes per pixel, row by row: in an image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) *
    // 4 = 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    bytes_[i] = ToByte(c.r);
    bytes_[i + 1] = ToByte(c.g);
    bytes_[i + 2] = ToByte(c.b);
    bytes_[i + 3] = ToByte(c.a);
}

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color::FromRGBA32(bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]);
}

void PixelImage::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

std::shared_ptr<PixelImage> PixelImage::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        spdlog::debug("image {} not loaded: {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The loaded surface is freed before the result is checked, so the failure path has nothing
    // left to release.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        spdlog::warn("image {} has a format that cannot be converted: {}", path, SDL_GetError());
        return nullptr;
    }
    auto img = std::make_shared<PixelImage>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The surface's pitch can include padding that the packed image lacks, so each row is
        // copied separately.
        std::memcpy(img->bytes_.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool PixelImage::SavePng(const std::string& path) const {
    // The surface borrows bytes_ without copying; the cast is there because SDL takes a non-const
    // pointer. Freeing the surface leaves the pixels in place.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) spdlog::error("could not write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
