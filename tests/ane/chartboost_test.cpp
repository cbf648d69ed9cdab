// The Chartboost wrapper over the simulated library.
#include "ane/chartboost.h"
#include "ane/simulated_device.h"
#include "runtime/log.h"

namespace adtest {
namespace {

using Strings = std::vector<std::string>;

// Checks a wrapper that decides from the operating system text whether to talk to its library at
// all, and that uses a single init for both interstitials and more-apps. Most tests call the
// wrapper and compare the list of calls the simulated library received, which sent returns in
// order. Others pass status events to onAdHandler or let simulated time run, and then read the
// recorded events. Support is worked out again at each call, so changing the device in the middle
// of a test takes effect on a wrapper that already exists.
class ChartboostTest : public SimulatedDeviceTest {
protected:
    Strings sent() { return ads->chartboost().callNames(); }
};

TEST_F(ChartboostTest, IosVersionDecidesSupport) {
    struct Case {
        std::string os;
        bool supported;
    };
    // The major version is compared with 6 as a number: "10.3" passes although its text sorts
    // before "6", and "5" needs no minor part to be refused. When no version can be read, as in
    // "beta" or a bare "iPhone", the device counts as supported.
    const Case cases[] = {
        {"iPhone OS 5.1.1 iPhone4,1", false}, {"iPhone OS 5 iPad2,1", false},   {"iPhone OS 6.0 iPhone5,1", true},
        {"iPhone OS 7.0.4 iPhone6,1", true},  {"iPhone OS 10.3 iPhone9,1", true}, {"iPhone OS beta iPhone4,1", true},
        {"iPhone", true},
    };
    for (const auto& c : cases) {
        useIos(c.os);
        rt::LogCapture log;
        EXPECT_EQ(ane::Chartboost::getInstance()->supportDevice(), c.supported) << c.os;
        // The trace must appear exactly when support is refused, so supported versions are also
        // checked for silence.
        EXPECT_EQ(log.contains("Chartboost is not used below iOS 6"), !c.supported) << c.os;
    }
    // On Android the version plays no part.
    runtime->device().manufacturer = "Android Linux";
    // Read as an iOS version, 5.0 would be refused, so a true answer shows that the platform is
    // looked at first.
    runtime->device().os = "Linux OS 5.0";
    EXPECT_TRUE(ane::Chartboost::getInstance()->supportDevice());
}

TEST_F(ChartboostTest, BelowIos6NothingIsSentAndEachCallTracesAgain) {
    useIos("iPhone OS 5.1.1 iPhone4,1");
    auto cb = ane::Chartboost::getInstance();
    cb->setInterstitialKeys("app", "signature");
    rt::LogCapture log;
    cb->cacheInterstitial();
    cb->showMoreApp();
    cb->setAnimationsOff(true);
    EXPECT_FALSE(cb->isInterstitialReady());
    EXPECT_TRUE(sent().empty());
    size_t traces = 0;
    // The comparison adds 0 or 1 for each line. Four calls follow the start of the capture,
    // including the readiness query, and each leaves its own trace.
    for (const auto& line : log.lines()) traces += line.find("not used below iOS 6") != std::string::npos;
    EXPECT_EQ(traces, 4u);

    useIos("iPhone OS 6.0 iPhone5,1");
    // The keys set on the old version were kept and no init was counted as done, so the first call
    // on iOS 6 sends the init and then the cache.
    cb->cacheInterstitial();
    EXPECT_EQ(sent(), (Strings{"initInterstitial", "cacheInterstitial"}));
}

TEST_F(ChartboostTest, OneInitWithThePairServesInterstitialsAndMoreApps) {
    auto cb = ane::Chartboost::getInstance();
    cb->setInterstitialKeys("app-id", "app-signature");
    // This pair never reaches the library: the one init carries the interstitial pair, as the app
    // id and signature below show.
    cb->setMoreAppKeys("other", "pair");
    EXPECT_FALSE(cb->isInterstitialReady());
    EXPECT_FALSE(cb->isMoreAppReady());
    EXPECT_TRUE(sent().empty()) << "readiness is answered without a call before the init";

    // A more-apps call is enough to trigger the shared init, even though the function is named
    // initInterstitial. The cache after it sends no second one.
    cb->showMoreApp();
    cb->cacheInterstitial();
    // After the init, readiness is asked of the library, so these two queries now appear in the
    // call list.
    cb->isInterstitialReady();
    cb->isMoreAppReady();
    EXPECT_EQ(sent(), (Strings{"initInterstitial", "showMoreApp", "cacheInterstitial", "isInterstitialReady",
                               "isMoreAppReady"}));
    EXPECT_EQ(ads->chartboost().appId(), "app-id");
    EXPECT_EQ(ads->chartboost().appSignature(), "app-signature");
    EXPECT_EQ(ads->chartboost().calls()[2].args, (std::vector<rt::Json>{""}));
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

TEST_F(ChartboostTest, StatusEventsCarryTheLevelTextAndLoggingIsNone) {
    auto cb = ane::Chartboost::getInstance();
    EventRecorder rec;
    rec.listen(*cb, {ane::ChartboostEvent::onInterstitialReceive, "onBannerReceive", "LOGGING"});
    // std::pair turns both literals into const char pointers, which gives the entries one type
    // whatever their length, as the braced list requires.
    for (auto [code, level] : {std::pair{"onInterstitialReceive", "cached"}, std::pair{"LOGGING", "line"},
                               std::pair{"onBannerReceive", "320_50"}}) {
        rt::Event status(rt::events::Status);
        status.code = code;
        status.level = level;
        cb->onAdHandler(status);
    }
    // LOGGING was listened for and handled between the other two, yet it is not passed on.
    ASSERT_EQ(rec.types(), (Strings{"onInterstitialReceive", "onBannerReceive"}));
    EXPECT_EQ(std::any_cast<std::string>(rec.seen[0].data), "cached");
    EXPECT_EQ(std::any_cast<std::string>(rec.seen[1].data), "320_50") << "no code is parsed";
}

TEST_F(ChartboostTest, LoadsAndShowsThroughTheLibrary) {
    auto cb = ane::Chartboost::getInstance();
    EventRecorder rec;
    rec.listen(*cb, {"onInterstitialReceive", "onInterstitialPresent", "onInterstitialDismiss"});
    cb->setInterstitialKeys("app-id", "app-signature");
    cb->cacheInterstitial();
    // Without scripted mode the load finishes by itself after the delay; the extra 100 ms leaves
    // room for the event to be delivered.
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    EXPECT_TRUE(cb->isInterstitialReady());
    cb->showInterstitial();
    wait(100);
    EXPECT_EQ(ads->lastShown()->network, "chartboost");
    // The closing time counts from the show, so the 100 ms already waited serves as the margin for
    // the dismiss event.
    wait(headless::sim::SimulatedAds::kAutoCloseMs);
    EXPECT_EQ(rec.types(), (Strings{"onInterstitialReceive", "onInterstitialPresent", "onInterstitialDismiss"}));
}

TEST_F(ChartboostTest, SwitchesAreSentOnASupportedDevice) {
    auto cb = ane::Chartboost::getInstance();
    cb->showLogFromNativeSide(true);
    cb->cacheInterstitialAfterDismissInterstitial(true);
    cb->displayLoadingViewForMoreApps(false);
    cb->cacheMoreAppsAfterDismissMoreApps(true);
    cb->setAnimationsOff(true);
    EXPECT_EQ(sent(), (Strings{"showLogFromNativeSide", "cacheInterstitialAfterDismissInterstitial",
                               "displayLoadingViewForMoreApps", "cacheMoreAppsAfterDismissMoreApps", "setAnimationsOff"}));
    // Index 4 is the fifth switch, setAnimationsOff. No keys were set, so the list also shows that
    // switches go out without an init.
    EXPECT_EQ(ads->chartboost().calls()[4].args, (std::vector<rt::Json>{true}));
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

}  // namespace
}  // namespace adtest
