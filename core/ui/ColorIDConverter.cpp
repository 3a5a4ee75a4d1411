/*
 * Turns the start of a player ID into six colour names, using two fixed tables that are exact
 * inverses of each other.
 */
#include "core/ui/ColorIDConverter.h"

namespace game {

const std::map<std::string, int>& ColorIDConverter::colorToValue() {
    static const std::map<std::string, int> m{{"red", 0}, {"blue", 1}, {"yellow", 2}, {"green", 3}, {"purple", 4}, {"white", 5}, {"black", 6}};
    return m;
}

const std::map<int, std::string>& ColorIDConverter::valueToColor() {
    static const std::map<int, std::string> m{{0, "red"}, {1, "blue"}, {2, "yellow"}, {3, "green"}, {4, "purple"}, {5, "white"}, {6, "black"}};
    return m;
}

std::vector<std::string> ColorIDConverter::Encode12DigitIDToColors(const std::string& id12) {
    if (id12.size() < 3) throw std::invalid_argument("IDは12桁以上必要ですわ。");
    int v = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t k = passwordChars.find(id12[i]);
        if (k == std::string::npos) throw std::invalid_argument("不正な文字が含まれていますわ。");
        v = v * 31 + static_cast<int>(k);
    }
    std::vector<std::string> out(6);
    // Digits come out lowest first, so the list is filled from the back: 012 gives 1 * 31 + 2 =
    // 33, which is 4 * 7 + 5, so four times red, then purple, then white.
    for (int i = 5; i >= 0; --i) {
        out[static_cast<size_t>(i)] = valueToColor().at(v % 7);
        v /= 7;
    }
    return out;
}

}  // namespace game
