/*
 * Hands PlayerCode::Generate positive lengths only; others give an empty string.
 */
#include "core/server/PasswordGenerator.h"

namespace game {

std::string PasswordGenerator::GeneratePassword(int length) {
    if (length <= 0) return {};
    return PlayerCode::Generate(length);
}

}  // namespace game
