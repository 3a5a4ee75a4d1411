#pragma once
#include <string>

namespace game {

// Rich-text colouring of a text (enchant names in orange, "#FFA500").
class TextColorUtility {
public:
    // "<color=" + color + ">" + text + "</color>".
    static std::string ApplyColor(const std::string& text, const std::string& color);
};

}  // namespace game
