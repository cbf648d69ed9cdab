// The simulated libraries themselves: violations of the protocol, scripted and automatic
// answers, and the display hook of a window.
#include "ane/admob.h"
#include "ane/simulated_device.h"
#include "runtime/log.h"

namespace adtest {
namespace {

using Args = std::vector<rt::Json>;
using Strings = std::vector<std::string>;

// One call into a native context: the function name and its argument list. Both tables of cases
// below are built from it.
struct Call {
    std::string function;
    Args args;
};

// Each case plays its calls into a context of its own. Every call but the last is legal
// preparation and must leave the list of violations as it was; the last must add exactly one
// entry, whose text holds the expected words. A legal call that begins to be reported therefore
// fails the test just as a missed violation does.
TEST_F(SimulatedDeviceTest, CallsAWrapperMustNeverSendAreViolations) {
    struct Case {
        std::string id;
        std::vector<Call> calls;  // the last one is the violation
        std::string what;
    };
    const std::string admob = "com.zelv.ane.ad.admob", inmobi = "com.zelv.ane.ad.inmobi",
                      chartboost = "com.zelv.ane.ad.chartboost";
    // A case with one call breaks the protocol at once, by its name, its order or its arguments. A
    // case with two needs the first to set up the state the second offends: admobInitBanner with
    // 320, 50 and "b" is accepted once, and the same call again is reported as "same size".
    const Case cases[] = {
        {admob, {{"admobHideBanner", {}}}, "before any admobInitBanner"},
        {admob, {{"admobIsInterstitialReady", {}}}, "before admobInitInterstitial"},
        {admob, {{"admobCacheInterstitial", {""}}}, "before admobInitInterstitial"},
        {admob, {{"admobInitInterstitial", {"u"}}, {"admobInitInterstitial", {"u"}}}, "second time"},
        {admob, {{"admobInitBanner", {320, 50, "b"}}, {"admobInitBanner", {320, 50, "b"}}}, "same size"},
        {admob, {{"admobShowMoreApp", {}}}, "never sent"},
        {admob, {{"admobShowBanner", {"8", ""}}}, "expected (is)"},
        {admob, {{"admobShowBanner", {12, ""}}}, "anchor 12"},
        {admob, {{"admobInitInterstitial", {}}}, "expected (s)"},
        {admob, {{"inmobiShowBanner", {8, ""}}}, "unknown function"},
        {inmobi, {{"isMoreAppReady", {}}}, "never sent"},
        {inmobi, {{"inmobiCacheInterstitialAfterDismissInterstitial", {1}}}, "expected (b)"},
        {chartboost, {{"showBanner", {8, ""}}}, "never sent"},
        {chartboost, {{"isMoreAppReady", {}}}, "before initInterstitial"},
        {chartboost, {{"showMoreApp", {}}}, "before initInterstitial"},
        {chartboost, {{"initInterstitial", {"a", "b"}}, {"initInterstitial", {"a", "b"}}}, "second time"},
        {"sim.ane.baidu", {{"showInterstitial", {}}}, "before setKeys"},
        {"sim.ane.baidu", {{"setKeys", {"a", "b"}}, {"showBanner", {320, 50, 8}}}, "not 0 or 1"},
        {"sim.ane.adcolony", {{"showVideo", {"z"}}}, "before configure"},
        {"sim.ane.adcolony", {{"configure", {"1", "a", "z"}}, {"isVideoAvailable", {"other"}}}, "for zone \u2026ther"},
    };
    for (const auto& c : cases) {
        // A fresh context is a fresh native instance.
        auto context = rt::ExtensionContext::createExtensionContext(c.id);
        ASSERT_TRUE(context) << c.id;
        // The list is not emptied between cases, so each one compares against the count it started
        // from.
        const size_t before = ads->violations().size();
        // Runs all but the last call. Writing i + 1 < size() rather than i < size() - 1 keeps the
        // unsigned arithmetic from wrapping, and with a single call the loop does nothing. The
        // call to back() below still needs every case to have at least one call.
        for (size_t i = 0; i + 1 < c.calls.size(); ++i) context->call(c.calls[i].function, c.calls[i].args);
        // Checked before the last call, so that a violation raised by the preparation is not taken
        // for the expected one.
        ASSERT_EQ(ads->violations().size(), before) << c.what;
        context->call(c.calls.back().function, c.calls.back().args);
        // An assertion that ends the test, because the next line reads back() of the list, which
        // must not be done on an empty one.
        ASSERT_EQ(ads->violations().size(), before + 1) << c.calls.back().function << ": " << c.what;
        EXPECT_NE(ads->violations().back().find(c.what), std::string::npos) << ads->violations().back();
    }
}

// The ids, keys and signatures a wrapper hands the libraries (from the settings or from a
// downloaded manifest) are shown masked in the lines of the calls and of the native log.
TEST_F(SimulatedDeviceTest, KeysAreShownMaskedInEveryLine) {
    struct Case {
        std::string id;
        Call call;
        std::string line;
    };
    const Case cases[] = {
        {"com.zelv.ane.ad.admob", {"admobInitBanner", {320, 50, "unit-1111-2222"}},
         "[ad] admob admobInitBanner [320,50,\"\u2026" "2222\"]"},
        {"com.zelv.ane.ad.admob", {"admobInitInterstitial", {"unit-3333-4444"}},
         "[ad] admob admobInitInterstitial [\"\u2026" "4444\"]"},
        {"com.zelv.ane.ad.inmobi", {"inmobiInitInterstitial", {"inmobi-key-5555"}},
         "[ad] inmobi inmobiInitInterstitial [\"\u2026" "5555\"]"},
        {"com.zelv.ane.ad.chartboost", {"initInterstitial", {"app-id-6666", "signature-7777"}},
         "[ad] chartboost initInterstitial [\"\u2026" "6666\",\"\u2026" "7777\"]"},
        {"sim.ane.baidu", {"setKeys", {"baidu-8888", "baidu-9999"}},
         "[ad] baidu setKeys [\"\u2026" "8888\",\"\u2026" "9999\"]"},
        {"sim.ane.adcolony", {"configure", {"1.0.0", "app-1212", "zone-3434"}},
         "[ad] adcolony configure [\"1.0.0\",\"\u2026" "1212\",\"\u2026" "3434\"]"},
        // A wrong argument is shown masked in the violation too.
        {"sim.ane.baidu", {"setKeys", {"baidu-5656", 3}}, "[ad] violation: baidu setKeys with arguments [\"\u2026" "5656\",3], expected (ss)"},
    };
    for (const auto& c : cases) {
        auto context = rt::ExtensionContext::createExtensionContext(c.id);
        ASSERT_TRUE(context) << c.id;
        // Status events are a second way out for a key beside the log, so their levels are
        // collected and searched too.
        std::vector<std::string> statusLevels;
        context->addEventListener(rt::events::Status, {"test", this},
                                  [&](rt::Event& e) { statusLevels.push_back(e.level); });
        // Capturing begins once the context exists, so the lines searched are those from the call
        // and the frame after it.
        rt::LogCapture log;
        context->call(c.call.function, c.call.args);
        // One frame passes before the checks, so that what the call leaves for the next frame is
        // searched as well.
        nextFrame();
        EXPECT_TRUE(log.contains(c.line)) << c.line << "\n" << (log.lines().empty() ? "" : log.lines().back());
        // No line, nor what the native side logs, holds a key whole.
        const auto holdsAKey = [&](const std::string& text) {
            // Looks for each string argument in full. Strings of five characters or fewer are
            // passed over, since "1.0.0" is rightly shown whole, while the shortest key here,
            // "app-1212", has eight. The is_string test comes first so that text is asked only of
            // arguments that hold it.
            for (const auto& arg : c.call.args)
                if (arg.is_string() && arg.get<std::string>().size() > 5 &&
                    text.find(arg.get<std::string>()) != std::string::npos)
                    return true;
            return false;
        };
        for (const auto& line : log.lines()) EXPECT_FALSE(holdsAKey(line)) << line;
        for (const auto& level : statusLevels) EXPECT_FALSE(holdsAKey(level)) << level;
    }
}

// Both delays are bracketed: the state is checked 100 ms before the time and, after 200 ms more,
// 100 ms past it. A delay that drifts by more than 100 ms either way fails.
TEST_F(SimulatedDeviceTest, AutomaticLoadsArriveAfterADelayAndShownAdsCloseAfterAFewSeconds) {
    auto admob = ane::Admob::getInstance();
    EventRecorder rec;
    // The failure event is listened for as well, so its absence from the recorded list at the end
    // shows that the load did not fail on the way.
    rec.listen(*admob, {"onInterstitialReceive", "onInterstitialFailedReceive", "onInterstitialPresent",
                        "onInterstitialDismiss"});
    admob->setInterstitialKeys("unit");
    admob->cacheInterstitial();
    wait(headless::sim::SimulatedAds::kLoadDelayMs - 100);
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Loading);
    wait(200);
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Loaded);

