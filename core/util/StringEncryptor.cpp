/*
 * Turns text into Base64 of its AES-CBC ciphertext and back. Sha1 serves HmacSha1, which
 * Pbkdf2HmacSha1 repeats to produce a byte stream, and DeriveKeyIv cuts that stream into key and
 * IV. Both directions derive them afresh on each call, so a text can be read back only under the
 * password and salt it was written with.
 */
#include "core/util/StringEncryptor.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"

namespace game {
namespace {

// Part of the stored format: another count derives another key and IV, and text encrypted earlier
// no longer decrypts.
constexpr int kIterations = 10;

// SHA-1 (FIPS 180-4), enough for the key derivation.
class Sha1 {
public:
    // Input collects in block_ and is compressed whenever 64 bytes are full, so the digest does
    // not depend on how the message is split over calls. On return used_ is below 64.
    void Update(const uint8_t* p, size_t n) {
        total_ += n;
        while (n > 0) {
            const size_t take = std::min(n, size_t{64} - used_);
            std::memcpy(block_.data() + used_, p, take);
            used_ += take;
            p += take;
            n -= take;
            if (used_ == 64) {
                Compress();
                used_ = 0;
            }
        }
    }
    void Update(const std::string& s) { Update(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
    // Ends the hash by feeding the padding through Update, which changes the state, so an object
    // serves for one message only.
    std::array<uint8_t, 20> Final() {
        // Taken before padding, because Update adds the padding bytes to total_ as well.
        const uint64_t bits = total_ * 8;
        const uint8_t one = 0x80;
        Update(&one, 1);
        // Zeros run up to byte 56 to leave 8 for the length. A 60-byte message stands at 61 after
        // the 0x80, so 3 zeros complete that block and 56 more open the next.
        const uint8_t zero = 0;
        while (used_ != 56) Update(&zero, 1);
        uint8_t len[8];
        for (int i = 0; i < 8; ++i) len[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        // These 8 bytes fill the block to 64 and so trigger the last Compress; h_ is complete only
        // after this.
        Update(len, 8);
        std::array<uint8_t, 20> out{};
        for (int i = 0; i < 5; ++i) {
            for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<uint8_t>(h_[i] >> (24 - 8 * b));
        }
        return out;
    }

private:
    static uint32_t Rol(uint32_t v, int s) { return (v << s) | (v >> (32 - s)); }
    void Compress() {
        uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            w[i] = (uint32_t{block_[4 * i]} << 24) | (uint32_t{block_[4 * i + 1]} << 16) |
                   (uint32_t{block_[4 * i + 2]} << 8) | uint32_t{block_[4 * i + 3]};
        }
        for (int i = 16; i < 80; ++i) w[i] = Rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
        for (int i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const uint32_t t = Rol(a, 5) + f + e + k + w[i];
            // The shift runs from e up to a so that each variable is read before it is
            // overwritten; t was computed from the old values.
            e = d;
            d = c;
            c = Rol(b, 30);
            b = a;
            a = t;
        }
        // Adding to the earlier state, not replacing it, chains each block to those before it.
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
    }
    std::array<uint8_t, 64> block_{};
    size_t used_ = 0;
    uint64_t total_ = 0;
    uint32_t h_[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
};

std::array<uint8_t, 20> HmacSha1(const std::string& key, const uint8_t* msg, size_t n) {
    std::array<uint8_t, 64> k{};
    // HMAC needs a key of exactly one 64-byte block: a longer key is replaced by its 20-byte
    // digest, a shorter one keeps the zeros that k starts with.
    if (key.size() > 64) {
        Sha1 s;
        s.Update(key);
        const auto d = s.Final();
        std::memcpy(k.data(), d.data(), d.size());
    } else {
        std::memcpy(k.data(), key.data(), key.size());
    }
    std::array<uint8_t, 64> ipad{}, opad{};
    for (int i = 0; i < 64; ++i) {
        ipad[i] = static_cast<uint8_t>(k[i] ^ 0x36);
        opad[i] = static_cast<uint8_t>(k[i] ^ 0x5C);
    }
    Sha1 inner;
    inner.Update(ipad.data(), ipad.size());
    inner.Update(msg, n);
    const auto ih = inner.Final();
    Sha1 outer;
    outer.Update(opad.data(), opad.size());
    outer.Update(ih.data(), ih.size());
    return outer.Final();
}

struct KeyIv {
    engine::crypto::Bytes key;
    engine::crypto::Bytes iv;
};

KeyIv DeriveKeyIv() {
    const auto& s = engine::Settings::Get();
    const std::string stream = StringEncryptor::Pbkdf2HmacSha1(s.stringEncryptorPassword, s.stringEncryptorSalt,
                                                               kIterations, 48);
    KeyIv k;
    // The 48 derived bytes split into 32 for the AES-256 key and 16 for the IV, one AES block.
    k.key.assign(stream.begin(), stream.begin() + 32);
    k.iv.assign(stream.begin() + 32, stream.end());
    return k;
}

}  // namespace

std::string StringEncryptor::Pbkdf2HmacSha1(const std::string& password, const std::string& salt, int iterations,
                                            size_t dkLen) {
    std::string out;
    out.reserve(dkLen);
    // Each pass yields 20 bytes. For dkLen 48, blocks 1 and 2 are used whole and block 3 gives its
    // first 8 bytes. Numbering starts at 1, as PBKDF2 requires.
    for (uint32_t block = 1; out.size() < dkLen; ++block) {
        std::string msg = salt;
        for (int b = 0; b < 4; ++b) msg.push_back(static_cast<char>(block >> (24 - 8 * b)));
        auto u = HmacSha1(password, reinterpret_cast<const uint8_t*>(msg.data()), msg.size());
        auto t = u;
        // Starts at 1 because the first HMAC is already in u and t; 10 iterations therefore add 9
        // more rounds, each XORed into t.
        for (int i = 1; i < iterations; ++i) {
            u = HmacSha1(password, u.data(), u.size());
            for (size_t j = 0; j < t.size(); ++j) t[j] ^= u[j];
        }
        for (size_t j = 0; j < t.size() && out.size() < dkLen; ++j) out.push_back(static_cast<char>(t[j]));
    }
    return out;
}

std::string StringEncryptor::Encrypt(const std::string& sourceString) {
    const KeyIv k = DeriveKeyIv();
    auto enc = engine::crypto::AesCbcEncrypt(k.key, k.iv, reinterpret_cast<const uint8_t*>(sourceString.data()),
                                             sourceString.size());
    // A cipher failure comes back as an empty string here, whereas Decrypt reports failure as
    // nullopt.
    if (!enc) return {};
    return engine::crypto::Base64Encode(*enc);
}

std::optional<std::string> StringEncryptor::Decrypt(const std::string& sourceString) {
    auto raw = engine::crypto::Base64Decode(sourceString);
    if (!raw) return std::nullopt;
    const KeyIv k = DeriveKeyIv();
    auto dec = engine::crypto::AesCbcDecrypt(k.key, k.iv, raw->data(), raw->size());
    if (!dec) return std::nullopt;
    return engine::crypto::ToString(*dec);
}

}  // namespace game
