// Colour tags of rich text: hex codes and the colour names, kept as text when unknown.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/GlyphCache.h"
#include "engine/render/TextLayout.h"

namespace {

TEST(RichText, ColourTagsByHexAndByNameAreNotShown) {
    EXPECT_EQ(engine::TextLayout::StripTags("<color=red>5</color> → 0"), "5 → 0");
    EXPECT_EQ(engine::TextLayout::StripTags("<color=#FFA500>Spirit</color>"), "Spirit");
    EXPECT_EQ(engine::TextLayout::StripTags("<color=mauve>x</color>"), "<color=mauve>x");
}

// Japanese wrapping: a box one character too narrow for the sentence would put the full
// stop (or the closing bracket, the long-vowel mark, a small kana) at the head of the next
// line; the character before it goes down with it instead. An opening bracket never ends a
// line.
TEST(TextLayoutWrap, JapaneseMarksNeitherBeginNorEndALine) {
    struct Case {
        std::u32string text;
        char32_t mark;
        bool atStart;  // the mark may not begin a line (else: may not end one)
    };
    const std::vector<Case> cases = {
        {U"あいうえお。かきくけこ", U'。', true},
        {U"あいうえお、かきくけこ", U'、', true},
        {U"「あいうえ」かきくけこ", U'」', true},
        {U"あいうえおーかきくけこ", U'ー', true},
        {U"あいうえおっかきくけこ", U'っ', true},
        {U"あいう「えお」かきく", U'「', false},
    };
    engine::TextStyle style;
    style.pixelSize = 24;
    engine::GlyphCache& cache = engine::GlyphCache::Get();
    const float cell = static_cast<float>(cache.GetGlyph(U'あ', style.pixelSize).advance);
    ASSERT_GT(cell, 0.0f);
    for (const Case& c : cases) {
        std::string utf8;
        for (char32_t ch : c.text) {
            const uint32_t v = static_cast<uint32_t>(ch);
            if (v < 0x800) {
                utf8 += static_cast<char>(0xC0 | (v >> 6));
                utf8 += static_cast<char>(0x80 | (v & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | (v >> 12));
                utf8 += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (v & 0x3F));
            }
        }
        SCOPED_TRACE(utf8);
        const engine::Glyph* mark = &cache.GetGlyph(static_cast<uint32_t>(c.mark), style.pixelSize);
        engine::TextLayout layout;
        // Five full-width characters a line: the sixth, the mark in most cases, would wrap.
        const float width = c.atStart ? 5.0f * cell + 0.5f : 4.0f * cell + 0.5f;
        layout.Build(utf8, width, 400, style);
        ASSERT_GE(layout.lineCount(), 2);
        // The first and last glyph of each line, lines told apart by their y.
        std::map<float, std::pair<const engine::Glyph*, const engine::Glyph*>> ends;
        std::map<float, std::pair<float, float>> xs;
        for (const engine::PlacedGlyph& g : layout.glyphs()) {
            auto [it, fresh] = xs.try_emplace(g.y, g.x, g.x);
            if (fresh || g.x <= it->second.first) {
                it->second.first = g.x;
                ends[g.y].first = g.glyph;
            }
            if (fresh || g.x >= it->second.second) {
                it->second.second = g.x;
                ends[g.y].second = g.glyph;
            }
        }
        ASSERT_EQ(static_cast<int>(ends.size()), layout.lineCount());
        size_t glyphs = 0;
        for (auto& [y, e] : ends) {
            if (c.atStart) EXPECT_NE(e.first, mark) << "a line begins with the mark at y " << y;
            else EXPECT_NE(e.second, mark) << "a line ends with the mark at y " << y;
        }
        for (const engine::PlacedGlyph& g : layout.glyphs()) glyphs += g.glyph ? 1 : 0;
        EXPECT_EQ(glyphs, c.text.size()) << "every character is laid out";
    }
}

}  // namespace
