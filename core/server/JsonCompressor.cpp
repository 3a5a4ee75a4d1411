/*
 * Packs save text with gzip first and Base64 second; unpacking runs the steps in reverse, and a
 * failure in either one gives nullopt.
 */
#include "core/server/JsonCompressor.h"

#include "engine/crypto/Crypto.h"

namespace game {

std::string JsonCompressor::CompressJson(const std::string& json) {
    return engine::crypto::Base64Encode(engine::crypto::Gzip(json));
}

std::optional<std::string> JsonCompressor::DecompressJson(const std::string& compressedBase64, size_t maxBytes) {
    auto packed = engine::crypto::Base64Decode(compressedBase64);
    if (!packed) return std::nullopt;
    // maxBytes limits the unpacked text, not the Base64 input.
    auto text = engine::crypto::Gunzip(*packed, maxBytes);
    if (!text) return std::nullopt;
    return engine::crypto::ToString(*text);
}

}  // namespace game
