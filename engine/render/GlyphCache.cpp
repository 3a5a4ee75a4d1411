/*
 * Opens font faces on demand and turns characters into cached images with their advances. GetGlyph
 * asks Face for the main font, moves to the fallback for a character the main one lacks, and
 * stores the result by size and code point. Face also starts SDL_ttf on first use. Clear closes
 * the faces and drops the glyphs, which ends the references GetGlyph has handed out.
 */
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace engine {

GlyphCache& GlyphCache::Get() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    glyphs_.clear();
    for (auto& [s, f] : faces_)
        if (f) TTF_CloseFont(f);
    for (auto& [s, f] : fallbackFaces_)
        if (f) TTF_CloseFont(f);
    faces_.clear();
    fallbackFaces_.clear();
}

void GlyphCache::SetFontPaths(std::string primary, std::string fallback) {
    // Faces and glyphs are keyed without the font path, so the old ones must go or they would be
    // served for the new fonts.
    Clear();
    primary_ = std::move(primary);
    fallback_ = std::move(fallback);
}

TTF_Font* GlyphCache::Face(int pixelSize, bool fallback) {
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    if (!ttfReady_) {
        // A failed start is remembered, so later calls return null at once and log nothing more.
        if (ttfFailed_) return nullptr;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            spdlog::error("SDL_ttf: {}", TTF_GetError());
            ttfFailed_ = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    auto& faces = fallback ? fallbackFaces_ : faces_;
    auto it = faces.find(pixelSize);
    if (it != faces.end()) return it->second;
    const std::string& path = fallback ? fallback_ : primary_;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f && !fallback) spdlog::warn("font {} not opened ({}), using the fallback", path, TTF_GetError());
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A null face is stored too: a font that cannot be opened is tried once per size, not on each
    // glyph, until Clear.
    faces[pixelSize] = f;
    return f;
}

bool GlyphCache::available(int pixelSize) { return Face(pixelSize, false) || Face(pixelSize, true); }

int GlyphCache::lineHeight(int pixelSize) {
    TTF_Font* f = Face(pixelSize, false);
    if (!f) f = Face(pixelSize, true);
    return f ? TTF_FontHeight(f) : pixelSize;
}

int GlyphCache::ascent(int pixelSize) {
    TTF_Font* f = Face(pixelSize, false);
    if (!f) f = Face(pixelSize, true);
    return f ? TTF_FontAscent(f) : pixelSize;
}

const Glyph& GlyphCache::GetGlyph(uint32_t cp, int pixelSize) {
    // The size fills the upper 32 bits and the code point the lower: size 16 with 'A' (65) gives
    // 16 * 2^32 + 65.
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    TTF_Font* f = Face(pixelSize, false);
    if (!f || !TTF_GlyphIsProvided32(f, cp)) {
        TTF_Font* fb = Face(pixelSize, true);
        // The fallback is taken when it has the character or when there is no main face. If both
        // fonts lack the character, the main font stays in charge.
        if (fb && (TTF_GlyphIsProvided32(fb, cp) || !f)) f = fb;
    }
    if (f) {
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
        // The space and the wide space U+3000 need only their advance, so their image stays null.
        if (cp != ' ' && cp != 0x3000) {
            SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
            if (s) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
                if (rgba) {
                    auto img = std::make_shared<PixelImage>(rgba->w, rgba->h);
                    SDL_LockSurface(rgba);
                    // Rows are copied one at a time because the surface's pitch may be larger than
                    // width * 4, while the image is tightly packed.
                    for (int y = 0; y < rgba->h; ++y)
                        std::memcpy(img->bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                                    static_cast<size_t>(rgba->w) * 4);
                    SDL_UnlockSurface(rgba);
                    SDL_FreeSurface(rgba);
                    g.image = std::move(img);
                }
            }
        }
    } else {
        // With no font at all the pen still moves on: size 24 advances 12 pixels.
        g.advance = pixelSize / 2;
    }
    // Elements of a std::map do not move, so this reference stays valid while other glyphs are
    // added.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

}  // namespace engine
