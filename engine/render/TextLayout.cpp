/*
 * Turns UTF-8 text, with optional colour tags, into glyphs placed inside a box. Parse follows the
 * tags with a colour stack and decodes the text between them into one coloured code point per Run.
 * Build measures those runs through the shared GlyphCache and cuts them into lines, then places
 * glyphs in a second pass, because vertical alignment needs the final line count. StripTags goes
 * through the same parser, so it removes exactly the tags that Build applies when rich text is on.
 */
#include "engine/render/TextLayout.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Decides where a line may break without a space. Hangul syllables (from U+AC00) fall outside
// these ranges, so such text wraps at spaces like Latin text.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Japanese line breaking: closing marks, the full stop and comma, the long-vowel mark and
// the small kana never begin a line; opening brackets never end one.
bool NoLineStart(uint32_t c) {
    static const std::u32string kMarks =
        U"、。，．・：；？！ー‐～…」』）］｝〕〉》】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return kMarks.find(static_cast<char32_t>(c)) != std::u32string::npos;
}
bool NoLineEnd(uint32_t c) {
    static const std::u32string kMarks = U"「『（［｛〔〈《【";
    return kMarks.find(static_cast<char32_t>(c)) != std::u32string::npos;
}

struct Run {
    uint32_t cp;
    Color color;
};

// Leaves *out untouched on failure, so the caller can keep a broken tag as text.
bool ParseHex(const std::string& hex, Color* out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // strtoul alone would also accept a sign, leading blanks or an "0x" prefix, so each character
    // is checked first.
    for (char ch : hex)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    // Six digits carry no alpha: FF8000 becomes FF8000FF, fully opaque.
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    *out = Color::FromRGBA32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                             static_cast<uint8_t>(v));
    return true;
}

// The colour names a tag may use instead of a hex code.
bool ParseName(const std::string& name, Color* out) {
    struct Named {
        const char* name;
        uint32_t rgba;
    };
    // Packed with red in the top byte and alpha in the lowest, the order ParseHex also uses. The
    // match is exact and case-sensitive, so "Red" is not found.
    static const Named names[] = {{"red", 0xFF0000FF}, {"green", 0x008000FF}, {"blue", 0x0000FFFF}, {"yellow", 0xFFFF00FF}, {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"orange", 0xFFA500FF}, {"grey", 0x808080FF}, {"gray", 0x808080FF}};
    for (const Named& n : names) {
        if (name == n.name) {
            *out = Color::FromRGBA32(static_cast<uint8_t>(n.rgba >> 24), static_cast<uint8_t>(n.rgba >> 16),
                                     static_cast<uint8_t>(n.rgba >> 8), static_cast<uint8_t>(n.rgba));
            return true;
        }
    }
    return false;
}