    admob->showInterstitial();
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Showing);
    // The closing delay counts from showInterstitial, not from the load.
    wait(headless::sim::SimulatedAds::kAutoCloseMs - 100);
    EXPECT_EQ(ads->fullScreenShown().size(), 1u);
    wait(200);
    EXPECT_TRUE(ads->fullScreenShown().empty());
    EXPECT_EQ(rec.types(), (Strings{"onInterstitialReceive", "onInterstitialPresent", "onInterstitialDismiss"}));
}

// A failed load also takes the whole delay to answer, then returns the state to Idle instead of
// leaving it at Loading.
TEST_F(SimulatedDeviceTest, AutomaticLoadWithoutAnAdUnitFails) {
    auto admob = ane::Admob::getInstance();
    EventRecorder rec;
    rec.listen(*admob, {"onInterstitialReceive", "onInterstitialFailedReceive"});
    admob->setInterstitialKeys("");
    admob->cacheInterstitial();
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    EXPECT_EQ(rec.types(), (Strings{"onInterstitialFailedReceive"}));
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Idle);
}

// A change of mode acts on what is already under way. The load requested in Scripted mode stays
// pending for a minute, then completes one load delay after the switch to Automatic; the ad shown
// in Automatic mode loses its automatic closing on the switch back.
TEST_F(SimulatedDeviceTest, ScriptedLoadsWaitAndModeChangesRearmTheClock) {
    auto admob = ane::Admob::getInstance();
    admob->setInterstitialKeys("unit");
    ads->setMode(AdMode::Scripted);
    admob->cacheInterstitial();
    wait(60000);
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Loading);

    ads->setMode(AdMode::Automatic);
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Loaded);

    admob->showInterstitial();
    ads->setMode(AdMode::Scripted);
    wait(60000);
    EXPECT_EQ(ads->admob().state(AdKind::Interstitial), AdState::Showing) << "a scripted ad waits to be closed";
    // Nothing is loading while the ad shows, so there is no load to finish and the call answers
    // false.
    EXPECT_FALSE(ads->admob().finishLoad(AdKind::Interstitial, true));
    // The first call closes the only ad on show; the second finds none left and answers false.
    EXPECT_TRUE(ads->closeNewestFullScreen());
    EXPECT_FALSE(ads->closeNewestFullScreen());
}

