#pragma once
// Base64, gzip, AES-256-CBC and a cryptographic random source.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<uint8_t>;

std::string Base64Encode(const uint8_t* data, size_t size);
inline std::string Base64Encode(const Bytes& b) { return Base64Encode(b.data(), b.size()); }
inline std::string Base64Encode(std::string_view s) {
    return Base64Encode(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
// Strict: standard alphabet, '=' padding, length a multiple of 4 once white space is
// dropped (only when ignoreWhitespace). Anything else gives nullopt.
std::optional<Bytes> Base64Decode(std::string_view text, bool ignoreWhitespace = false);

// gzip (RFC 1952) of the bytes; level 1 (fastest) to 9 (smallest), default 6.
Bytes Gzip(const uint8_t* data, size_t size, int level);
// gzip with run-length matching only: several times faster on long runs of equal bytes
// (packed grid columns), still a standard stream that Gunzip reads.
Bytes GzipRuns(const uint8_t* data, size_t size);
inline Bytes Gzip(const uint8_t* data, size_t size) { return Gzip(data, size, 6); }
inline Bytes Gzip(std::string_view s) { return Gzip(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
// nullopt for corrupt input, or when the output would exceed maxOutput bytes.
std::optional<Bytes> Gunzip(const uint8_t* data, size_t size, size_t maxOutput);
inline std::optional<Bytes> Gunzip(const Bytes& b, size_t maxOutput) { return Gunzip(b.data(), b.size(), maxOutput); }

// AES-256-CBC with PKCS#7 padding. key must be 32 bytes and iv 16 bytes, else nullopt.
std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size);
// nullopt on a wrong key size, bad padding or any cipher failure.
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size);

// The system random source failed: nothing random can be made, and no fixed value stands
// in for one (a player ID of all zeros, the same password for every player).
class RandomSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cryptographically strong random bytes. Throws RandomSourceError (and logs) when the
// system source fails.
Bytes RandomBytes(size_t n);
// A random index in [0, bound) without modulo bias, from RandomBytes (0 for a bound of 0
// or 1, which has no other value). Throws RandomSourceError as RandomBytes does.
uint32_t RandomBelow(uint32_t bound);
// n characters drawn uniformly from alphabet. Throws RandomSourceError as RandomBytes does.
std::string RandomString(std::string_view alphabet, size_t n);

// Tests: the source RandomBytes draws from (it fills the bytes and says whether it could);
// an empty function restores the system source.
using RandomSource = std::function<bool(uint8_t* out, size_t n)>;
void SetRandomSourceForTests(RandomSource source);

inline Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
inline std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace engine::crypto
