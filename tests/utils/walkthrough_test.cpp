/*
 * Checks how a walkthrough request passes the rate gate, opens the walkthrough link and adds
 * hints. walkthrough() asks for a rating first when is_enable_illegal_rate is on and the player is
 * not yet rated; otherwise it opens the link at once. walkthrough_ignore_rate() asks a question of
 * its own and gives no reward. Results are read from the rated flags, the hint count, the dialogs
 * and the link history, and the reward for rating needs the runtime's time to be advanced.
 */
#include <gtest/gtest.h>

#include "model/services_fixture.h"
#include "utils/share_util.h"

namespace fw {
namespace {

constexpr char kReview[] = "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2&reviewId=0";

class WalkthroughTest : public testing::ServicesTest {
protected:
    // Looked up at each call, so a test reads the object LibConsts points to now, also after
    // startOn().
    MyStatistics& stats() { return *LibConsts.statistics; }
    // Opened links that are the walkthrough, in a new window.
    int walkthroughsOpened() {
        int n = 0;
        // Compares with the manifest as it is when counting, so a test that changed the
        // walkthrough link after opening it would no longer count the earlier ones.
        for (const auto& l : links().history())
            if (l.url == manifest().walkthrough && l.window == "_blank") ++n;
        return n;
    }
};

TEST_F(WalkthroughTest, WithTheBuiltInManifestTheFirstRequestOpensTheWalkthroughWithItsHints) {
    ASSERT_FALSE(manifest().walkthrough.empty());
    ShareUtil::walkthrough();
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_EQ(walkthroughsOpened(), 1);
    EXPECT_EQ(PhisicConstants::hints(), 5);
    // Opening the walkthrough sets the rated flag by itself. The prompt flag stays false because
    // no rate dialog was answered.
    EXPECT_TRUE(stats().isRated());
    EXPECT_FALSE(stats().isAlreadyClickRatePromt());

    ShareUtil::walkthrough();
    EXPECT_EQ(walkthroughsOpened(), 2);
    // The reward is not limited to the first request: each adds 5.
    EXPECT_EQ(PhisicConstants::hints(), 10);
}

TEST_F(WalkthroughTest, TheRateGateNoChangesNothingAndAsksAgain) {
    manifest().is_enable_illegal_rate = true;
    ShareUtil::walkthrough();
    ASSERT_NE(dialogs().current(), nullptr);
    EXPECT_EQ(dialogs().current()->title, "Rate");
    // press() counts from 1 while the buttons list counts from 0, so 1 is "No" in this dialog and
    // 2 is "Yes".
    ASSERT_FALSE(dialogs().press(1));
    // Well past the roughly 6000 after which "Yes" pays out, so a delayed reward would have
    // arrived by now.
    runtime->advance(10000);
    EXPECT_EQ(opened(), 0u);
    EXPECT_EQ(PhisicConstants::hints(), 0);
    EXPECT_FALSE(stats().isRated());

    ShareUtil::walkthrough();
    EXPECT_NE(dialogs().current(), nullptr);
}

TEST_F(WalkthroughTest, TheRateGateYesRatesSetsBothFlagsAndRewardsLaterWithoutTheWalkthrough) {
    manifest().is_enable_illegal_rate = true;
    ShareUtil::walkthrough();
    ASSERT_FALSE(dialogs().press(2));
    // The review page opens on the press itself, before any time has passed; only the hints wait.
    EXPECT_EQ(lastLink(), kReview);
    EXPECT_TRUE(stats().isRated());
    EXPECT_TRUE(stats().isAlreadyClickRatePromt());
    // The two steps enclose the delay: nothing at 5990, 5 hints at 6010.
    runtime->advance(5990);
    EXPECT_EQ(PhisicConstants::hints(), 0);
    runtime->advance(20);
    EXPECT_EQ(PhisicConstants::hints(), 5);
    EXPECT_EQ(walkthroughsOpened(), 0);

    // Rated: the next request opens the walkthrough directly and rewards once more.
    ShareUtil::walkthrough();
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_EQ(walkthroughsOpened(), 1);
    EXPECT_EQ(PhisicConstants::hints(), 10);
}

TEST_F(WalkthroughTest, RatedIsKeptOnTheDevice) {
    manifest().is_enable_illegal_rate = true;
    // Sets the rated flag without going through the gate.
    ShareUtil::showWalkthrough();
    startOn("android", "en");
    // Set again after startOn(), because with the flag off no dialog would appear anyway and the
    // test would not show that the rating was kept.
    manifest().is_enable_illegal_rate = true;
    ShareUtil::walkthrough();
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_EQ(walkthroughsOpened(), 1);
}

TEST_F(WalkthroughTest, TheRateGateMessageByLanguage) {
    // Only the exact codes zh-CN and zh-TW have Chinese texts; plain zh falls back to English, as
    // de does.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Give us 5 star rate, you will get walkthrough!"},
        {"de", "Give us 5 star rate, you will get walkthrough!"},
        {"zh", "Give us 5 star rate, you will get walkthrough!"},
        {"zh-CN", "给我们一个五星评价, 你将得到 通关秘籍!"},
        {"zh-TW", "给我们一个五星评价, 你將得到 通关秘籍!"},
        {"ru", "Дайте нам 5 играют главные роли тариф, вы получите ответ!"},
        {"it", "Dacci tasso di 5 stelle, si otterrà risposta!"},
    };
    for (const auto& [language, message] : cases) {
        startOn("android", language);
        manifest().is_enable_illegal_rate = true;
        ShareUtil::walkthrough();
        // Stops the test when no dialog is open, since the next checks dereference the pointer.
        ASSERT_NE(dialogs().current(), nullptr) << language;
        EXPECT_EQ(dialogs().current()->title, "Rate") << language;
        EXPECT_EQ(dialogs().current()->message, message) << language;
        ASSERT_EQ(dialogs().current()->buttons.size(), 2u);
        EXPECT_EQ(dialogs().current()->buttons[0].label, "No");
        EXPECT_EQ(dialogs().current()->buttons[1].label, "Yes");
    }
}

TEST_F(WalkthroughTest, TheWalkthroughQuestionByLanguage) {
    struct Case {
        const char* lang;
        const char* title;
        const char* message;
        const char* yes;
        const char* no;
    };
    // ru and it use the English texts here, although the rate gate has its own message for both.
    const Case cases[] = {
        {"en", "Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"},
        {"ru", "Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"},
        {"it", "Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"},
        {"de", "Walkthrough", "Do you want see the walkthrough video now?", "YES", "NO"},
        {"zh-CN", "通关秘籍", "您想现在观看 通关秘籍 视频吗?", "是", "不"},
        {"zh-TW", "通關秘籍", "您想現在觀看 通關秘籍 視頻嗎?", "是", "不"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        startOn("android", c.lang);
        ShareUtil::walkthrough_ignore_rate();
        const rt::Dialog* d = dialogs().current();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, c.title);
        EXPECT_EQ(d->message, c.message);
        ASSERT_EQ(d->buttons.size(), 2u);
        // "Yes" comes first here, the reverse of the rate gate, so press(1) accepts.
        EXPECT_EQ(d->buttons[0].label, c.yes);
        EXPECT_EQ(d->buttons[1].label, c.no);
    }
}

TEST_F(WalkthroughTest, TheWalkthroughQuestionOpensItWithoutReward) {
    ShareUtil::walkthrough_ignore_rate();
    ASSERT_FALSE(dialogs().press(1));
    EXPECT_EQ(walkthroughsOpened(), 1);
    ShareUtil::walkthrough_ignore_rate();
    ASSERT_FALSE(dialogs().press(2));
    runtime->advance(10000);
    // Still 1 from the accepted question, so "No" opened nothing. The advance before it also rules
    // out a delayed reward for either answer.
    EXPECT_EQ(walkthroughsOpened(), 1);
    EXPECT_EQ(PhisicConstants::hints(), 0);
    // Watching this way does not count as rating, so the rate gate would still ask later.
    EXPECT_FALSE(LibConsts.statistics->isRated());
}

}  // namespace
}  // namespace fw