// Splits rich text into characters with colours; unknown or broken tags stay as text.
std::vector<Run> Parse(const std::string& text, const TextStyle& style) {
    std::vector<Run> out;
    // The bottom entry is the style's own colour and is never popped, so stack.back() is valid
    // even after surplus closing tags.
    std::vector<Color> stack{style.color};
    size_t i = 0;
    std::string plain;
    // Must run before the stack changes, since pending text takes the colour on top at that
    // moment. Cutting at a tag can't split a valid UTF-8 sequence: '<' is ASCII and never occurs
    // inside one.
    auto flush = [&] {
        for (uint32_t c : TextLayout::DecodeUtf8(plain)) out.push_back({c, stack.back()});
        plain.clear();
    };
    while (i < text.size()) {
        if (style.richText && text[i] == '<') {
            if (text.compare(i, 8, "</color>") == 0) {
                flush();
                if (stack.size() > 1) stack.pop_back();
                i += 8;
                continue;
            }
            if (text.compare(i, 8, "<color=#") == 0) {
                size_t end = text.find('>', i);
                Color c;
                if (end != std::string::npos && ParseHex(text.substr(i + 8, end - i - 8), &c)) {
                    flush();
                    // The style's alpha scales the tag's, so fading the whole text fades tagged
                    // parts too: alpha 0.5 in both gives 0.25.
                    c.a *= style.color.a;
                    stack.push_back(c);
                    i = end + 1;
                    continue;
                }
            }
            if (text.compare(i, 7, "<color=") == 0 && text.compare(i, 8, "<color=#") != 0) {
                size_t end = text.find('>', i);
                Color c;
                if (end != std::string::npos && ParseName(text.substr(i + 7, end - i - 7), &c)) {
                    flush();
                    c.a *= style.color.a;
                    stack.push_back(c);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Reached by ordinary bytes and by a '<' that opened no usable tag. Only that one byte is
        // consumed, so the rest of the broken tag follows as text.
        plain.push_back(text[i]);
        ++i;
    }
    flush();
    return out;
}

}  // namespace

// Invalid input never stops the decoding: a bad byte yields U+FFFD and the scan moves on by one
// byte, so it picks up again at the next valid lead byte. A three-byte character cut off after two
// bytes gives two U+FFFD.
std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. Zero marks a byte that can't start a
        // character, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2
                             : (c >> 4) == 14  ? 3
                             : (c >> 3) == 30  ? 4
                                               : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F)
                                 : len == 3   ? (c & 0x0F)
                                              : (c & 0x07);
        bool bad = false;
        // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
        // U+00E9. The length check above keeps these reads inside the string.
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) bad = true;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Encodes the parsed code points back to UTF-8. Bytes that didn't decode come out as an encoded
// U+FFFD, so the result may differ from the input by more than its tags.
std::string TextLayout::StripTags(const std::string& s) {
    TextStyle st;
    st.richText = true;
    std::string out;
    for (const Run& r : Parse(s, st)) {
        uint32_t c = r.cp;
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Replaces any earlier result. Empty text still counts as one line, with the height of one line
// and no glyphs.
void TextLayout::Build(const std::string& text, float boxWidth, float boxHeight, const TextStyle& style) {
    glyphs_.clear();
    lineCount_ = 0;
    contentWidth_ = 0;
    contentHeight_ = 0;
    GlyphCache& cache = GlyphCache::Get();
    int px = style.pixelSize < 1 ? 1 : style.pixelSize;
    std::vector<Run> runs = Parse(text, style);
    float lineStep = static_cast<float>(cache.lineHeight(px)) * style.lineSpacing;

    struct Line {
        size_t begin, end;  // runs
        float width;
    };
    std::vector<Line> lines;
    size_t start = 0;
    // start may equal runs.size(): that gives empty text its single line, and text ending in a
    // newline its empty last line.
    while (start <= runs.size()) {
        float w = 0;
        size_t i = start;
        size_t lastBreak = std::string::npos;  // index after which the line may end
        float widthAtBreak = 0;
        bool newline = false;
        for (; i < runs.size(); ++i) {
            uint32_t c = runs[i].cp;
            // A CJK character may start the next line unless it is a mark that must
            // not, or the one before it must not end this one.
            const bool cjkBreak = IsCjk(c) && !NoLineStart(c) && !(i > start && NoLineEnd(runs[i - 1].cp));
            // Tested before the glyph lookup, so a newline is neither measured nor placed.
            if (c == '\n') {
                newline = true;
                break;
            }
            float adv = static_cast<float>(cache.GetGlyph(c, px).advance);
            // A box width of zero or less turns wrapping off. The small tolerance keeps rounding
            // in the width sum from wrapping a line that just fits, and i > start gives each line
            // at least one character even in a narrower box.
            if (style.wrap && boxWidth > 0 && w + adv > boxWidth + 0.01f && i > start) {
                if (c == ' ') {
                    lastBreak = i;
                    // With no earlier break the line is cut right here, inside a word or even
                    // before a mark that should not begin a line. Otherwise such a mark falls back
                    // to the earlier break and takes the characters before it along.
                    widthAtBreak = w;
                } else if (lastBreak == std::string::npos || cjkBreak) {
                    lastBreak = i;  // break before this character
                    widthAtBreak = w;
                }
                break;
            }
            if (c == ' ') {
                lastBreak = i;
                widthAtBreak = w;
            } else if (cjkBreak && i > start) {
                lastBreak = i;
                widthAtBreak = w;
            }
            w += adv;
        }
        if (i >= runs.size() || newline) {
            lines.push_back({start, i, w});
            if (i >= runs.size()) break;
            start = i + 1;  // skip the newline
            continue;
        }
        // Wrapped: end at the last break opportunity.
        size_t end = lastBreak != std::string::npos && lastBreak > start ? lastBreak : i;
        // With advances of 10 and a box of 50, "abc defg" overflows at 'e'. The last break is the
        // space at index 3, so the line is "abc" with width 30, and the next starts at 'd' once
        // the space is skipped. A break at start itself is ignored, as it would make no progress.
        float width = lastBreak != std::string::npos && lastBreak > start ? widthAtBreak : w;
        lines.push_back({start, end, width});
        start = end;
        while (start < runs.size() && runs[start].cp == ' ') ++start;
        if (start >= runs.size()) break;
    }

    lineCount_ = static_cast<int>(lines.size());
    // Line spacing applies between lines only; the last adds its plain height. Three lines of
    // height 40 at spacing 1.5 take 2 * 60 + 40 = 160.
    contentHeight_ = lineStep * static_cast<float>(lineCount_ > 0 ? lineCount_ - 1 : 0) +
                     static_cast<float>(cache.lineHeight(px));
    // Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so
    // column 2 and row 1. Reordering the enum breaks this.
    int col = static_cast<int>(style.alignment) % 3;
    int row = static_cast<int>(style.alignment) / 3;
    float top = row == 0 ? 0.0f : row == 1 ? (boxHeight - contentHeight_) * 0.5f
                                           : boxHeight - contentHeight_;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& L = lines[li];
        if (L.width > contentWidth_) contentWidth_ = L.width;
        float x = col == 0 ? 0.0f : col == 1 ? (boxWidth - L.width) * 0.5f
                                             : boxWidth - L.width;
        float y = top + lineStep * static_cast<float>(li);
        for (size_t k = L.begin; k < L.end; ++k) {
            const Glyph& g = cache.GetGlyph(runs[k].cp, px);
            // Only the stored position is rounded to whole pixels; x keeps its fraction, so
            // rounding errors don't add up along the line. The glyph pointer refers to what the
            // cache returned and is not a copy.
            glyphs_.push_back({&g, std::floor(x + 0.5f), std::floor(y + 0.5f), runs[k].color});
            x += static_cast<float>(g.advance);
        }
    }
}

}  // namespace engine
