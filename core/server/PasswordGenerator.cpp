#include "core/server/PasswordGenerator.h"

#include "engine/crypto/Crypto.h"

namespace game {

std::string PasswordGenerator::GeneratePassword(int length) {
    if (length <= 0) return {};
    return engine::crypto::RandomString(passwordChars, static_cast<size_t>(length));
}

}  // namespace game
