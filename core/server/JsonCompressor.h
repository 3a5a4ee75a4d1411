#pragma once
// The save text exchanged with the game server: standard Base64 (with padding, no line
// breaks) of one gzip stream of the UTF-8 JSON text.
#include <cstddef>
#include <optional>
#include <string>

namespace game {

class JsonCompressor {
public:
    // A downloaded save never unpacks to more than this.
    static constexpr size_t kMaxJsonBytes = 16u << 20;

    static std::string CompressJson(const std::string& json);
    // nullopt for text that is not strict Base64, data that is not one whole gzip stream,
    // or output beyond maxBytes.
    static std::optional<std::string> DecompressJson(const std::string& compressedBase64,
                                                     size_t maxBytes = kMaxJsonBytes);
};

}  // namespace game
