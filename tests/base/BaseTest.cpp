/*
 * Pins down the edge cases of small helpers for JSON, strings and dates. The tests need no fixture
 * and share no state, so each can be read and run alone. Most of them compare a result with a
 * value written out by hand.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Strings.h"

TEST(Json, KeepsMemberOrderAndWritesCompactly) {
    // The number is 2 to the power 53, plus 1, which a double cannot hold: it must be kept as an
    // integer.
    EXPECT_EQ(WriteJson(*ParseJson(R"({ "b": 9007199254740993, "a": ["[\"{"] })")),
              R"({"b":9007199254740993,"a":["[\"{"]})");
}

// A key that comes again keeps its first place and takes its last value, in a small object as in one large
// enough for its keys to be indexed. build/desktop/bench times large ones.
TEST(Json, AKeyThatComesAgainKeepsItsPlaceAndTakesItsLastValue) {
    EXPECT_EQ(WriteJson(*ParseJson(R"({"b":1,"a":[{"c":2,"c":3}],"b":4})")), R"({"b":4,"a":[{"c":3}]})");
    constexpr int memberCount = 1'000;
    std::string text = "{";
    // Runs from m999 down to m0, so that neither sorting nor counting up gives the expected order.
    for (int member = memberCount; member-- > 0;) text += fmt::format(R"("m{}":{},)", member, member);
    text += R"("m7":"again"})";
    const std::optional<Json> object = ParseJson(text);
    ASSERT_TRUE(object);
    ASSERT_EQ(object->size(), memberCount);
    EXPECT_EQ(object->begin().key(), fmt::format("m{}", memberCount - 1));
    EXPECT_EQ(object->back(), 0);
    EXPECT_EQ(object->at("m7"), "again");
    // Place 992 counted from zero, since m999 stands at place 0.
    EXPECT_EQ(std::next(object->begin(), memberCount - 8).key(), "m7");
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The third text is given its length, so that it goes on past the null byte: a reader that
    // stops there would accept it.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{}\0x", 4), deep}) {
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 10);
    }
}

TEST(Json, PunctuationInsideAStringIsPassedOver) {
    // In each text the first punctuation outside a string is the last character.
    for (const std::string text : {R"("",)", R"("[,":1})", R"("a\"{"])", R"("a\\",)", R"("\\\",",)"})
        EXPECT_EQ(FindJsonPunctuation(text, 0), text.size() - 1) << text;
    // The string never ends, so the result is the length of the text.
    EXPECT_EQ(FindJsonPunctuation(R"("cut, off)", 0), 9);
}

TEST(Strings, ParseIntTakesOnlyAWholeNumberThatFits) {
    EXPECT_EQ(ParseInt("-2147483648"), -2147483648);
    for (const char* text : {"", "1x", " 1", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Strings, ReplaceAllReplacesEveryMatchOnce) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* replaced;
    } cases[] = {
        {"a<b<<", "<", "&lt;", "a&lt;b&lt;&lt;"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
        {"abab", "ab", "abab", "abababab"},       {"xyz", "q", "r", "xyz"}, {"<<", "<", "", ""},
    };
    for (const auto& [text, from, to, replaced] : cases)
        EXPECT_EQ(ReplaceAll(text, from, to), replaced) << text;
}

TEST(Strings, PercentEncodeLeavesNothingThatAnAddressInterprets) {
    EXPECT_EQ(PercentEncode("a-1&b=/# é"), "a-1%26b%3D%2F%23%20%C3%A9");
}

TEST(DateTime, CountsSecondsWithoutATimeZone) {
    constexpr DateTime leapDay{2024, 2, 29, 23, 59, 58};
    EXPECT_EQ(leapDay.ToSeconds(), 1709251198);
    // Two seconds later it is midnight on the first of March.
    EXPECT_EQ(DateTime::FromSeconds(1709251198 + 2), (DateTime{2024, 3, 1}));
}
