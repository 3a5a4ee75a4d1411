/*
 * Checks Base64, gzip, AES-CBC and the random draws with known vectors, round trips and damaged
 * input. The decoders and the cipher report bad input through an empty result, while the random
 * functions throw when their source fails. That source is shared state, so a test that replaces it
 * has to put it back.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine::crypto;

namespace {

// Reads two digits per byte, so "603d" gives 0x60, 0x3d. A single digit left at the end is
// dropped, and std::stoi throws on a pair that does not start with a hex digit.
Bytes Hex(std::string_view h) {
    Bytes out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

}  // namespace

TEST(Base64, KnownVectorsEncodeAndDecode) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    // Lengths 0 to 6 cover each remainder of a division by 3, and with it each padding: "==" for
    // one byte left over, "=" for two, none for zero.
    for (auto [plain, enc] : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), enc);
        auto dec = Base64Decode(enc);
        ASSERT_TRUE(dec) << enc;
        EXPECT_EQ(ToString(*dec), plain);
    }
    // Every byte value survives, including the characters '+' and '/' of the alphabet.
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    const std::string enc = Base64Encode(all);
    EXPECT_NE(enc.find('+'), std::string::npos);
    EXPECT_NE(enc.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(enc), all);
}

TEST(Base64, RejectsMalformedInput) {
    // In "Zh==" the h stands for 100001: its top two bits finish the byte 'f', and the lower four,
    // 0001, should be zero. "Zg==" has zeros there, so each byte string keeps a single accepted
    // spelling.
    const char* bad[] = {
        "Zg",         // missing padding
        "Zg=",        // short
        "Z===",       // too much padding
        "Zg==Zg==",   // padding in the middle
        "Zm9v-_8=",   // URL-safe alphabet
        "Zm9\x80",    // byte outside the alphabet
        "Zh==",       // non-zero bits under the padding
        "Zm9=",       // likewise for one '='
        "Zm9v Zg==",  // white space when not allowed
        "=Zg=",
    };
    for (const char* b : bad) EXPECT_FALSE(Base64Decode(b)) << b;
}

TEST(Base64, WhiteSpaceOnlyWhereAsked) {
    const std::string wrapped = " Zm9v\r\nYmFy\n\tZg==\n";
    EXPECT_FALSE(Base64Decode(wrapped));
    // Without white space this is Zm9vYmFyZg==, 12 characters that decode to 7 bytes.
    auto dec = Base64Decode(wrapped, true);
    ASSERT_TRUE(dec);
    EXPECT_EQ(ToString(*dec), "foobarf");
    // White space does not excuse a bad length.
    EXPECT_FALSE(Base64Decode("Zm9v Zg=", true));
}

TEST(Gzip, RoundTripAndHeader) {
    std::string text;
    // The number repeats after 37 entries, which makes the text compress well enough for the size
    // check below.
    for (int i = 0; i < 5000; ++i) text += "{\"stoneIndexNum\":" + std::to_string(i % 37) + ",\"aliveStatusInt\":1},";
    text += "日本語のテキスト";
    const Bytes z = Gzip(text);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(z.size(), 18u);
    EXPECT_EQ(z[0], 0x1f);  // gzip magic, not a zlib stream
    EXPECT_EQ(z[1], 0x8b);
    EXPECT_LT(z.size(), text.size() / 4);
    auto back = Gunzip(z, text.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(ToString(*back), text);

    // Empty text still makes a valid stream, and a cap of 0 is enough to read it back.
    auto empty = Gunzip(Gzip(std::string_view()), 0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Gzip, OutputCapRefusesToInflatePastIt) {
    const std::string zeros(1 << 20, '\0');  // compresses to about a kilobyte
    const Bytes z = Gzip(zeros);
    EXPECT_TRUE(Gunzip(z, zeros.size()));
    // The cap is inclusive: 1048576 passes and 1048575 fails. Too much output gives no result at
    // all, not a shortened one.
    EXPECT_FALSE(Gunzip(z, zeros.size() - 1));
    EXPECT_FALSE(Gunzip(z, 1000));
}

TEST(Gzip, RejectsCorruptInput) {
    const Bytes z = Gzip(std::string_view("some text that is long enough to matter, some text"));
    // Removes part of the 8-byte trailer, so the checksum and length can't be read in full.
    Bytes truncated(z.begin(), z.end() - 5);
    Bytes flipped = z;
    // The trailer holds four CRC bytes and then four length bytes, so size - 6 is the third CRC
    // byte.
    flipped[z.size() - 6] ^= 0x55;  // CRC32 field
    Bytes trailing = z;
    trailing.push_back(0);
    Bytes notGzip = ToBytes("plain text, not compressed");
    // The cap is far above the text's length, so the refusals come from the damage and not from
    // the limit.
    for (const Bytes* b : {&truncated, &flipped, &trailing, &notGzip}) EXPECT_FALSE(Gunzip(*b, 1 << 20));
    EXPECT_FALSE(Gunzip(nullptr, 0, 100));
}

TEST(Aes, NistCbcVectorAndRoundTrip) {
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex(
        "6bc1bee22e409f96e93d7e117393172a"
        "ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef"
        "f69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = Hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
        "9cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461"
        "b2eb05e2c39be9fcda6c19078c6a9d1b");
    auto enc = AesCbcEncrypt(key, iv, plain.data(), plain.size());
    ASSERT_TRUE(enc);
    // A whole-block message gains one full block of PKCS#7 padding.
    ASSERT_EQ(enc->size(), 80u);
    // The vector covers only the four message blocks; the fifth holds the encrypted padding.
    EXPECT_EQ(Bytes(enc->begin(), enc->begin() + 64), expected);
    auto dec = AesCbcDecrypt(key, iv, enc->data(), enc->size());
    ASSERT_TRUE(dec);
    EXPECT_EQ(*dec, plain);

    // Short and empty messages pad to one block.
    for (std::string_view msg : {std::string_view(""), std::string_view("a"), std::string_view("15 bytes long!!")}) {
        auto e = AesCbcEncrypt(key, iv, reinterpret_cast<const uint8_t*>(msg.data()), msg.size());
        ASSERT_TRUE(e);
        // 0, 1 and 15 bytes take 16, 15 and 1 bytes of padding.
        EXPECT_EQ(e->size(), 16u);
        auto d = AesCbcDecrypt(key, iv, e->data(), e->size());
        ASSERT_TRUE(d);
        EXPECT_EQ(ToString(*d), msg);
    }
}

TEST(Aes, WrongKeyBadSizesAndBrokenCipherTextFail) {
    const Bytes key(32, 0x11), iv(16, 0x22);
    const std::string msg = "master table,row 1,row 2,and then some more text";
    auto enc = AesCbcEncrypt(key, iv, reinterpret_cast<const uint8_t*>(msg.data()), msg.size());
    ASSERT_TRUE(enc);

    // A wrong key almost always leaves invalid padding; over many keys it must never
    // give back the message.
    int refused = 0;
    for (int k = 0; k < 64; ++k) {
        Bytes other = key;
        // k + 1 is never 0, so the key always differs from the right one. k = 0 and k = 32 both
        // change byte 0, but with 1 and 33.
        other[static_cast<size_t>(k % 32)] ^= static_cast<uint8_t>(k + 1);
        auto d = AesCbcDecrypt(other, iv, enc->data(), enc->size());
        if (!d) ++refused;
        else EXPECT_NE(ToString(*d), msg);
    }
    // Random bytes end in valid padding about once in 256 times, so nearly all of the 64 keys
    // should be refused. The bound leaves a wide margin.
    EXPECT_GT(refused, 48);

    EXPECT_FALSE(AesCbcEncrypt(Bytes(31, 1), iv, enc->data(), 4));
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(15, 1), enc->data(), 4));
    // 16 bytes is a valid AES-128 key length, but it is refused here.
    EXPECT_FALSE(AesCbcDecrypt(Bytes(16, 1), iv, enc->data(), enc->size()));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, enc->data(), enc->size() - 1));  // not whole blocks
    // Padding makes even an empty message one block long, so empty cipher text can't be genuine.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, enc->data(), 0));
}

TEST(Random, DrawsAreInRangeAndVaried) {
    EXPECT_EQ(RandomBytes(0).size(), 0u);
    const Bytes a = RandomBytes(32), b = RandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);

    const std::string alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string s = RandomString(alphabet, 12);
        ASSERT_EQ(s.size(), 12u);
        for (char c : s) {
            ASSERT_NE(alphabet.find(c), std::string::npos);
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), alphabet.size());  // 2400 draws reach all 32 letters
    // A bound of 1 leaves only 0 as a result, and 0x80000001 no longer fits a signed 32-bit
    // integer.
    for (uint32_t bound : {1u, 2u, 3u, 1000u, 0x80000001u}) {
        for (int i = 0; i < 50; ++i) EXPECT_LT(RandomBelow(bound), bound);
    }
    EXPECT_EQ(RandomBelow(0), 0u);
}

// A failing system source is an error at every draw, never a fixed value.
TEST(Random, AFailingSourceThrowsInsteadOfGivingAFixedValue) {
    int calls = 0;
    // The lambda holds calls by reference, so it must be uninstalled before this test returns.
    SetRandomSourceForTests([&calls](uint8_t*, size_t) {
        ++calls;
        return false;
    });
    EXPECT_THROW(RandomBytes(16), RandomSourceError);
    EXPECT_THROW(RandomBelow(32), RandomSourceError);
    EXPECT_THROW(RandomString("ABCDEFGH", 12), RandomSourceError);
    // One request per draw: a failure is not retried, and RandomString gives up at its first
    // character.
    EXPECT_EQ(calls, 3);
    // Nothing to draw needs no source.
    EXPECT_EQ(RandomBytes(0).size(), 0u);
    EXPECT_EQ(RandomBelow(1), 0u);
    // An empty function brings back the normal source, as the next draw shows.
    SetRandomSourceForTests({});
    EXPECT_EQ(RandomBytes(8).size(), 8u);
}
