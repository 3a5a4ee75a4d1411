/*
 * Turns cell texts into numbers and passes name and text pairs on to a record's SetField. The
 * parsers accept a text only as a whole and otherwise throw MasterDataError quoting it, so a bad
 * cell never becomes a silent 0.
 */
#include "core/masterdata/MasterBase.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

template <class Int>
Int ParseInteger(std::string_view text, const char* what) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // from_chars takes '-' but not '+'; a sign alone or a doubled sign is no number.
    if (digits.empty() || digits.front() == '+' || (text.front() == '+' && digits.front() == '-')) {
        throw MasterDataError("\"" + std::string(text) + "\" is not " + what);
    }
    Int v{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 10);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and only
    // the end test rejects it; a value too large for Int is reported through ec.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        throw MasterDataError("\"" + std::string(text) + "\" is not " + what);
    }
    return v;
}

}  // namespace

int32_t ParseMasterInt(std::string_view text) { return ParseInteger<int32_t>(text, "a 32-bit integer"); }

int64_t ParseMasterLong(std::string_view text) { return ParseInteger<int64_t>(text, "a 64-bit integer"); }

float ParseMasterFloat(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    float v = 0.0f;
    // The empty test must come first, as front() on an empty view is undefined.
    bool ok = !digits.empty() && digits.front() != '+' && !(text.front() == '+' && digits.front() == '-');
    if (ok) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::general);
        // from_chars also reads "inf" and "nan"; isfinite turns them away.
        ok = ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(v);
    }
    if (!ok) throw MasterDataError("\"" + std::string(text) + "\" is not a number");
    return v;
}

void MasterBase::Load(const std::vector<std::pair<std::string, std::string>>& values) {
    // A throw ends the loop and leaves the fields set so far; a repeated name overwrites the
    // earlier value.
    for (const auto& [name, value] : values) SetField(name, value);
}

}  // namespace game
