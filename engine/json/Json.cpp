/*
 * Converts outside text to nlohmann values and back, checking a nesting limit in both directions.
 * Parsing counts brackets over the raw bytes and hands the text to nlohmann once the count is
 * within the limit; dumping measures the built value in the same spirit before serialising it. The
 * sorted and the insertion-ordered value types share one template per direction, and the public
 * functions just pick the type. The UTF-8 functions stand apart from that path, since dumping uses
 * nlohmann's own replacement handler. No state is kept between calls.
 */
#include "engine/json/Json.h"

#include <new>
#include <utility>
#include <vector>

namespace engine::json {

const char* ToString(ParseError e) {
    switch (e) {
        case ParseError::None: return "none";
        case ParseError::TooDeep: return "nested too deep";
        case ParseError::Malformed: return "not JSON";
    }
    return "?";
}

// With stopAbove 1, the text [[1]] returns 2 at the second bracket and the rest is not read.
int TextDepth(std::string_view text, int stopAbove) {
    int depth = 0;
    int deepest = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string: a backslash escapes the next byte.
            for (++i; i < n && text[i] != '"'; ++i) {
                // A backslash as the last byte pushes i past n; the i < n tests still end both
                // loops.
                if (text[i] == '\\') ++i;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > stopAbove) return deepest;
            }
        } else if (c == ']' || c == '}') {
            // Stray closers must not take the depth below zero, or "]][" would count 0 instead of
            // 1.
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

namespace {

// Walks with an explicit stack of containers, each paired with the depth around it. For {"a":[1]}
// the object goes in with 0 and counts 1, its array goes in with 1 and counts 2, and the scalar is
// not pushed.
template <class J>
std::size_t DepthOf(const J& value) {
    std::size_t deepest = 0;
    std::vector<std::pair<const J*, std::size_t>> stack;
    stack.emplace_back(&value, 0);
    while (!stack.empty()) {
        auto [v, d] = stack.back();
        stack.pop_back();
        if (!v->is_structured()) continue;
        const std::size_t here = d + 1;
        if (here > deepest) deepest = here;
        for (const auto& child : *v) {
            if (child.is_structured()) stack.emplace_back(&child, here);
        }
    }
    return deepest;
}

template <class J>
J ParseAs(std::string_view text, ParseError* why, int maxDepth) {
    auto set = [&](ParseError e) {
        if (why) *why = e;
    };
    if (TextDepth(text, maxDepth) > maxDepth) {
        set(ParseError::TooDeep);
        return J(J::value_t::discarded);
    }
    try {
        // The last two arguments mean no callback and no exceptions, so a syntax error shows up as
        // a discarded value.
        J j = J::parse(text.begin(), text.end(), nullptr, false);
        set(j.is_discarded() ? ParseError::Malformed : ParseError::None);
        return j;
    } catch (...) {  // nlohmann does not throw here, but memory may run out
        set(ParseError::Malformed);
        return J(J::value_t::discarded);
    }
}

template <class J>
std::optional<std::string> DumpAs(const J& value, int indent, int maxDepth) {
    try {
        // A negative limit becomes 0, which lets scalars through; cast directly to size_t it would
        // turn huge and disable the check.
        if (DepthOf(value) > static_cast<std::size_t>(maxDepth < 0 ? 0 : maxDepth)) return std::nullopt;
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (...) {
        return std::nullopt;
    }
}

// Length of the valid UTF-8 sequence at p[i], or 0 when it is invalid.
size_t SequenceAt(const unsigned char* p, size_t n, size_t i) {
    const unsigned char c = p[i];
    if (c < 0x80) return 1;
    size_t len;
    uint32_t cp;
    // The lead byte gives the length and the top bits of the code point. C3 A9 has length 2 and
    // starts with 3; the loop below makes it (3 << 6) | 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    else return 0;
    if (i + len > n) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char cc = p[i + k];
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Well-formed bits are not enough: C0 80 decodes to 0, which fits in one byte, so it is
    // rejected as overlong. Surrogates and values above 0x10FFFF are rejected too.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

}  // namespace

std::size_t Depth(const nlohmann::json& value) { return DepthOf(value); }
std::size_t Depth(const nlohmann::ordered_json& value) { return DepthOf(value); }

nlohmann::json Parse(std::string_view text, ParseError* why, int maxDepth) {
    return ParseAs<nlohmann::json>(text, why, maxDepth);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, ParseError* why, int maxDepth) {
    return ParseAs<nlohmann::ordered_json>(text, why, maxDepth);
}

std::optional<std::string> Dump(const nlohmann::json& value, int indent, int maxDepth) {
    return DumpAs(value, indent, maxDepth);
}

std::optional<std::string> Dump(const nlohmann::ordered_json& value, int indent, int maxDepth) {
    return DumpAs(value, indent, maxDepth);
}

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        const size_t len = SequenceAt(p, text.size(), i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        const size_t len = SequenceAt(p, text.size(), i);
        // One byte is replaced at a time and decoding resumes at the next, so a cut-off E2 82
        // gives two replacement characters.
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.data() + i, len);
            i += len;
        }
    }
    return out;
}

}  // namespace engine::json
