#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlyphCache.h"
#include "engine/runtime/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int pixelSize = 32;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool richText = false;     // <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> (a few names) ... </color>
};

struct PlacedGlyph {
    const Glyph* glyph;
    float x;  // top-left inside the box, pixels, y down
    float y;
    Color color;
};

// Lines of glyphs laid out in a box: greedy wrapping at spaces, and between any two
// CJK characters except before a mark that may not begin a line (。、」ー, small kana) or
// after one that may not end it (「); explicit newlines always break.
class TextLayout {
public:
    static std::vector<uint32_t> DecodeUtf8(const std::string& s);
    // Removes rich colour tags and returns the plain text.
    static std::string StripTags(const std::string& s);

    void Build(const std::string& text, float boxWidth, float boxHeight, const TextStyle& style);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lineCount_; }
    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }

private:
    std::vector<PlacedGlyph> glyphs_;
    int lineCount_ = 0;
    float contentWidth_ = 0;
    float contentHeight_ = 0;
};

}  // namespace engine
