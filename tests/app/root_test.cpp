/*
 * Starts the root on the runtime's stage, advances the clock and checks what follows: the splash,
 * the manifest request, banners, the start dialog and the interstitial after an absence. The root
 * reads the device and the global LibConsts as it starts and writes its findings back there, so a
 * test changes settings before startRoot. Tests that loop over cases call restartApp first in each
 * round and then set everything again. Requests for ads are judged by the manager's counter or by
 * log lines.
 */
#include "app/root.h"

#include <gtest/gtest.h>

#include "ads/ad_ios_util.h"
#include "debug/movie_monitor.h"
#include "model/ad_manifest.h"
#include "model/config_server_fixture.h"
#include "model/manifest_util_ios.h"
#include "runtime/app_lifecycle.h"
#include "runtime/dialogs.h"
#include "runtime/log.h"
#include "runtime/sound_mixer.h"
#include "utils/rate_util_vorb_ane.h"
#include "utils/shared_object_util.h"

namespace fw::testing {
namespace {

class RootTest : public ConfigServerTest {
  protected:
    // The test's own reference goes first, so that it does not keep the root alive while the base
    // class takes down what the root runs on.
    void TearDown() override {
        root.reset();
        ConfigServerTest::TearDown();
    }
    void restartApp() {
        root.reset();
        ConfigServerTest::restartApp();
    }
    void startRoot() {
        root = std::make_shared<Root>();
        runtime->stage().addChild(root);
    }
    void app(rt::Input::Type type) { runtime->deliverNow({type}); }
    int interstitialRequests() { return ads::AdIosUtil::getInstance().numInterstitials(); }
    // Counts log lines by their prefix, so the capture must exist before the first request that is
    // to be counted.
    int bannerRequests(const rt::LogCapture& log) {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.starts_with("[Ios AdManager]\tshowBanner")) ++n;
        return n;
    }

    std::shared_ptr<Root> root;
};

// Follows the start with default settings. The splash is still there at 4990 ms and gone at 5040,
// and the rating prompt's launch call, not yet made then, has been made by 11040.
TEST_F(RootTest, StartsBehindTheSplashAndRemovesItAfterItsTime) {
    startRoot();
    const rt::Stage& stage = runtime->stage();
    EXPECT_EQ(stage.align, rt::StageAlign::TopLeft);
    EXPECT_EQ(stage.scaleMode, rt::StageScaleMode::ExactFit);
    EXPECT_EQ(LibConsts.root, root.get());
    ASSERT_TRUE(root->manifest);
    EXPECT_TRUE(root->manifest->requestPending());
    EXPECT_EQ(runtime->service<rt::SoundMixer>().audioPlaybackMode(), rt::AudioPlaybackMode::Ambient);

    // The splash covers the stage, above everything the game's frames put beneath it.
    ASSERT_TRUE(root->splash);
    // The last child is drawn on top, so being last is what makes the splash cover the rest.
    EXPECT_EQ(&root->getChildAt(root->numChildren() - 1), root->splash.get());
    EXPECT_DOUBLE_EQ(root->splash->width(), stage.stageWidth);
    EXPECT_DOUBLE_EQ(root->splash->height(), stage.stageHeight);
    // Held separately from the splash, so that the bitmap can still be examined once the splash is
    // gone. Its width of 0 then shows that the pixels were released and not merely taken off the
    // stage.
    const auto pixels = root->splash->bitmapData();

    runtime->advance(4990);
    EXPECT_TRUE(root->splash);
    runtime->advance(50);
    EXPECT_FALSE(root->splash);
    EXPECT_EQ(pixels->width(), 0);
    EXPECT_EQ(root->find("splash"), nullptr);

    // With the built-in promotion and banner keys off, only the rating prompt's call follows.
    EXPECT_FALSE(runtime->service<rt::Dialogs>().current());
    EXPECT_FALSE(ManifestUtil_IOS::is_already_show_banner_at_first);
    EXPECT_FALSE(RateUtil_vorb_ane::isAlreadyOnLaunch());
    runtime->advance(6000);
    EXPECT_TRUE(RateUtil_vorb_ane::isAlreadyOnLaunch());
}

struct AbsenceCase {
    const char* name;
    std::vector<double> absences;  // away, then back, for each
    // Running totals since the start, one for each absence, and not the requests that the single
    // absence caused.
    std::vector<int> requestsAfterEach;
};

// The limit is inclusive: 120000 ms away brings a request, 119999 does not. Absences are measured
// one by one, so twice 60000 gives nothing. In the last case the totals go 1, 1, 2, since the
// short absence of 1000 ms adds none and the 130000 ms one adds the second.
TEST_F(RootTest, ReturningAfterTwoMinutesAsksForAnInterstitial) {
    const AbsenceCase cases[] = {
        {"exactly two minutes", {120000}, {1}},
        {"a millisecond less", {119999}, {0}},
        {"two short absences do not add up", {60000, 60000}, {0, 0}},
        {"the next return asks only after a new long absence", {120000, 1000, 130000}, {1, 1, 2}},
    };
    // The absences start at several phases of a 41.7 ms frame: the clock reads the exact time.
    for (const auto& c : cases) {
        for (double phase : {0.0, 1.0, 16.0, 33.0}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(phase) + " ms into a frame");
            restartApp();
            startRoot();
            // Goes past the splash until the ad manager is enabled, which the next line requires;
            // a manager that is off would make the cases expecting 0 pass for the wrong reason.
            runtime->advance(6000 + phase);
            ASSERT_TRUE(ads::AdIosUtil::getInstance().enable);
            // The activation a platform may send at launch asks for nothing.
            app(rt::Input::Type::Activate);
            EXPECT_EQ(interstitialRequests(), 0);
            for (size_t i = 0; i < c.absences.size(); ++i) {
                app(rt::Input::Type::Deactivate);
                EXPECT_FALSE(LibConsts.isActvated);
                // The mixer is silent for as long as the application is away, and the return below
                // must bring the volume back to 1.
                EXPECT_EQ(runtime->service<rt::SoundMixer>().volume(), 0);
                runtime->advance(c.absences[i]);
                app(rt::Input::Type::Activate);
                EXPECT_TRUE(LibConsts.isActvated);
                EXPECT_EQ(runtime->service<rt::SoundMixer>().volume(), 1);
                // Checked after each return, so the request to keep the screen on has to hold
                // beyond the first activation.
                EXPECT_TRUE(runtime->service<rt::AppLifecycle>().keepsScreenAwake());
                EXPECT_EQ(interstitialRequests(), c.requestsAfterEach[i]);
            }
        }
    }
}

