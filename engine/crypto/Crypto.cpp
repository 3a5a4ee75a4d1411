/*
 * Converts bytes to and from Base64, gzip and AES-256-CBC, and draws random bytes and values
 * derived from them. The decoders answer malformed input with nullopt, the compressors answer a
 * zlib failure with an empty result, and the random functions throw. Both AES directions go
 * through one helper, as do both gzip writers. Random strings are built from random indexes, which
 * are built from random bytes, so a replaced test source reaches all three levels.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>
#include <zlib.h>

#include <array>
#include <climits>
#include <memory>

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value, or -1 when it is outside the alphabet. The fill with -1 has to
// come first: a zeroed entry would read as 'A', whose value is 0.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Lets the unique_ptr free the context on every early return of AesCbc.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

std::optional<Bytes> AesCbc(bool encrypt, const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size) {
    if (key.size() != 32 || iv.size() != 16) return std::nullopt;
    // OpenSSL takes lengths as int; the margin keeps size plus a padding block within that range.
    if (size > static_cast<size_t>(INT_MAX) - 32) return std::nullopt;
    // Padding adds at least one byte, so even an empty text encrypts to 16 bytes and real
    // ciphertext is never empty or a partial block.
    if (!encrypt && (size == 0 || size % 16 != 0)) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding can add a whole block: 16 bytes of input become 32.
    Bytes out(size + 16);
    int len1 = 0;
    if (size > 0 && EVP_CipherUpdate(ctx.get(), out.data(), &len1, data, static_cast<int>(size)) != 1)
        return std::nullopt;
    int len2 = 0;
    // When decrypting, the padding is checked here, so a wrong key usually fails at this step,
    // though by chance it can pass.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) return std::nullopt;
    // Trims to what was written. Encrypting 20 bytes gives 16 from the update and 16 from the
    // final step: 32 of the 36 reserved.
    out.resize(static_cast<size_t>(len1) + static_cast<size_t>(len2));
    return out;
}

}  // namespace

std::string Base64Encode(const uint8_t* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = size - i;
    // One byte left gives two characters and two pads: 0x4D splits into 19 and 16, written "TQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(data[i]) << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text, bool ignoreWhitespace) {
    // Gather the significant characters first so that the length rule applies to them.
    std::string clean;
    const std::string_view* src = &text;
    std::string_view cleanView;
    if (ignoreWhitespace) {
        clean.reserve(text.size());
        for (char c : text)
            if (!IsSpace(c)) clean.push_back(c);
        // The view points into clean, so clean must not change from here on.
        cleanView = clean;
        src = &cleanView;
    }
    const std::string_view s = *src;
    // Empty text passes and decodes to an empty result, not nullopt.
    if (s.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(s.size() / 4 * 3);
    for (size_t i = 0; i < s.size(); i += 4) {
        const bool last = i + 4 == s.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s[i + k];
            if (c == '=') {
                // Padding only at the end of the last quantum, at most two characters.
                if (!last || k < 2) return std::nullopt;
                ++pad;
                v[k] = 0;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            // The cast matters where char is signed: a byte from 0x80 up would otherwise be a
            // negative index.
            const int d = kDecode[static_cast<uint8_t>(c)];
            if (d < 0) return std::nullopt;
            v[k] = d;
        }
        const uint32_t bits = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Canonical form: the bits dropped by the padding must be zero.
        if (pad == 1 && (bits & 0xFF) != 0) return std::nullopt;
        // "TQ==" gives bits 0x4D0000 and passes; "TR==" gives 0x4D1000 and is refused, so each
        // byte sequence has just one accepted spelling.
        if (pad == 2 && (bits & 0xFFFF) != 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(bits >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(bits));
    }
    return out;
}

namespace {
// Declared ahead so that the two public wrappers below can call it.
Bytes Deflate(const uint8_t* data, size_t size, int level, int strategy);
}

Bytes Gzip(const uint8_t* data, size_t size, int level) { return Deflate(data, size, level, Z_DEFAULT_STRATEGY); }
Bytes GzipRuns(const uint8_t* data, size_t size) { return Deflate(data, size, 1, Z_RLE); }

namespace {
// Levels outside 1 to 9 are clamped, so 0 does not select zlib's uncompressed mode. An empty
// result means failure, since even empty input yields a gzip header and trailer.
Bytes Deflate(const uint8_t* data, size_t size, int level, int strategy) {
    z_stream zs{};
    if (level < 1) level = 1;
    if (level > 9) level = 9;
    // windowBits 15 + 16: gzip wrapper.
    if (deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, strategy) != Z_OK) {
        spdlog::error("gzip: deflateInit2 failed");
        return {};
    }
    Bytes out(deflateBound(&zs, static_cast<uLong>(size)) + 32);
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    while (rc == Z_OK || rc == Z_BUF_ERROR) {
        // Only for inputs beyond 4 GiB or an underestimated bound: grow and continue.
        const size_t used = out.size() - zs.avail_out;
        out.resize(out.size() * 2);
        // The resize may have moved the buffer, so the output pointer is rebuilt from the count
        // taken before it.
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(out.size() - used);
        rc = deflate(&zs, Z_FINISH);
    }
    if (rc != Z_STREAM_END) {
        spdlog::error("gzip: deflate failed ({})", rc);
        deflateEnd(&zs);
        return {};
    }
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}
}  // namespace

// Inflates through a fixed buffer, so memory grows with the data really produced and not with a
// size the input claims.
std::optional<Bytes> Gunzip(const uint8_t* data, size_t size, size_t maxOutput) {
    if (size == 0 || size > UINT_MAX) return std::nullopt;
    z_stream zs{};
    // 15 + 16: gzip only (a zlib or raw stream is refused).
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    Bytes out;
    std::array<uint8_t, 64 * 1024> buf;
    int rc = Z_OK;
    while (true) {
        zs.next_out = buf.data();
        zs.avail_out = static_cast<uInt>(buf.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const size_t got = buf.size() - zs.avail_out;
        // Checked before appending, so out never grows past maxOutput; output of exactly maxOutput
        // bytes is accepted.
        if (out.size() + got > maxOutput) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.insert(out.end(), buf.data(), buf.data() + got);
        if (rc == Z_STREAM_END) break;
        if (got == 0 && zs.avail_in == 0) {
            rc = Z_BUF_ERROR;  // truncated stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    // Trailing bytes after the member are refused: the input must be exactly one gzip member.
    if (zs.avail_in != 0) return std::nullopt;
    return out;
}

std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size) {
    return AesCbc(true, key, iv, data, size);
}

std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size) {
    return AesCbc(false, key, iv, data, size);
}

namespace {
// Empty until a test sets it, and an empty function selects the system source.
RandomSource& TestSource() {
    static RandomSource source;
    return source;
}
}  // namespace

void SetRandomSourceForTests(RandomSource source) { TestSource() = std::move(source); }

Bytes RandomBytes(size_t n) {
    Bytes out(n);
    // Zero bytes need no source, so this case never throws.
    if (n == 0) return out;
    // RAND_bytes takes an int count, so a larger request counts as a failed draw. A test source
    // has no such limit.
    const bool drawn = TestSource() ? TestSource()(out.data(), n)
                                    : n <= static_cast<size_t>(INT_MAX) && RAND_bytes(out.data(), static_cast<int>(n)) == 1;
    if (!drawn) {
        spdlog::error("random: the system source failed");
        throw RandomSourceError("the system random source failed");
    }
    return out;
}

uint32_t RandomBelow(uint32_t bound) {
    if (bound <= 1) return 0;
    // Reject draws in the incomplete top range so every value is equally likely.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
    while (true) {
        const Bytes b = RandomBytes(4);
        const uint32_t v = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
        // For a bound of 10 the limit is 4294967290, a multiple of 10; the six draws from there up
        // are thrown away and drawn again.
        if (v < limit) return v % bound;
    }
}

std::string RandomString(std::string_view alphabet, size_t n) {
    std::string out;
    // With no characters to pick from the result is empty, whatever n is; this also keeps index 0
    // of an empty alphabet from being read.
    if (alphabet.empty()) return out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(alphabet[RandomBelow(static_cast<uint32_t>(alphabet.size()))]);
    return out;
}

}  // namespace engine::crypto
