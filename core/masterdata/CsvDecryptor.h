#pragma once
// The cipher of the master-data files: Base64 (white space ignored) of AES-256-CBC with
// PKCS#7 of the UTF-8 CSV text. Key (32 ASCII characters) and initialisation vector
// (16 ASCII characters) are the build settings' tableKey and tableIv, the same values
// the csv-encryptor tool reads.
#include <string>
#include <string_view>

namespace game {

class CsvDecryptor {
public:
    // With the key and IV of engine::Settings::Get(). Throws MasterDataError on bad
    // Base64, a key or IV of the wrong length, a wrong key or bad padding.
    static std::string Decrypt(std::string_view encryptedText);
    static std::string Decrypt(std::string_view encryptedText, std::string_view key, std::string_view iv);

    // The authoring side: plain text to Base64 cipher text. Throws MasterDataError on a
    // key or IV of the wrong length.
    static std::string Encrypt(std::string_view plainText, std::string_view key, std::string_view iv);
};

}  // namespace game
