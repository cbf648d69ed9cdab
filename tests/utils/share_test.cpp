/*
 * These tests follow a share from ShareUtil to the link service and on to the delayed reward. The
 * text depends on language, platform and store target; the reward comes through the runtime's
 * clock six seconds later and is then announced on the event bus. A share can also be requested by
 * an event on that bus, once init has run. Shared state such as LibConsts, GameURLs and the
 * manifest is set by the tests before they share.
 */
#include <gtest/gtest.h>

#include "events/dispatcher.h"
#include "events/zelv_event.h"
#include "model/services_fixture.h"
#include "runtime/log.h"
#include "utils/share_util.h"

namespace fw {
namespace {

using ShareTest = testing::ServicesTest;

constexpr char kPlay[] = "https://play.google.com/store/apps/details?id=air.com.pramo.apps.Vornet2";
constexpr char kAmazon[] = "http://www.amazon.com/gp/mas/dl/android?p=air.com.pramo.apps.Vornet2";
// The number must match the APPLE_APP_ID that the iOS test sets.
constexpr char kAppStore[] = "http://itunes.apple.com/app/id987654321?mt=8";

TEST_F(ShareTest, TheShareTextByLanguagePlatformAndStoreTarget) {
    struct Case {
        const char* os;
        const char* lang;
        const char* target;
        const char* title;
        std::string text;
    };
    const std::string appLink = "https://example.cn/vornet2";
    // The store target matters only for amazon; google, samsung and even china lead to the Play
    // page. Language zh-CN comes first, though: it takes the manifest's app link with the google
    // target. Plain "zh" gets the English text and the Play page.
    const Case cases[] = {
        {"android", "en", "google", "Vornet 2?",
         std::string("Try to beat my Highscore in: #Vornet 2?# for android @ ") + kPlay},
        {"android", "de", "samsung", "Vornet 2?",
         std::string("Try to beat my Highscore in: #Vornet 2?# for android @ ") + kPlay},
        {"android", "zh", "china", "Vornet 2?",
         std::string("Try to beat my Highscore in: #Vornet 2?# for android @ ") + kPlay},
        {"android", "en", "amazon", "Vornet 2?",
         std::string("Try to beat my Highscore in: #Vornet 2?# for android @ ") + kAmazon},
        {"android", "zh-CN", "google", "Vornet 2", "小伙伴们, 快来挑战我的战绩吧: #Vornet 2# for android @ " + appLink},
        {"android", "zh-TW", "google", "Vornet 2",
         std::string("小伙伴們, 快來挑戰我的戰績吧: #Vornet 2# for android @ ") + kPlay},
        {"android", "ru", "google", "Vornet 2?",
         std::string("Попробуй побить мой рекорд: #Vornet 2?# for android @ ") + kPlay},
        {"android", "it", "google", "Vornet 2?",
         std::string("Prova a battere il mio punteggio più alto in: #Vornet 2?# for android @ ") + kPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + c.lang + " " + c.target);
        startOn(c.os, c.lang);
        // The target and the app link have to be in place before share_1, which builds the text
        // from them.
        LibConsts.targetAppStore = c.target;
        manifest().app_link = appLink;
        ShareUtil::share_1();
        const rt::OpenedLink* shared = links().last();
        // The pointer is null if nothing was shared, so the test must stop before reading through
        // it.
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->kind, rt::OpenedLink::Kind::Share);
        EXPECT_EQ(shared->title, c.title);
        EXPECT_EQ(shared->text, c.text);
        EXPECT_EQ(shared->chooserTitle, "Share");
    }
}

// Devices without the share extension share nothing, but the text and the reward are the same.
TEST_F(ShareTest, OnIOSTheTextCarriesTheAppStorePageEvenInChina) {
    for (const char* lang : {"en", "zh-CN"}) {
        startOn("ios", lang);
        GameURLs::APPLE_APP_ID = "987654321";
        rt::LogCapture log;
        ShareUtil::share_1();
        EXPECT_EQ(opened(), 0u);
        // Only the wording differs between the two languages. Both end in the App Store page,
        // unlike on Android, where zh-CN has its own link.
        const std::string text = std::string(lang) == "en" ? "Try to beat my Highscore in: #Vornet 2?#"
                                                           : "小伙伴们, 快来挑战我的战绩吧: #Vornet 2#";
        EXPECT_TRUE(log.contains("no share sheet on this device:"));
        EXPECT_TRUE(log.contains(text + " for ios @ " + kAppStore)) << lang;
        // The reward is five hints after exactly 6000 ms, even though no link was opened.
        runtime->advance(6000);
        EXPECT_EQ(PhisicConstants::hints(), 5);
    }
}

TEST_F(ShareTest, EachShareRewardsSixSecondsLaterThenAnnouncesIt) {
    int announced = 0;
    // Stays -1 until the handler runs, so a reward of 0 at that moment could be told from no
    // announcement.
    int hintsWhenAnnounced = -1;
    Dispatcher::eventDispatcher.addEventListener(ZelvEvent::SHARE_COMPLETE, "test", [&](rt::Event&) {
        ++announced;
        // Read inside the handler, this shows that the hints are added before the event goes out.
        hintsWhenAnnounced = PhisicConstants::hints();
    });
    ShareUtil::share_1();
    runtime->advance(3000);
    // The shares happen at 0 and 3000 ms, each with its own six seconds. At 5990 nothing has come,
    // at 6010 the first five hints have, and at 9010 the second five make ten.
    ShareUtil::share_1();
    runtime->advance(2990);
    EXPECT_EQ(PhisicConstants::hints(), 0);
    EXPECT_EQ(announced, 0);
    runtime->advance(20);
    EXPECT_EQ(PhisicConstants::hints(), 5);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(hintsWhenAnnounced, 5);
    runtime->advance(3000);
    EXPECT_EQ(PhisicConstants::hints(), 10);
    EXPECT_EQ(announced, 2);
    // The statistics keep the same total as the game's own counter.
    EXPECT_EQ(LibConsts.statistics->hints(), 10);
}

TEST_F(ShareTest, TheBusShareRequestSharesOnceInitIsDone) {
    ZelvEvent ask("yesShare");
    // Nothing listens for the request before init, so it passes without a share and is not made up
    // for later.
    Dispatcher::eventDispatcher.dispatchEvent(ask);
    EXPECT_EQ(opened(), 0u);
    ShareUtil::init();
    // A second init must not add another listener, or the one request below would open two shares.
    ShareUtil::init();
    Dispatcher::eventDispatcher.dispatchEvent(ask);
    EXPECT_EQ(opened(), 1u);
}

}  // namespace
}  // namespace fw
