#include <gtest/gtest.h>

#include "runtime/json.h"

namespace rt {
namespace {

TEST(JsonTest, MalformedAndDeepTextIsAnErrorValue) {
    for (const std::string bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "<html>"})
        EXPECT_FALSE(parseJson(bad)) << bad;
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(parseJson(std::string(65, '[') + std::string(65, ']')));
    // Brackets inside strings do not count as nesting.
    EXPECT_TRUE(parseJson("{\"a\": \"" + std::string(200, '[') + "\\\"\"}"));
}

TEST(JsonTest, OnlyWellFormedUtf8IsUtf8) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"levelsUnlocked", true},
        {"\xc3\xa9t\xc3\xa9", true},          // été
        {"\xe2\x82\xac", true},                // the euro sign
        {"\xf0\x9f\x94\x91", true},            // a key, beyond the first plane
        {"\xff\xfe", false},
        {"\xc3", false},                      // cut short
        {"\xc0\xaf", false},                  // an overlong slash
        {"\xed\xa0\x80", false},              // a surrogate
        {"\xf4\x90\x80\x80", false},          // past U+10FFFF
        {"a\x80" "b", false},                 // a lone continuation byte
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(validUtf8(text), valid) << text;
}

TEST(JsonTest, NumbersAreWrittenAsPlainDigits) {
    struct Case {
        Json value;
        const char* text;
    } cases[] = {{5, "5"},           {5.0, "5"},        {-3.0, "-3"},   {2.5, "2.5"},
                 {1e10, "10000000000"}, {0.1, "0.1"},   {true, "true"}, {"x", "\"x\""}};
    for (const auto& c : cases) EXPECT_EQ(writeJson(c.value), c.text);
    EXPECT_EQ(writeJson(Json{{"a", 1.0}, {"b", Json::array({2.0, "t"})}}), "{\"a\":1,\"b\":[2,\"t\"]}");
}

}  // namespace
}  // namespace rt
