#pragma once
#include <optional>
#include <string>

namespace game {

// AES-256-CBC text encryption with a key and IV derived (PBKDF2-HMAC-SHA1, 10 rounds)
// from the password and salt of the build settings. The settings are never logged.
class StringEncryptor {
public:
    static std::string Encrypt(const std::string& sourceString);
    // nullopt for text that is not Base64, not whole blocks, or badly padded.
    static std::optional<std::string> Decrypt(const std::string& sourceString);

    // PBKDF2 with HMAC-SHA1 (RFC 2898), dkLen bytes.
    static std::string Pbkdf2HmacSha1(const std::string& password, const std::string& salt, int iterations,
                                      size_t dkLen);
};

}  // namespace game