struct DeviceCase {
    const char* os;
    const char* manufacturer;
    int width;
    int height;
    bool isIOS;
    // The third word of an iOS system string, whatever it says: "6.1.3", "beta", or empty when the
    // string ends after "iPhone OS". It stays empty on other systems.
    std::string osVersion;
    // True from version 7 upwards and not for 7 alone. The major number must be compared as a
    // number, since "10.3.1" sorts before "7" as text; "beta" and an empty version give false.
    bool isIOS7;
    // Depends on the screen's proportions and on iOS, not on the model name. 1024 by 768 and 2048
    // by 1536 are both 4:3 and count, one more pixel of height, 1537, does not, and the Android
    // device with 1024 by 768 does not either.
    bool isTablet;
};

TEST_F(RootTest, DeviceFlags) {
    const DeviceCase cases[] = {
        {"iPhone OS 6.1.3 iPhone5,1", "iOS", 1136, 640, true, "6.1.3", false, false},
        {"iPhone OS 7.0 iPhone6,1", "iOS", 1136, 640, true, "7.0", true, false},
        {"iPhone OS 9.3.5 iPad2,5", "iOS", 1024, 768, true, "9.3.5", true, true},
        {"iPhone OS 10.3.1 iPad6,3", "iOS", 2048, 1536, true, "10.3.1", true, true},
        {"iPhone OS 10.3.1 iPad6,3", "iOS", 2048, 1537, true, "10.3.1", true, false},
        {"iPhone OS beta iPhone6,1", "iOS", 1136, 640, true, "beta", false, false},
        {"iPhone OS", "iOS", 1136, 640, true, "", false, false},
        {"Linux 3.4.0-perf", "Android Linux", 1024, 768, false, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        // The device is described after the restart and before the root starts, because the flags
        // are worked out during the start.
        restartApp();
        auto& d = runtime->device();
        d.os = c.os;
        d.manufacturer = c.manufacturer;
        d.screenWidth = c.width;
        d.screenHeight = c.height;
        startRoot();
        EXPECT_EQ(LibConsts.isIOS, c.isIOS);
        EXPECT_EQ(LibConsts.os_version, c.osVersion);
        EXPECT_EQ(LibConsts.isIOS7, c.isIOS7);
        EXPECT_EQ(LibConsts.isTablet, c.isTablet);
    }
}

// Constructing the root is enough here, without a stage or a frame. The callback passed in runs
// while LibConsts.manifest is still null, so the game's settings are in place before the stored
// manifest is read, and hints_share is 8 as soon as the constructor returns.
TEST_F(RootTest, TheGamesConfigurationComesFirstAndTheStoredManifestAppliesAtOnce) {
    SharedObjectUtil::setProperty(kStoreName, "game_ad_manifest", R"({"hints_share": 8})");
    bool sawManifest = false;
    root = std::make_shared<Root>([&](Root&) { sawManifest = LibConsts.manifest != nullptr; });
    EXPECT_FALSE(sawManifest);
    EXPECT_EQ(LibConsts.manifest->hints_share, 8);
}

// The banner on the game view: who asks for the first one depends on which ends first, the
// request or the splash; either way it is asked for once.
TEST_F(RootTest, FirstBannerWhenTheReplyArrivesBeforeTheSplashGoes) {
    server->reply(kManifestPath, {R"({"is_show_banner_on_game_view": true})"});
    LibConsts.SCALE_Y_DEFAULT = 0.9;
    rt::LogCapture log;
    startRoot();
    runtime->advance(1000);
    EXPECT_TRUE(root->manifest->adsStarted());
    EXPECT_EQ(bannerRequests(log), 0);
    runtime->advance(4100);
    EXPECT_EQ(bannerRequests(log), 1);
    // SCALE_Y_DEFAULT has become the scale in force, and the root itself has been scaled with it.
    EXPECT_EQ(LibConsts.SCALE_Y, 0.9);
    EXPECT_EQ(root->scaleY, 0.9);
    runtime->advance(55000);
    EXPECT_EQ(bannerRequests(log), 2);
}

// With a splash time of 0 the splash ends first, while the banner flag is still off, so the reply
// that turns it on has to make the first request itself.
TEST_F(RootTest, FirstBannerAtOnceWhenTheReplyTurnsItOnAfterTheSplash) {
    server->reply(kManifestPath, {R"({"is_show_banner_on_game_view": true})"});
    LibConsts.SPLASH_TIME = 0;
    rt::LogCapture log;
    startRoot();
    runtime->advance(100);
    EXPECT_FALSE(root->splash);
    EXPECT_EQ(bannerRequests(log), 1);
    EXPECT_TRUE(root->manifest->bannerTimerRunning());
}

// The stored manifest has the flag on when the splash ends, so the first banner is marked as shown
// although the ads have not started and no request goes out. The reply finds the mark set and does
// not ask either, which leaves the first request to the timer, within the next 60000 ms.
TEST_F(RootTest, NoBannerUntilTheFirstTickWhenTheSplashWentBeforeTheAdsStarted) {
    SharedObjectUtil::setProperty(kStoreName, "game_ad_manifest",
                                  R"({"is_show_banner_on_game_view": true})");
    server->reply(kManifestPath, {R"({"is_show_banner_on_game_view": true})"});
    LibConsts.SPLASH_TIME = 0;
    rt::LogCapture log;
    startRoot();
    runtime->advance(100);
    EXPECT_TRUE(ManifestUtil_IOS::is_already_show_banner_at_first);
    EXPECT_EQ(bannerRequests(log), 0);
    runtime->advance(60000);
    EXPECT_EQ(bannerRequests(log), 1);
}

// Runs the dialog's two triggers in both orders, a splash that ends at once and one that lasts
// 5000 ms.
TEST_F(RootTest, TheStartDialogIsShownOnceWhoeverAsksFirst) {
    for (int splashTime : {0, 5000}) {
        SCOPED_TRACE(splashTime);
        restartApp();
        const char* doc = R"({"is_show_promotion_on_start": true})";
        SharedObjectUtil::setProperty(kStoreName, "game_ad_manifest", doc);
        server->reply(kManifestPath, {doc});
        LibConsts.SPLASH_TIME = splashTime;
        startRoot();
        runtime->advance(6000);
        auto& dialogs = runtime->service<rt::Dialogs>();
        // Adds the dialogs still waiting to those shown, since a second one queued behind the
        // first would otherwise go unnoticed.
        EXPECT_EQ(dialogs.shown().size() + dialogs.waiting(), 1u);
        ASSERT_TRUE(dialogs.current());
        EXPECT_EQ(dialogs.current()->title, "Next Vornet 2?");
    }
}

TEST_F(RootTest, TheDebugMonitorOnIosInADebugBuild) {
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios);
        restartApp();
        runtime->device().manufacturer = ios ? "iOS" : "Android Linux";
        LibConsts.isDebug = true;
        startRoot();
        // Waits until the splash is gone, because the splash is the topmost child before that and
        // the monitor could not be last.
        runtime->advance(5100);
        EXPECT_EQ(root->monitor != nullptr, ios);
        if (ios) {
            const rt::DisplayObject* top = &root->getChildAt(root->numChildren() - 1);
            EXPECT_EQ(top, root->monitor.get());
        }
    }
}

}  // namespace
}  // namespace fw::testing
