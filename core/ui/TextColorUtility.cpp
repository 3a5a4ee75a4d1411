/*
 * Wraps a text in a rich-text colour tag by appending, leaving both arguments unaltered.
 */
#include "core/ui/TextColorUtility.h"

namespace game {

std::string TextColorUtility::ApplyColor(const std::string& text, const std::string& color) {
    std::string out = "<color=";
    out += color;
    out += ">";
    out += text;
    out += "</color>";
    return out;
}

}  // namespace game
