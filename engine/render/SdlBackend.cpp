#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace engine {
namespace {
uint8_t B(float v) { return static_cast<uint8_t>(math::RoundHalfEven<int>(math::Clamp01(v) * 255.0f)); }
SDL_FRect ToF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

SdlBackend::~SdlBackend() {
    for (auto& [id, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindowed(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::info("no video device: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        spdlog::info("no window: {}", SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        spdlog::error("no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateSoftware(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (!b->surface_) {
        spdlog::error("no surface: {}", SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        spdlog::error("no software renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

Vector2Int SdlBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlBackend::BeginFrame(Color clear) {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, B(clear.r), B(clear.g), B(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlBackend::FillRect(const Rect& dst, Color c) {
    if (c.a <= 0.0f) return;
    SDL_SetRenderDrawColor(renderer_, B(c.r), B(c.g), B(c.b), B(c.a));
    SDL_FRect r = ToF(dst);
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
}

SDL_Texture* SdlBackend::TextureFor(const std::shared_ptr<PixelImage>& image) {
    auto& entry = textures_[image->id()];
    if (entry.texture && entry.version == image->version()) return entry.texture;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width(),
                                          image->height());
        if (!entry.texture) {
            textures_.erase(image->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.owner = image;
    }
    SDL_SetTextureScaleMode(entry.texture, image->nearestFilter ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture, nullptr, image->bytes().data(), image->width() * 4);
    entry.version = image->version();
    return entry.texture;
}

void SdlBackend::DrawImage(const std::shared_ptr<PixelImage>& image, const Rect& src, const Rect& dst, Color tint,
                           bool flipX, bool flipY, float angleDegrees) {
    if (!image || tint.a <= 0.0f) return;
    SDL_Texture* tex = TextureFor(image);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, B(tint.r), B(tint.g), B(tint.b));
    SDL_SetTextureAlphaMod(tex, B(tint.a));
    SDL_Rect s{math::RoundHalfEven<int>(src.x), math::RoundHalfEven<int>(src.y), math::RoundHalfEven<int>(src.width),
               math::RoundHalfEven<int>(src.height)};
    SDL_FRect d = ToF(dst);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && angleDegrees == 0.0f)
        SDL_RenderCopyF(renderer_, tex, &s, &d);
    else
        SDL_RenderCopyExF(renderer_, tex, &s, &d, angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
}

void SdlBackend::SetClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{math::FloorToInt(clip->x), math::FloorToInt(clip->y), math::CeilToInt(clip->width),
               math::CeilToInt(clip->height)};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::EndFrame() {
    lastDrawCalls_ = drawCalls_;
    lastFrame_.reset();
    if (window_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    // Textures of images that are gone.
    if (++frames_ % 120 == 0) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

std::shared_ptr<PixelImage> SdlBackend::ReadPixels() {
    Vector2Int size = outputSize();
    auto img = std::make_shared<PixelImage>(size.x, size.y);
    if (surface_) {
        SDL_LockSurface(surface_);
        for (int y = 0; y < surface_->h; ++y)
            std::memcpy(img->bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(surface_->w) * 4,
                        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch),
                        static_cast<size_t>(surface_->w) * 4);
        SDL_UnlockSurface(surface_);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img->bytes().data(), size.x * 4) != 0) {
        spdlog::error("could not read the frame: {}", SDL_GetError());
        return nullptr;
    }
    // The frame is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < img->bytes().size(); i += 4) img->bytes()[i] = 255;
    return img;
}

}  // namespace engine
