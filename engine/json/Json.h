#pragma once
// The one JSON parse and serialisation for outside data: save documents, store wrappers,
// map files, downloaded saves, server replies, scene, settings and table files all go
// through here.
//
// Parse refuses a text nested deeper than kMaxDepth before nlohmann sees it (the depth is
// counted over the bytes, without recursion), so no text can exhaust the stack there or
// later when the value is serialised, copied or walked. It never throws: a text it cannot
// take gives a discarded value, as nlohmann's parse(text, nullptr, false) does, and `why`
// tells the cause.
//
// Dump never throws either: invalid UTF-8 in a string is written with U+FFFD in place of
// the bad bytes, and a value nested deeper than the limit (only a value built by hand can
// be) gives nullopt instead of overflowing the stack.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

// Ample for every document the game writes (a save nests about 8 levels).
inline constexpr int kMaxDepth = 64;

enum class ParseError {
    None,
    TooDeep,    // nested deeper than the limit
    Malformed,  // not JSON (also an empty text)
};

const char* ToString(ParseError e);

// The nesting depth of a JSON text: 0 for a scalar, 1 for [] or {}, ... Counting stops
// once it passes `stopAbove`, so the result is then stopAbove + 1. Brackets inside strings
// do not count. Exact for valid JSON; for other text the parse fails anyway.
int TextDepth(std::string_view text, int stopAbove = kMaxDepth);

// The nesting depth of a value, walked without recursion (0 for a scalar).
std::size_t Depth(const nlohmann::json& value);
std::size_t Depth(const nlohmann::ordered_json& value);

// Discarded (is_discarded()) when the text is too deep or not JSON.
nlohmann::json Parse(std::string_view text, ParseError* why = nullptr, int maxDepth = kMaxDepth);
nlohmann::ordered_json ParseOrdered(std::string_view text, ParseError* why = nullptr, int maxDepth = kMaxDepth);

// The text of a value (indent -1: compact). Invalid UTF-8 is replaced; nullopt only for a
// value nested deeper than maxDepth or when memory runs out.
std::optional<std::string> Dump(const nlohmann::json& value, int indent = -1, int maxDepth = kMaxDepth);
std::optional<std::string> Dump(const nlohmann::ordered_json& value, int indent = -1, int maxDepth = kMaxDepth);

// Text with every invalid UTF-8 sequence replaced by U+FFFD (valid text is returned as is).
std::string ReplaceInvalidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace engine::json
