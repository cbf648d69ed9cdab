/*
 * Checks which text, Boolean and 32-bit integer each kind of JSON value becomes, using one table
 * that is run through all three conversions. Arrays and objects have no conversion and give
 * nullopt, while every other value gives a definite result. Two further tests cover doubles that
 * JSON cannot express and the digits chosen for number text.
 */
#include "utils/value_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include "utils/number_text.h"

namespace fw {
namespace {

rt::Json json(const char* text) {
    return rt::Json::parse(text);
}

struct Case {
    const char* input;  // JSON text
    // Strings stay unchanged, spaces included. Null becomes an empty text, which differs from
    // nullopt, and -0.0 loses its sign.
    std::optional<std::string> text;
    // A string is true unless empty, so "false" and "0" are true. The number 0.5 is true although
    // its integer is 0.
    std::optional<bool> boolean;
    // The fraction is cut toward zero, then the value wraps modulo 2^32 into the signed range:
    // 4294967297 gives 1 and 2147483648 gives -2147483648. Strings are trimmed and must be a
    // decimal number as a whole, so " 7 " gives 7 but "7 hints" gives 0.
    std::optional<std::int32_t> integer;
};

// One row per JSON value: what a text, a Boolean and an integer field make of it.
const Case kCases[] = {
    {"5", "5", true, 5},
    {"2.5", "2.5", true, 2},
    {"7.9", "7.9", true, 7},
    {"-7.9", "-7.9", true, -7},
    {"0", "0", false, 0},
    {"0.0", "0", false, 0},
    {"-0.0", "0", false, 0},
    {"0.5", "0.5", true, 0},
    {"1e21", "1e+21", true, -559939584},
    {"1e-7", "1e-7", true, 0},
    {"0.000001", "0.000001", true, 0},
    {"123456789012", "123456789012", true, -1097262572},
    {"2147483647", "2147483647", true, 2147483647},
    {"2147483648", "2147483648", true, -2147483648},
    {"4294967297", "4294967297", true, 1},
    {"-2147483649", "-2147483649", true, 2147483647},
    {"18446744073709551615", "18446744073709551615", true, -1},
    {"1e300", "1e+300", true, 0},
    {"-1.5e300", "-1.5e+300", true, 0},
    {"1.7976931348623157e308", "1.7976931348623157e+308", true, 0},
    {"true", "true", true, 1},
    {"false", "false", false, 0},
    {"null", "", false, 0},
    {R"("")", "", false, 0},
    {R"("false")", "false", true, 0},
    {R"("0")", "0", true, 0},
    {R"("7")", "7", true, 7},
    {R"(" 7 ")", " 7 ", true, 7},
    {R"("\t-12.9\n")", "\t-12.9\n", true, -12},
    {R"("+5")", "+5", true, 5},
    {R"("1e3")", "1e3", true, 1000},
    {R"(".5")", ".5", true, 0},
    {R"("4294967301")", "4294967301", true, 5},
    {R"("1e999")", "1e999", true, 0},
    {R"("1e-999")", "1e-999", true, 0},
    {R"("seven")", "seven", true, 0},
    {R"("7 hints")", "7 hints", true, 0},
    {R"("0x10")", "0x10", true, 0},
    {R"("Infinity")", "Infinity", true, 0},
    {R"("NaN")", "NaN", true, 0},
    {R"("1e")", "1e", true, 0},
    {R"(".")", ".", true, 0},
    {"[]", std::nullopt, std::nullopt, std::nullopt},
    {"[5]", std::nullopt, std::nullopt, std::nullopt},
    {"{}", std::nullopt, std::nullopt, std::nullopt},
};

TEST(ValueConversionTest, EveryJsonValueHasADefinedConversion) {
    for (const auto& c : kCases) {
        const rt::Json v = json(c.input);
        EXPECT_EQ(toText(v), c.text) << c.input;
        EXPECT_EQ(toBoolean(v), c.boolean) << c.input;
        EXPECT_EQ(toInteger(v), c.integer) << c.input;
    }
}

TEST(ValueConversionTest, DoublesOutsideEveryRangeWrapOrVanish) {
    EXPECT_EQ(toInt32(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(toInt32(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    // The fraction goes first, leaving exactly -2^32, which wraps to 0.
    EXPECT_EQ(toInt32(-4294967296.5), 0);
    EXPECT_EQ(toInt32(-1.0), -1);
    // 3221225472 - 4294967296 = -1073741824.
    EXPECT_EQ(toInt32(3221225472.0), -1073741824);
}

TEST(ValueConversionTest, NumberTextIsTheShortestThatReadsBack) {
    // Small values stay in plain digits at 1.5e-6 and switch to an exponent at 1.5e-7; 1e20 is
    // still written in full.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},          {1.0 / 3, "0.3333333333333333"},
        {100, "100"},          {1e20, "100000000000000000000"},
        {1.5e-6, "0.0000015"}, {1.5e-7, "1.5e-7"},
        {-2.5, "-2.5"},        {5e-324, "5e-324"},
    };
    for (const auto& [d, text] : cases) EXPECT_EQ(numberText(d), text) << text;
}

}  // namespace
}  // namespace fw