// Writes down each showing and closing as a line such as "shown admob banner", in the order they
// come. personPlays is what playerCloses answers, so a test can turn automatic closing off or on
// halfway.
struct RecordingDisplay : headless::sim::AdDisplay {
    Strings seen;
    bool personPlays = true;
    void adShown(const headless::sim::ShownAd& ad) override { seen.push_back("shown " + ad.network + " " + std::string(headless::sim::kindName(ad.kind))); }
    void adClosed(const headless::sim::ShownAd& ad) override { seen.push_back("closed " + ad.network + " " + std::string(headless::sim::kindName(ad.kind))); }
    bool playerCloses() const override { return personPlays; }
};

// While playerCloses answers true, a full-screen ad stays up for the whole minute even in
// Automatic mode and goes only through closeAd. Once it answers false, the next ad closes by
// itself after the usual delay.
TEST_F(SimulatedDeviceTest, AWindowDisplayShowsAdsAndClosesThemOnAClick) {
    RecordingDisplay display;
    ads->setDisplay(&display);
    auto admob = ane::Admob::getInstance();
    admob->setBannerKeys("banner");
    admob->setInterstitialKeys("unit");
    admob->showBanner(ane::Admob::IAB_BANNER, 8);
    admob->cacheInterstitial();
    // One wait covers both loads: the banner appears when its own arrives, while the interstitial
    // is only loaded until showInterstitial, hence the order of the recorded lines.
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    admob->showInterstitial();
    wait(60000);
    ASSERT_EQ(ads->fullScreenShown().size(), 1u) << "with a window, the player closes the ad";
    const auto banner = *ads->admob().shown(AdKind::Banner);
    EXPECT_EQ(banner.anchor, 8);
    EXPECT_EQ(banner.width, 468);

    EXPECT_TRUE(ads->closeAd(ads->fullScreenShown().front()));
    admob->hideBanner();
    EXPECT_EQ(display.seen, (Strings{"shown admob banner", "shown admob interstitial", "closed admob interstitial",
                                     "closed admob banner"}));

    // A window a play script plays leaves closing to the ad mode, as headless.
    display.personPlays = false;
    // The ad closed above is used up, so another has to be loaded before it can be shown.
    admob->cacheInterstitial();
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    admob->showInterstitial();
    wait(headless::sim::SimulatedAds::kAutoCloseMs + 100);
    EXPECT_TRUE(ads->fullScreenShown().empty());
    // The display is a local object handed over by address, so it is detached before it goes out
    // of scope.
    ads->setDisplay(nullptr);
}

}  // namespace
}  // namespace adtest
