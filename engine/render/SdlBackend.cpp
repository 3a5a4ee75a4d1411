/*
 * Draws rectangles and images through an SDL renderer bound to a window or to a memory surface.
 * Images are uploaded once per version and looked up by id. When SDL reports a software renderer,
 * unrotated and unflipped images first try two shortcuts, one for single-colour images and one for
 * pictures already scaled to the wanted size, and fall back to SDL's own copy when these decline.
 * The shortcuts read the tint stored by DrawImage and the clip stored by SetClip, so those must be
 * current before they run. EndFrame advances the frame counter that ages the caches and regularly
 * sweeps them.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Clamps first, so a component above 1 gives 255 instead of wrapping. Halves go to the even
// neighbour: 0.5 is 127.5 and becomes 128.
uint8_t B(float v) { return static_cast<uint8_t>(math::RoundHalfEven<int>(math::Clamp01(v) * 255.0f)); }
SDL_FRect ToF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Scaled pictures larger than this are left to SDL; all of them together stay below
// the budget (the least recently drawn go first).
constexpr int64_t kMaxScaledPixels = 2 * 1024 * 1024;
// 48 MiB. The largest picture admitted takes 2 Mi pixels * 4 bytes = 8 MiB, so a single one cannot
// exceed the budget.
constexpr size_t kScaledBudgetBytes = 48u * 1024u * 1024u;
// Opaque single-colour areas at least this large are filled instead of blended.
constexpr int64_t kFillPixels = 32 * 1024;
// Frames a cached picture survives undrawn.
constexpr int kKeepFrames = 120;

// The whole-pixel rectangle SDL's software renderer draws for a float destination: it
// truncates each of x, y, w and h. False when the values are beyond exact float range.
bool SoftwareRect(const SDL_FRect& d, SDL_Rect* out) {
    // 2^24, up to which a float holds every whole number. The negated comparison below also turns
    // away NaN. Truncation goes toward zero, so x -0.7 becomes 0 and a width of 10.9 becomes 10.
    constexpr float kLimit = 16777216.0f;
    for (float v : {d.x, d.y, d.w, d.h})
        if (!(std::fabs(v) < kLimit)) return false;
    *out = {math::TruncToInt(d.x), math::TruncToInt(d.y), math::TruncToInt(d.w), math::TruncToInt(d.h)};
    return true;
}
}  // namespace

// Textures go before the renderer that owns them, and the renderer before the surface or window it
// draws to. The null checks matter because a factory that fails halfway destroys a partly built
// object through here.
SdlBackend::~SdlBackend() {
    EvictScaled(true);
    for (auto& [colour, f] : fills_)
        if (f.texture) SDL_DestroyTexture(f.texture);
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
    // Set before the renderer is created, which is when SDL looks at it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        spdlog::info("no window: {}", SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still works with SDL's software one;
    // DetectSoftware then turns on the cached paths for it too.
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        spdlog::error("no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    b->DetectSoftware();
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateSoftware(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    // Sizes of zero or less become one pixel, so the surface has an area to draw on.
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
    // Governs rectangle fills, which would otherwise overwrite instead of blending by alpha.
    // DrawUniform switches it off for a moment and relies on this being the mode to restore.
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    b->DetectSoftware();
    return b;
}

// Asks SDL what it really created instead of trusting the flags requested. If the query fails,
// software_ stays false and images take SDL's plain path.
void SdlBackend::DetectSoftware() {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vector2Int SdlBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

// Resets the draw count and drops a clip left over from the previous frame, both in SDL and in the
// copy DrawPrescaled reads. The clear colour's alpha is ignored.
void SdlBackend::BeginFrame(Color clear) {
    drawCalls_ = 0;
    clipped_ = false;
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

// Returns the texture for an image, uploading all its pixels when it is new or its version has
// moved on. The pointer refers into textures_ and holds until that entry is erased, so it is meant
// for the draw under way. Null means SDL could not create the texture; the entry is removed, so
// the next draw tries again.
SdlBackend::CachedTexture* SdlBackend::TextureFor(const std::shared_ptr<PixelImage>& image) {
    auto& entry = textures_[image->id()];
    if (entry.texture && entry.version == image->version()) return &entry;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width(),
                                          image->height());
        if (!entry.texture) {
            textures_.erase(image->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // Held weakly: the cache does not keep an image alive, and EndFrame drops the texture once
        // its image is gone.
        entry.owner = image;
    }
    SDL_SetTextureScaleMode(entry.texture, image->nearestFilter ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture, nullptr, image->bytes().data(), image->width() * 4);
    entry.version = image->version();
    const auto& bytes = image->bytes();
    // Compares each pixel with the first and stops at the first difference, so a varied picture
    // costs little. Done per upload, not per draw; an image without pixels does not count as
    // uniform.
    entry.uniform = bytes.size() >= 4;
    if (entry.uniform) {
        std::memcpy(&entry.uniformColour, bytes.data(), 4);
        for (size_t i = 4; i + 4 <= bytes.size() && entry.uniform; i += 4)
            entry.uniform = std::memcmp(bytes.data() + i, bytes.data(), 4) == 0;
    }
    return &entry;
}

void SdlBackend::DrawImage(const std::shared_ptr<PixelImage>& image, const Rect& src, const Rect& dst, Color tint,
                           bool flipX, bool flipY, float angleDegrees) {
    if (!image || tint.a <= 0.0f) return;
    CachedTexture* entry = TextureFor(image);
    if (!entry) return;
    SDL_Texture* tex = entry->texture;
    // Kept in members because the shortcuts draw from other textures, which need the same
    // modulation. It is set again on every draw, since SDL keeps the modulation with the texture.
    tintR_ = B(tint.r);
    tintG_ = B(tint.g);
    tintB_ = B(tint.b);
    tintA_ = B(tint.a);
    SDL_SetTextureColorMod(tex, tintR_, tintG_, tintB_);
    SDL_SetTextureAlphaMod(tex, tintA_);
    SDL_Rect s{math::RoundHalfEven<int>(src.x), math::RoundHalfEven<int>(src.y), math::RoundHalfEven<int>(src.width),
               math::RoundHalfEven<int>(src.height)};
    SDL_FRect d = ToF(dst);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect di;
    // The shortcuts mimic the software renderer's whole-pixel, unrotated copy, so flips, rotation
    // and hardware renderers go past them.
    if (flip == 0 && angleDegrees == 0.0f && software_ && cachedScaling_ && SoftwareRect(d, &di)) {
        // Counted before the early returns, so the total does not depend on which path draws the
        // image or whether it is visible.
        ++drawCalls_;
        Vector2Int size = outputSize();
        // Nothing of it lands on the surface: SDL would draw nothing either.
        if (di.w <= 0 || di.h <= 0 || di.x >= size.x || di.y >= size.y || di.x + di.w <= 0 || di.y + di.h <= 0) return;
        if (entry->uniform && DrawUniform(*entry, di)) return;
        bool scaled = s.w != di.w || s.h != di.h;
        bool srcInside = s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 && s.x + s.w <= image->width() &&
                         s.y + s.h <= image->height();
        // A copy at its original size needs no stretch, nearest-filtered images would come out
        // wrong from a linear one, and the source must lie inside the image because the stretch
        // reads its pixels directly.
        if (scaled && srcInside && !image->nearestFilter && DrawPrescaled(image, s, di)) return;
        SDL_RenderCopyF(renderer_, tex, &s, &d);
        return;
    }
    if (flip == 0 && angleDegrees == 0.0f)
        SDL_RenderCopyF(renderer_, tex, &s, &d);
    else
        SDL_RenderCopyExF(renderer_, tex, &s, &d, angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
}

// A picture of one colour scaled to any size is that colour all over: the visible part
// of the destination is drawn unscaled from a texture of that colour.
bool SdlBackend::DrawUniform(const CachedTexture& t, const SDL_Rect& dst) {
    // Only the part on the surface is drawn: x -50 with width 200 on a surface 800 wide leaves x 0
    // and width 150. True means the draw is settled, also when nothing is visible; false, that no
    // fill texture could be made.
    Vector2Int size = outputSize();
    int x0 = std::max(dst.x, 0), y0 = std::max(dst.y, 0);
    int x1 = std::min(dst.x + dst.w, size.x), y1 = std::min(dst.y + dst.h, size.y);
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;
    // Opaque after the tint: blending leaves the tinted colour itself, which a plain fill
    // writes much faster over large areas (SDL's fill streams past the cache, slower than
    // the blend for small ones). Only where the tint's product is exact (a factor of 0 or
    // 255).
    uint8_t c[4];
    std::memcpy(c, &t.uniformColour, 4);
    auto product = [](uint8_t a, uint8_t b, uint8_t* out) {
        if (a == 255 || b == 255 || a == 0 || b == 0) {
            *out = a == 255 ? b : b == 255 ? a
                                           : 0;
            return true;
        }
        return false;
    };
    uint8_t r, g, b;
    // 256 by 128 is exactly 32768 pixels and qualifies. An image channel of 200 under a tint of
    // 255 gives 200 exactly, while 128 under 128 would need rounding, so that case is left to the
    // blend below.
    if (static_cast<int64_t>(w) * h >= kFillPixels && c[3] == 255 && tintA_ == 255 && product(c[0], tintR_, &r) && product(c[1], tintG_, &g) &&
        product(c[2], tintB_, &b)) {
        SDL_Rect d{x0, y0, w, h};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderFillRect(renderer_, &d);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    FillTexture& f = fills_[t.uniformColour];
    // Made as large as the whole output, so later draws of this colour at any visible size reuse
    // it. It is rebuilt only when a grown window needs more.
    if (!f.texture || f.width < w || f.height < h) {
        if (f.texture) SDL_DestroyTexture(f.texture);
        f.width = std::max(w, size.x);
        f.height = std::max(h, size.y);
        f.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, f.width, f.height);
        if (!f.texture) {
            fills_.erase(t.uniformColour);
            return false;
        }
        SDL_SetTextureBlendMode(f.texture, SDL_BLENDMODE_BLEND);
        std::vector<uint32_t> pixels(static_cast<size_t>(f.width) * static_cast<size_t>(f.height), t.uniformColour);
        SDL_UpdateTexture(f.texture, nullptr, pixels.data(), f.width * 4);
    }
    f.lastFrame = frames_;
    SDL_SetTextureColorMod(f.texture, tintR_, tintG_, tintB_);
    SDL_SetTextureAlphaMod(f.texture, tintA_);
    SDL_Rect s{0, 0, w, h};
    SDL_Rect d{x0, y0, w, h};
    SDL_RenderCopy(renderer_, f.texture, &s, &d);
    return true;
}

// SDL scales a smooth picture with SDL_SoftStretchLinear into a surface of the
// destination's size and blends that in. The same stretch, kept, gives the same pixels
// except when a destination on the surface crosses the clip (SDL then stretches only the
// part inside it).
bool SdlBackend::DrawPrescaled(const std::shared_ptr<PixelImage>& image, const SDL_Rect& src, const SDL_Rect& dst) {
    Vector2Int size = outputSize();
    bool onSurface = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= size.x && dst.y + dst.h <= size.y;
    // With a clip at (100, 100) of 200 by 200, a picture at x 250 and width 100 ends at 350, past
    // the clip's 300, and goes to SDL.
    if (onSurface && clipped_ && clipW_ > 0 && clipH_ > 0 &&
        !(dst.x >= clipX_ && dst.y >= clipY_ && dst.x + dst.w <= clipX_ + clipW_ && dst.y + dst.h <= clipY_ + clipH_))
        return false;
    // The destination's position is left out, so a picture that only moves reuses its entry. The
    // version is in, so changed pixels get a new entry and the stale one ages out.
    ScaledKey key{image->id(), image->version(), src.x, src.y, src.w, src.h, dst.w, dst.h};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // 1920 by 1080 is 2073600 pixels and fits under 2097152; 2560 by 1440 does not. The
        // product is taken in 64 bits so that large sizes cannot overflow.
        if (static_cast<int64_t>(dst.w) * dst.h > kMaxScaledPixels) return false;
        // Wraps the image's own bytes without copying them; freeing this surface leaves them to
        // the image.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(image->bytes().data(), image->width(), image->height(), 32,
                                                               image->width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* tex = nullptr;
        SDL_Rect s = src;
        if (from && to && SDL_SoftStretchLinear(from, &s, to, nullptr) == 0) {
            tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, dst.w, dst.h);
            if (tex) {
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_UpdateTexture(tex, nullptr, to->pixels, to->pitch);
            }
        }
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
        if (!tex) return false;
        size_t bytes = static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h) * 4;
        // Makes room before inserting, so the new entry cannot be picked as the oldest. With 46
        // MiB held, a 4 MiB picture would reach 50, so entries go until the sum is at most 48.
        while (scaledBytes_ + bytes > kScaledBudgetBytes && !scaled_.empty()) {
            auto oldest = std::min_element(scaled_.begin(), scaled_.end(), [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
            SDL_DestroyTexture(oldest->second.texture);
            scaledBytes_ -= oldest->second.bytes;
            scaled_.erase(oldest);
        }
        it = scaled_.emplace(key, ScaledTexture{tex, bytes, frames_}).first;
        scaledBytes_ += bytes;
    }
    // Marks the entry as used on hits as well; both the budget loop and EvictScaled choose by this
    // value.
    it->second.lastFrame = frames_;
    SDL_Texture* tex = it->second.texture;
    SDL_SetTextureColorMod(tex, tintR_, tintG_, tintB_);
    SDL_SetTextureAlphaMod(tex, tintA_);
    SDL_Rect s{0, 0, dst.w, dst.h};
    SDL_RenderCopy(renderer_, tex, &s, &dst);
    return true;
}

// Drops pictures idle for more than kKeepFrames frames. As sweeps come every 120 frames, an idle
// one goes 121 to 240 frames after its last draw. With all set, only scaled_ is emptied; the
// destructor releases the fill textures itself.
void SdlBackend::EvictScaled(bool all) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (all || frames_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // scaledBytes_ must stay the sum over scaled_, or the budget check would drift.
            scaledBytes_ -= it->second.bytes;
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fills_.begin(); it != fills_.end();) {
        if (!all && frames_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = fills_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::SetClip(const Rect* clip) {
    if (!clip) {
        clipped_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The origin rounds down and the size up: x 10.6 with width 20.2 becomes 10 and 21. The
    // rounded values are kept because DrawPrescaled has to test against the clip SDL uses.
    SDL_Rect r{math::FloorToInt(clip->x), math::FloorToInt(clip->y), math::CeilToInt(clip->width),
               math::CeilToInt(clip->height)};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    clipped_ = true;
    clipX_ = r.x;
    clipY_ = r.y;
    clipW_ = r.w;
    clipH_ = r.h;
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::EndFrame() {
    lastDrawCalls_ = drawCalls_;
    lastFrame_.reset();
    // A memory surface has nothing to present, but queued commands must still be flushed, since
    // ReadPixels reads the surface's memory directly.
    if (window_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    // Textures of images that are gone, scaled pictures not drawn for a while.
    if (++frames_ % 120 == 0) {
        EvictScaled(false);
        for (auto it = textures_.begin(); it != textures_.end();) {
            // Goes by the image's lifetime, not by use: a live image keeps its texture however
            // long it stays undrawn.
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
        // Copied row by row because the surface's pitch may be wider than its pixels, while
        // PixelImage packs rows tightly. Both hold R, G, B, A in memory order, so no conversion is
        // needed.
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
