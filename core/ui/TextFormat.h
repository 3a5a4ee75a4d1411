#pragma once
// Number texts of the screens.
#include <cstdint>
#include <string>

namespace game {

// Thousands separators, no decimals: 1234567 -> "1,234,567", -1000 -> "-1,000".
std::string FormatN0(int64_t v);

}  // namespace game
