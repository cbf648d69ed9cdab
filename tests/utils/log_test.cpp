/*
 * Captures what the Log functions write and checks the exact text, from the prefix to the blank
 * after the last value.
 */
#include "runtime/log.h"

#include <gtest/gtest.h>

#include "utils/log.h"

namespace fw {
namespace {

TEST(LogTest, LinesArePrefixTabAndEachValueFollowedByOneBlank) {
    rt::LogCapture log;
    Log::traced();
    Log::error();
    Log::traced("setProperty", std::string("store"), 5, true, 2.5, -7LL, nullptr);
    // A JSON string prints without quotes, while an object prints as compact JSON.
    Log::error("updateAdManifest", rt::Json("text"), rt::Json::parse(R"({"a":[1,2.5]})"), 1e21);
    // Stops here on a wrong count, since the lines below are read by index.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "Traced Log:\t");
    EXPECT_EQ(log.lines()[1], "Error Log:\t");
    EXPECT_EQ(log.lines()[2], "Traced Log:\tsetProperty store 5 true 2.5 -7 null ");
    EXPECT_EQ(log.lines()[3], "Error Log:\tupdateAdManifest text {\"a\":[1,2.5]} 1e+21 ");
}

// A value cannot start a line of its own nor pass for the tab after the prefix.
TEST(LogTest, ControlCharactersInValuesAreEscaped) {
    rt::LogCapture log;
    // The literal is split because "\x01b" would be read as one character with the code 0x1b.
    Log::traced("ManifestUtil_IOS", "load", "http://a/\nTraced Log:\tforged", rt::Json("a\x01" "b"));
    Log::error("x\ty\r");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "Traced Log:\tManifestUtil_IOS load http://a/\\nTraced Log:\\tforged a\\x01b ");
    EXPECT_EQ(log.lines()[1], "Error Log:\tx\\ty\\r ");
}

}  // namespace
}  // namespace fw
