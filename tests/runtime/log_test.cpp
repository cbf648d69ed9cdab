#include "runtime/log.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(LogTest, ControlCharactersAreEscaped) {
    struct Case {
        std::string text;
        std::string shown;
        std::string shownKeepingTabs;
    } cases[] = {
        {"plain text, é…", "plain text, é…", "plain text, é…"},
        {"a\nb", "a\\nb", "a\\nb"},
        {"a\r\nb", "a\\r\\nb", "a\\r\\nb"},
        {"a\tb", "a\\tb", "a\tb"},
        {"\x1b[2J", "\\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "a\\x00b\\x7f"},
        // A backslash stands as it is: the escapes are for reading, not for parsing back.
        {"C:\\n", "C:\\n", "C:\\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeControls(c.text), c.shown);
        EXPECT_EQ(escapeControls(c.text, true), c.shownKeepingTabs);
    }
}

TEST(LogTest, SecretsAreShownAsTheirLastFourCharacters) {
    EXPECT_EQ(masked("K7Y2PQ0RMZ5W3XJ8NB4D"), "\u2026" "NB4D");
    EXPECT_EQ(masked("a1b2c3d4"), "\u2026" "c3d4");
    EXPECT_EQ(masked("abcde"), "\u2026" "bcde");
    EXPECT_EQ(masked("abcd"), "\u2026");
    EXPECT_EQ(masked(""), "\u2026");
    // Characters, not bytes: a multi-byte character is kept whole.
    EXPECT_EQ(masked("xyzé€ab"), "\u2026" "é€ab");
}

struct Secrets : ::testing::Test {
    void TearDown() override { clearSecrets(); }
};

// Whatever a line is made of, the sink sees one line, with no registered secret in it.
TEST_F(Secrets, EveryLineIsOneLineAndShowsNoRegisteredSecret) {
    addSecret("K7Y2PQ0RMZ5W3XJ8NB4D");
    addSecret("K7Y2PQ0R");  // inside the longer one: the longer is masked whole
    addSecret("abc12");     // too short to be told from ordinary text
    LogCapture log;
    traceLine("[Admob ANE]\tkey K7Y2PQ0RMZ5W3XJ8NB4D\t");
    traceEffect("analytics", "startSession [\"K7Y2PQ0RMZ5W3XJ8NB4D\"] and K7Y2PQ0R\nforged line");
    warn("store 'a\rb' could not be read (abc12)");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], "[Admob ANE]\tkey \u2026" "NB4D\t");
    EXPECT_EQ(log.lines()[1], "[analytics] startSession [\"\u2026" "NB4D\"] and \u2026" "PQ0R\\nforged line");
    EXPECT_EQ(log.lines()[2], "[runtime] store 'a\\rb' could not be read (abc12)");
    clearSecrets();
    traceLine("K7Y2PQ0RMZ5W3XJ8NB4D");
    EXPECT_EQ(log.lines().back(), "K7Y2PQ0RMZ5W3XJ8NB4D");
}

}  // namespace
}  // namespace rt
