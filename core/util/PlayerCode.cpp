/*
 * Draws random codes from passwordChars; a length of zero or less gives an empty string.
 */
#include "core/util/PlayerCode.h"

#include "engine/crypto/Crypto.h"

namespace game {

std::string PlayerCode::Generate(int length) {
    if (length <= 0) return {};
    return engine::crypto::RandomString(passwordChars, static_cast<size_t>(length));
}

}  // namespace game
