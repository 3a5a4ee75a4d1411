/*
 * Checks the text and number conversions used around server calls: packing a save into base64
 * gzip, drawing passwords, parsing integer replies, and deriving race times, name lengths and a
 * language number. The conversions are static calls fed from small tables, so no server is needed.
 * The language test changes the global settings and puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/server/BackendMaster.h"
#include "core/server/JsonCompressor.h"
#include "core/server/PasswordGenerator.h"
#include "core/server/ServerReply.h"
#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"

namespace {

using game::BackendMaster;
using game::JsonCompressor;

TEST(JsonCompressor, SaveTextIsBase64OfOneGzipStreamAndReadsBack) {
    const std::string docs[] = {"", R"({"a":1})", R"({"name":"ミナ 😀","list":[1,2,3]})", std::string(100000, 'x')};
    for (const auto& doc : docs) {
        const std::string text = JsonCompressor::CompressJson(doc);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        auto bytes = engine::crypto::Base64Decode(text);
        ASSERT_TRUE(bytes);
        // A gzip stream has a 10-byte header and an 8-byte trailer, so even the empty document
        // needs 18 bytes.
        ASSERT_GE(bytes->size(), 18u);
        EXPECT_EQ((*bytes)[0], 0x1f);
        EXPECT_EQ((*bytes)[1], 0x8b);
        EXPECT_EQ(JsonCompressor::DecompressJson(text), doc);
    }
}

TEST(JsonCompressor, TextThatIsNotASaveTextOrUnpacksTooFarIsRefused) {
    const std::string big = JsonCompressor::CompressJson(std::string(1000, 'a'));
    // The second argument caps the unpacked size, inclusively: 1000 bytes pass a cap of 1000 and
    // fail one of 999.
    EXPECT_TRUE(JsonCompressor::DecompressJson(big, 1000));
    EXPECT_FALSE(JsonCompressor::DecompressJson(big, 999));
    const std::string good = JsonCompressor::CompressJson("{}");
    // Cutting four characters leaves whole base64 groups but loses the end of the gzip trailer.
    // The line break falls between two groups, so nothing else is wrong with that text.
    for (const std::string& bad : {std::string("@@@@"), good.substr(0, good.size() - 4), std::string("e30="),
                                   good.substr(0, 8) + "\n" + good.substr(8)}) {
        EXPECT_FALSE(JsonCompressor::DecompressJson(bad)) << bad;
    }
}

TEST(PasswordGenerator, DrawsTheRequestedLengthFromTheAlphabetUsingEveryCharacter) {
    for (int n : {-3, 0, 1, 9, 12}) EXPECT_EQ(game::PasswordGenerator::GeneratePassword(n).size(), size_t(std::max(n, 0)));
    std::map<char, int> counts;
    const int draws = 33 * 600;
    const std::string s = game::PasswordGenerator::GeneratePassword(draws);
    for (char c : s) ++counts[c];
    // 19800 draws over 33 characters average 600 apiece; one that was not drawn reads as 0 below
    // and fails the lower bound.
    EXPECT_EQ(counts.size(), 33u);
    for (char c : game::PasswordGenerator::passwordChars) {
        EXPECT_GT(counts[c], 600 / 2) << c;  // far from any plausible fault, loose enough never to flake
        EXPECT_LT(counts[c], 600 * 2) << c;
    }
    EXPECT_EQ(game::PasswordGenerator::passwordChars.find_first_of("ilo"), std::string::npos);
}

TEST(ServerReply, IntegerRepliesAllowSurroundingBlanksOnly) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"29", 29}, {" 29\n", 29}, {"\t-4 ", -4}, {"+7", 7}, {"", std::nullopt}, {" ", std::nullopt}, {"2 9", std::nullopt}, {"29a", std::nullopt}, {"1.5", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483648", std::numeric_limits<int>::min()}, {"null", std::nullopt}};
    for (const auto& [text, want] : cases) EXPECT_EQ(game::ServerReply::ParseInt(text), want) << text;
}

TEST(BackendMaster, RaceTimeIsMillisecondsInSinglePrecisionAndNamesCountCharacters) {
    const std::pair<float, int> times[] = {{0.7f, 700}, {83.4567f, 83456}, {0.0f, 0}, {1e12f, 2147483647}, {std::nanf(""), 0}, {-1.5f, -1500}};
    // 0.7f lies just below 0.7: multiplied by 1000 in double and cut it would give 699, but in
    // float the product rounds to 700. Too large a time stops at the int maximum, and NaN gives 0.
    for (const auto& [s, ms] : times) EXPECT_EQ(BackendMaster::CronoMilliseconds(s), ms) << s;
    const std::pair<std::string, size_t> names[] = {{"", 0}, {"abc", 3}, {"名前", 2}, {"😀a", 2}};
    // Code points are counted, not bytes or UTF-16 units: the emoji and "a" take five bytes but
    // count as 2.
    for (const auto& [name, n] : names) EXPECT_EQ(BackendMaster::CharacterCount(name), n) << name;
}

TEST(BackendMaster, LanguageNumberFollowsTheSystemLanguage) {
    auto& lang = engine::Settings::Get().lang;
    const auto saved = lang;
    lang = "ja";
    EXPECT_EQ(BackendMaster::SystemLanguageNumber(), 22);
    lang = "en";
    EXPECT_EQ(BackendMaster::SystemLanguageNumber(), 10);
    // EXPECT does not leave the test on failure, so the shared setting is restored in that case
    // too.
    lang = saved;
}

}  // namespace
