#pragma once
// Number texts of the screens.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Thousands separators, no decimals: 1234567 -> "1,234,567", -1000 -> "-1,000".
std::string FormatN0(int64_t v);

// The pieces one after another, built by appending (GCC 12 warns falsely on
// "text" + std::to_string(...)).
inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s.append(p);
    return s;
}

}  // namespace game
