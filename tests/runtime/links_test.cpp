/*
 * Checks the link opener that the runtime hands out as a service, against a fresh runtime for each
 * test. A URL passed to open() is either accepted, which adds it to the history and logs a "[link]
 * open" line, or refused, which leaves the history alone and logs a "[runtime] refused" line.
 * Shares join the same history, and a backend callback is shown both kinds.
 */
#include "runtime/links.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "runtime/log.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class LinksTest : public RuntimeTest {
  protected:
    LinkOpener& opener() { return runtime->service<LinkOpener>(); }
};

struct SchemeCase {
    std::string url;
    bool accepted;
};

TEST_F(LinksTest, OpensOnlyWebAndStoreLinks) {
    const SchemeCase cases[] = {
        {"http://play.example.com/store/apps/details?id=air.a", true},
        {"https://play.example.com/store/apps/details?id=air.a&reviewId=0", true},
        {"itms-apps://apps.example.com/app/id123?at=abc123", true},
        {"samsungapps://ProductDetail/air.a", true},
        {"HTTPS://PLAY.EXAMPLE.COM/x", true},  // schemes know no letter case
        {"Itms-Apps://apps.example.com/app/id1", true},
        {"javascript:alert(1)", false},
        {"JavaScript://%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=air.a", false},
        {"amzn://apps/android?p=air.a", false},
        {"mailto:someone@example.com", false},
        {"data:text/html,<b>x</b>", false},
        {"", false},
        {"//play.example.com/x", false},
        {"https:play.example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {" https://play.example.com", false},
        {"https://play.example.com/a b", false},
        {"https://play.example.com/\n[runtime] forged", false},
        {"https://play.example.com/\t", false},
        {"ht tp://play.example.com", false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The history grows across the loop, so each case is measured against its own start: six
        // links are held when the first javascript: URL comes, and six must remain after it.
        const size_t before = opener().history().size();
        EXPECT_EQ(opener().open(c.url), c.accepted) << c.url;
        EXPECT_EQ(opener().history().size(), before + (c.accepted ? 1 : 0)) << c.url;
        EXPECT_EQ(log.contains("[runtime] refused to open link"), !c.accepted) << c.url;
        EXPECT_EQ(log.contains("[link] open"), c.accepted) << c.url;
    }
}

TEST_F(LinksTest, RefusalLogShowsControlCharactersAsEscapes) {
    LogCapture log;
    opener().open("javascript:x\n[link] open https://fake");
    // Written raw, the line break in the URL would start a second line that reads like an accepted
    // link.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("javascript:x\\x0a[link]"), std::string::npos) << log.lines()[0];
}

TEST_F(LinksTest, KeepsLinksAndSharesInOrderAndShowsThemToTheBackend) {
    std::vector<std::string> shown;
    // The callback refers to a local, while the opener lives until TearDown, so nothing may be
    // opened after this body returns.
    opener().setBackend([&](const OpenedLink& l) { shown.push_back(l.description()); });
    LogCapture log;
    EXPECT_EQ(opener().last(), nullptr);

    opener().open("https://video.example.com/walkthrough", "_blank");
    opener().open("samsungapps://ProductDetail/air.a");
    opener().share("Game?", "Beat me: #Game?# for android @ https://play.example.com/x", "Share");

    const auto& h = opener().history();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].window, "_blank");
    EXPECT_EQ(h[1].window, "");
    const OpenedLink* last = opener().last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, OpenedLink::Kind::Share);
    EXPECT_EQ(last->title, "Game?");
    EXPECT_EQ(last->text, "Beat me: #Game?# for android @ https://play.example.com/x");
    EXPECT_EQ(last->chooserTitle, "Share");
    // A link is described by its URL alone, a share by title, colon and text, without the chooser
    // title.
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "https://video.example.com/walkthrough", "samsungapps://ProductDetail/air.a",
                  "Game?: Beat me: #Game?# for android @ https://play.example.com/x"}));
    EXPECT_TRUE(log.contains("[link] open https://video.example.com/walkthrough (browser)"));
    EXPECT_TRUE(log.contains("[link] open samsungapps://ProductDetail/air.a (store app)"));
    EXPECT_TRUE(log.contains("[link] share \"Game?\""));
}

}  // namespace
}  // namespace rt
