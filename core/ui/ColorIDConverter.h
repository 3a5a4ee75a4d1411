#pragma once
// The colour code of a player ID: its first three characters as a base-31 number,
// written as six base-7 digits, each a colour name.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class ColorIDConverter {
public:
    static inline const std::string passwordChars = "0123456789abcdefghjkmnpqrstuvwxyz";
    static const std::map<std::string, int>& colorToValue();
    static const std::map<int, std::string>& valueToColor();

    // Throws std::invalid_argument for an ID shorter than 3 characters ("IDは12桁以上必要ですわ。")
    // and for a first three with a character outside the alphabet ("不正な文字が含まれていますわ。").
    static std::vector<std::string> Encode12DigitIDToColors(const std::string& id12);
};

}  // namespace game
