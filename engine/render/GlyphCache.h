#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One rendered character: a white image with coverage in alpha, to be tinted.
struct Glyph {
    std::shared_ptr<PixelImage> image;  // null for blanks
    int advance = 0;                    // pixels to the next pen position
};

// Fonts through SDL_ttf, one face per pixel size, and the glyphs rendered from them.
// Characters the main font lacks come from the fallback font. Works without a display.
class GlyphCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static GlyphCache& Get();
    ~GlyphCache();

    void SetFontPaths(std::string primary, std::string fallback);
    const std::string& primaryPath() const { return primary_; }
    // False when neither font can be opened (texts are then not drawn).
    bool available(int pixelSize);

    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    int lineHeight(int pixelSize);
    int ascent(int pixelSize);
    size_t glyphCount() const { return glyphs_.size(); }
    void Clear();

private:
    GlyphCache() = default;
    TTF_Font* Face(int pixelSize, bool fallback);

    std::string primary_ = kDefaultFont;
    std::string fallback_ = kFallbackFont;
    std::map<int, TTF_Font*> faces_;
    std::map<int, TTF_Font*> fallbackFaces_;
    std::map<uint64_t, Glyph> glyphs_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
};

}  // namespace engine
