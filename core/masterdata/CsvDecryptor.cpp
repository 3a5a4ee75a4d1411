/*
 * Converts master tables between CSV text and Base64 cipher text. Both directions check the key
 * and IV lengths first, then run Base64 and AES in opposite orders; each failure becomes a
 * MasterDataError, so a returned string is a completed conversion.
 */
#include "core/masterdata/CsvDecryptor.h"

#include "core/masterdata/MasterBase.h"
#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"

namespace game {

namespace {

// Sizes are counted in bytes: 32 for an AES-256 key and 16 for the IV, which equals the AES block.
// A non-ASCII character in UTF-8 takes more than one byte and would throw off the count.
void CheckKey(std::string_view key, std::string_view iv) {
    if (key.size() != 32) throw MasterDataError("the table key must be 32 characters, not " + std::to_string(key.size()));
    if (iv.size() != 16) throw MasterDataError("the table IV must be 16 characters, not " + std::to_string(iv.size()));
}

}  // namespace

std::string CsvDecryptor::Decrypt(std::string_view encryptedText) {
    // Settings are read at each call, so a changed key applies to the next table.
    const auto& s = engine::Settings::Get();
    return Decrypt(encryptedText, s.tableKey, s.tableIv);
}

std::string CsvDecryptor::Decrypt(std::string_view encryptedText, std::string_view key, std::string_view iv) {
    CheckKey(key, iv);
    auto cipher = engine::crypto::Base64Decode(encryptedText, true);
    if (!cipher) throw MasterDataError("the table text is not valid Base64");
    auto plain = engine::crypto::AesCbcDecrypt(engine::crypto::ToBytes(key), engine::crypto::ToBytes(iv), cipher->data(),
                                               cipher->size());
    if (!plain) throw MasterDataError("the table does not decrypt (wrong key or bad padding)");
    return engine::crypto::ToString(*plain);
}

std::string CsvDecryptor::Encrypt(std::string_view plainText, std::string_view key, std::string_view iv) {
    CheckKey(key, iv);
    // The text is encrypted byte for byte, with no change of encoding.
    auto cipher = engine::crypto::AesCbcEncrypt(engine::crypto::ToBytes(key), engine::crypto::ToBytes(iv),
                                                reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
    if (!cipher) throw MasterDataError("encryption failed");
    return engine::crypto::Base64Encode(*cipher);
}

}  // namespace game
