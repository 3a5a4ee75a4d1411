/*
 * Reads fields of server replies, giving nullopt for a missing key, a wrong type or an
 * out-of-range number. TextField and IntField take both JSON strings and JSON integers; IntField
 * passes strings on to ParseInt.
 */
#include "core/server/ServerReply.h"

#include <charconv>
#include <limits>

namespace game {

std::optional<int> ServerReply::ParseInt(const std::string& text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    // from_chars itself refuses a leading '+'.
    if (*first == '+') ++first;  // "+5" reads as 5, as a lenient integer reader would
    int v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    // p must reach the end, so "12a" fails instead of giving 12; 2147483648 fails through ec.
    if (ec != std::errc() || p != last) return std::nullopt;
    return v;
}

std::optional<std::string> ServerReply::TextField(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // The integer 12 becomes "12"; 12.0 is a float to the library and is refused.
    if (it->is_number_integer()) return it->dump();
    return std::nullopt;
}

std::optional<int> ServerReply::IntField(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned. They are compared at full width
        // before the cast, since values above 2^63-1 would turn negative if read as int64_t.
        if (it->is_number_unsigned()) {
            auto u = it->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto v = it->get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        // No white space inside a field.
        if (s.empty() || s.front() == ' ' || s.back() == ' ') return std::nullopt;
        return ParseInt(s);
    }
    return std::nullopt;
}

}  // namespace game
