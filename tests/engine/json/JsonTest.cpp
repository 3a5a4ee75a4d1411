/*
 * Pins down the limits of the JSON wrapper: text or values nested deeper than kMaxDepth are
 * refused, malformed text comes back as a discarded value with a reason, and invalid UTF-8 is
 * replaced on output. Parse and ParseOrdered report through the discarded value and the optional
 * error argument, Dump through an empty optional, so callers check results instead of catching
 * exceptions.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace ej = engine::json;

namespace {

// Nested(3) gives "[[[]]]". The depth must not be negative, as the cast would turn it into a huge
// length.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

// NestedObjects(2) gives {"a":{"a":1}}; the 1 in the middle keeps the text valid, so depth is the
// only ground for refusal.
std::string NestedObjects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "{\"a\":";
    s += "1";
    s += std::string(static_cast<size_t>(depth), '}');
    return s;
}

}  // namespace

TEST(JsonTest, TextDepthCountsBracketsOutsideStrings) {
    EXPECT_EQ(ej::TextDepth("1"), 0);
    EXPECT_EQ(ej::TextDepth("[]"), 1);
    EXPECT_EQ(ej::TextDepth("{\"a\":[1,{\"b\":[]}]}"), 4);
    EXPECT_EQ(ej::TextDepth("[\"[[[[\"]"), 1);
    EXPECT_EQ(ej::TextDepth("[\"\\\"[[[[\"]"), 1);   // an escaped quote does not end the string
    // The result is the limit plus one, enough to tell "too deep" without scanning all 1000
    // brackets.
    EXPECT_EQ(ej::TextDepth(Nested(1000), 64), 65);  // stops counting past the limit
}

TEST(JsonTest, ParseTakesTheLimitAndRefusesDeeper) {
    // Starts as an error, so the check for None proves that a success overwrites it.
    ej::ParseError why = ej::ParseError::Malformed;
    auto ok = ej::Parse(Nested(ej::kMaxDepth), &why);
    EXPECT_FALSE(ok.is_discarded());
    EXPECT_EQ(why, ej::ParseError::None);

    auto deep = ej::Parse(Nested(ej::kMaxDepth + 1), &why);
    EXPECT_TRUE(deep.is_discarded());
    EXPECT_EQ(why, ej::ParseError::TooDeep);

    auto deepObj = ej::ParseOrdered(NestedObjects(ej::kMaxDepth + 1), &why);
    EXPECT_TRUE(deepObj.is_discarded());
    EXPECT_EQ(why, ej::ParseError::TooDeep);
}

TEST(JsonTest, HundredThousandNestedArraysAreRefusedWithoutRecursion) {
    // The 439-byte attack of issue 14 was this shape at 100,000 levels.
    const std::string text = "{\"k\":" + Nested(100000) + "}";
    ej::ParseError why{};
    EXPECT_TRUE(ej::Parse(text, &why).is_discarded());
    EXPECT_EQ(why, ej::ParseError::TooDeep);
    EXPECT_TRUE(ej::ParseOrdered(text, &why).is_discarded());
    // Unclosed brackets too.
    EXPECT_TRUE(ej::Parse(std::string(100000, '['), &why).is_discarded());
    EXPECT_EQ(why, ej::ParseError::TooDeep);
}

TEST(JsonTest, MalformedTextIsDiscardedNotThrown) {
    ej::ParseError why{};
    for (const char* t : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"abc", "{\"a\":1}x"}) {
        EXPECT_TRUE(ej::Parse(t, &why).is_discarded()) << t;
        EXPECT_EQ(why, ej::ParseError::Malformed) << t;
    }
    EXPECT_TRUE(ej::Parse(std::string("\"\xff\""), &why).is_discarded());  // invalid UTF-8 in the text
}

TEST(JsonTest, DumpReplacesInvalidUtf8AndNeverThrows) {
    // The literal is split because c is a hex digit and would otherwise be read as part of the
    // \xfe escape.
    nlohmann::ordered_json j = {{"name", std::string("ab\xff\xfe"
                                                     "c")}};
    auto text = ej::Dump(j);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text,
              "{\"name\":\"ab\xEF\xBF\xBD\xEF\xBF\xBD"
              "c\"}");
    // The text parses back.
    EXPECT_FALSE(ej::ParseOrdered(*text).is_discarded());
    nlohmann::json k = std::string("\xc3");  // a cut sequence
    EXPECT_EQ(ej::Dump(k).value_or(""), "\"\xEF\xBF\xBD\"");
}

TEST(JsonTest, DumpRefusesAValueBuiltDeeperThanTheLimit) {
    nlohmann::json j = 1;
    // Each round wraps the last value in one more array; moving it avoids copying the whole nest
    // every time.
    for (int i = 0; i < 100000; ++i) {
        nlohmann::json a = nlohmann::json::array();
        a.push_back(std::move(j));
        j = std::move(a);
    }
    EXPECT_EQ(ej::Depth(j), 100000u);
    EXPECT_FALSE(ej::Dump(j).has_value());
    // Object, array and inner object make 3 levels; plain values add none.
    nlohmann::json shallow = {{"a", {1, 2, {{"b", nullptr}}}}};
    EXPECT_EQ(ej::Depth(shallow), 3u);
    EXPECT_EQ(ej::Dump(shallow).value_or(""), "{\"a\":[1,2,{\"b\":null}]}");
}

TEST(JsonTest, ReplaceInvalidUtf8) {
    EXPECT_EQ(ej::ReplaceInvalidUtf8("plain"), "plain");
    EXPECT_EQ(ej::ReplaceInvalidUtf8("\xe3\x81\x82"), "\xe3\x81\x82");  // あ
    EXPECT_EQ(ej::ReplaceInvalidUtf8("a\x80z"), "a\xEF\xBF\xBDz");
    // Each of the three bytes is replaced by itself, hence three replacement characters.
    EXPECT_EQ(ej::ReplaceInvalidUtf8("\xed\xa0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
    EXPECT_TRUE(ej::IsValidUtf8("\xf0\x9f\x98\x80"));
    // These two bytes would decode to 0x2F, the slash, which needs only one byte.
    EXPECT_FALSE(ej::IsValidUtf8("\xc0\xaf"));  // overlong
}
