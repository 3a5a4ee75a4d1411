#include "core/ui/TextFormat.h"

namespace game {

std::string FormatN0(int64_t v) {
    const bool neg = v < 0;
    // Magnitude as unsigned so that the smallest value has one too.
    uint64_t m = neg ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string digits = std::to_string(m);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        const size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    if (neg) out.insert(out.begin(), '-');
    return out;
}

}  // namespace game
