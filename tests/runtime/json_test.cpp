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
