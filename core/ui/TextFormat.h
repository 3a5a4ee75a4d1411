#pragma once
// Number texts of the screens.
#include <cstdint>
#include <string>

namespace game {

// Thousands separators, no decimals: 1234567 -> "1,234,567", -1000 -> "-1,000".
std::string FormatN0(int64_t v);

// "<color=" + color + ">" + text + "</color>".
struct TextColorUtility {
    static std::string ApplyColor(const std::string& text, const std::string& color) {
        return "<color=" + color + ">" + text + "</color>";
    }
};

}  // namespace game
