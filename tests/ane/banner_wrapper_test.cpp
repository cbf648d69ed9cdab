// The AdMob and InMobi wrappers over the simulated libraries: one set of cases, run for both.
#include <functional>

#include "ads/ad_event.h"
#include "ane/admob.h"
#include "ane/inmobi.h"
#include "ane/simulated_device.h"
#include "runtime/log.h"

namespace adtest {
namespace {

using Strings = std::vector<std::string>;

// Runs one set of cases against two wrappers that share the BannerWrapper interface, with a
// Network value supplying whatever differs: the instance getter, the function names, the simulated
// library and the extension id. A test calls the wrapper, then reads from the simulated library
// which calls arrived, in what order and with what arguments. Events go the other way, either from
// the library through a later frame or by handing a status event straight to onAdHandler. The last
// test stands outside the set because there the two wrappers differ in what they trace.
struct Network {
    std::string label;
    std::function<std::shared_ptr<ane::BannerWrapper>()> wrapper;
    // Held by reference, so the table has to outlive the parameter; a factory must not pass a
    // temporary here.
    const ane::BannerFunNames& names;
    std::function<headless::sim::BannerNetwork&(headless::sim::SimulatedAds&)> device;
    std::string extensionId;
};

// GoogleTest finds this function by argument-dependent lookup and prints the label in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Network& n, std::ostream* os) { *os << n.label; }

Network admob() {
    return {"admob", [] { return std::shared_ptr<ane::BannerWrapper>(ane::Admob::getInstance()); }, ane::AdmobFunNames,
            [](headless::sim::SimulatedAds& a) -> headless::sim::BannerNetwork& { return a.admob(); },
            std::string(ane::Admob::EXTENSION_ID)};
}

Network inmobi() {
    return {"inmobi", [] { return std::shared_ptr<ane::BannerWrapper>(ane::Inmobi::getInstance()); },
            ane::InmobiFunNames,
            [](headless::sim::SimulatedAds& a) -> headless::sim::BannerNetwork& { return a.inmobi(); },
            std::string(ane::Inmobi::EXTENSION_ID)};
}

class BannerWrapperTest : public SimulatedDeviceTest, public ::testing::WithParamInterface<Network> {
protected:
    const Network& net() const { return GetParam(); }
    headless::sim::BannerNetwork& device() { return net().device(*ads); }
    Strings sent() { return device().callNames(); }
    // The name tables are read as string views, which do not convert to std::string implicitly, so
    // each name passes through here before it goes into a Strings list.
    std::string n(std::string_view name) const { return std::string(name); }
};

TEST_P(BannerWrapperTest, InterstitialInitGoesOutOnceBeforeTheFirstCache) {
    auto w = net().wrapper();
    w->setInterstitialKeys("unit-2");
    EXPECT_FALSE(w->isInterstitialReady());
    EXPECT_TRUE(sent().empty()) << "a readiness query before the init is answered without a call";

    // The first cache sends the init ahead of itself, and the show that follows does not repeat
    // it, so two wrapper calls become three library calls.
    w->cacheInterstitial();
    w->showInterstitial();
    EXPECT_EQ(sent(), (Strings{n(net().names.initInterstitial), n(net().names.cacheInterstitial),
                               n(net().names.showInterstitial)}));
    EXPECT_EQ(device().interstitialUnit(), "unit-2");
    EXPECT_EQ(device().calls()[0].args, (std::vector<rt::Json>{"unit-2"}));
    EXPECT_EQ(device().calls()[1].args, (std::vector<rt::Json>{""}));
    EXPECT_EQ(device().calls()[2].args, (std::vector<rt::Json>{""}));
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

TEST_P(BannerWrapperTest, BannerInitOnlyWhenTheSizeChanges) {
    auto w = net().wrapper();
    w->hideBanner();
    EXPECT_TRUE(sent().empty()) << "no hide before a banner init";

    w->setBannerKeys("banner-unit");
    const auto& nm = net().names;
    // The wrapper compares with the last size only. The second show has the same size and goes out
    // alone, the third changes size and needs an init, and the fourth returns to the first size
    // and needs an init again: three inits, four shows and one hide make eight calls.
    w->showBanner(ane::Admob::BANNER, 8);
    w->showBanner(ane::Admob::BANNER, 8);
    w->showBanner(ane::Admob::IAB_BANNER, 8);
    w->showBannerAbsolute(ane::Admob::BANNER, 10, 20.5);
    w->hideBanner();
    EXPECT_EQ(sent(), (Strings{n(nm.initBanner), n(nm.showBanner), n(nm.showBanner), n(nm.initBanner), n(nm.showBanner),
                               n(nm.initBanner), n(nm.showBannerAbsolute), n(nm.hideBanner)}));
    EXPECT_EQ(device().calls()[0].args, (std::vector<rt::Json>{320, 50, "banner-unit"}));
    EXPECT_EQ(device().calls()[1].args, (std::vector<rt::Json>{8, ""}));
    // Index 6 is the absolute show, after init, show, show, init, show and init. The whole number
    // 10 arrives as a floating-point value.
    EXPECT_EQ(device().calls()[6].args, (std::vector<rt::Json>{10.0, 20.5, ""}));
    EXPECT_EQ(device().bannerUnit(), "banner-unit");
    ASSERT_TRUE(w->lastBannerSize());
    EXPECT_EQ(w->lastBannerSize()->width, 320);
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

TEST_P(BannerWrapperTest, BannerShowWithoutKeysGoesOutWithoutInit) {
    auto w = net().wrapper();
    // With no keys set there is nothing to initialise with, yet the show itself is still sent. The
    // hide is dropped, because it depends on an earlier banner init.
    w->showBanner(ane::Admob::BANNER, 8);
    w->hideBanner();
    EXPECT_EQ(sent(), (Strings{n(net().names.showBanner)}));
    EXPECT_FALSE(w->hasBannerInited());
}

TEST_P(BannerWrapperTest, AnchorOutsideTheGridIsNotSent) {
    auto w = net().wrapper();
    w->setBannerKeys("banner-unit");
    // 0 and 10 are refused, while the other tests use 8 as a valid anchor. Keys are set, so the
    // empty call list also shows that the anchor is checked before the init goes out.
    w->showBanner(ane::Admob::BANNER, 0);
    w->showBanner(ane::Admob::BANNER, 10);
    EXPECT_TRUE(sent().empty());
}

TEST_P(BannerWrapperTest, TheFirstPairSetServesEveryKindStillWithoutOne) {
    auto w = net().wrapper();
    // The first pair becomes the fallback for kinds that have none of their own. The later
    // interstitial pair replaces only its own kind, so banners and more-apps keep "first".
    w->setBannerKeys("first");
    w->setInterstitialKeys("second", "extra");
    EXPECT_EQ(w->bannerKeys(), (ane::KeyPair{"first", std::nullopt}));
    EXPECT_EQ(w->moreAppKeys(), (ane::KeyPair{"first", std::nullopt}));
    EXPECT_EQ(w->interstitialKeys(), (ane::KeyPair{"second", "extra"}));
}

TEST_P(BannerWrapperTest, StatusEventsBecomeWrapperEventsInALaterFrame) {
    auto w = net().wrapper();
    EventRecorder rec;
    rec.listen(*w, {ads::AdEvent::onInterstitialReceive, ads::AdEvent::onInterstitialPresent,
                    ads::AdEvent::onInterstitialDismiss, "LOGGING"});
    // Scripted mode leaves the load pending until finishLoad, so the test decides in which frame
    // the event can arrive.
    ads->setMode(AdMode::Scripted);
    w->setInterstitialKeys("unit");
    w->cacheInterstitial();
    ASSERT_TRUE(device().finishLoad(AdKind::Interstitial, true));
    EXPECT_TRUE(rec.seen.empty()) << "nothing is delivered inside a call";
    nextFrame();
    EXPECT_EQ(rec.types(), (Strings{"onInterstitialReceive"}));
    EXPECT_TRUE(w->isInterstitialReady());

    w->showInterstitial();
    // Still one event: the present event of this show waits for the next frame.
    EXPECT_EQ(rec.seen.size(), 1u);
    nextFrame();
    EXPECT_EQ(ads->lastShown()->network, net().label);
    ASSERT_TRUE(ads->closeNewestFullScreen());
    nextFrame();
    EXPECT_EQ(rec.types(), (Strings{"onInterstitialReceive", "onInterstitialPresent", "onInterstitialDismiss"}));
    EXPECT_EQ(std::any_cast<std::string>(rec.seen[0].data), "");
}

TEST_P(BannerWrapperTest, LoggingIsTracedAndNeverAnEvent) {
    auto w = net().wrapper();
    EventRecorder rec;
    rec.listen(*w, {"LOGGING"});
    rt::LogCapture log;
    rt::Event status(rt::events::Status);
    status.code = "LOGGING";
    status.level = "native says hello";
    // Calling the handler directly skips the frame queue, so the result can be checked at once.
    w->onAdHandler(status);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_TRUE(log.contains("native says hello"));

    log.clear();
    // The same status is handled again with tracing off, which shows that the switch silences the
    // log line.
    w->enableTrace = false;
    w->onAdHandler(status);
    EXPECT_FALSE(log.contains("native says hello"));
}

TEST_P(BannerWrapperTest, BannerReceiveCarriesTheSizeOfItsLevelText) {
    auto w = net().wrapper();
    EventRecorder rec;
    rec.listen(*w, {ads::AdEvent::onBannerReceive});
    struct Case {
        std::string level;
        std::optional<std::pair<int, int>> size;
    };
    // The text is split at underscores and the first two parts must be whole integers. A third
    // part is ignored, as in "320_50_x", and negative numbers pass. A missing or empty part,
    // letters, a decimal point or a number too large for an int, such as 99999999999, gives no
    // size.
    const Case cases[] = {{"468_60", std::pair{468, 60}},   {"320_50_x", std::pair{320, 50}},
                          {"-1_-2", std::pair{-1, -2}},     {"320", std::nullopt},
                          {"320_", std::nullopt},           {"abc_50", std::nullopt},
                          {"3.5_50", std::nullopt},         {"99999999999_50", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) {
        rec.seen.clear();
        rt::LogCapture log;
        rt::Event status(rt::events::Status);
        status.code = "onBannerReceive";
        status.level = c.level;
        w->onAdHandler(status);
        ASSERT_EQ(rec.seen.size(), 1u) << c.level;
        const std::any& data = rec.seen[0].data;
        // A malformed size does not suppress the event; it arrives without data, and the problem
        // is traced.
        if (!c.size) {
            EXPECT_FALSE(data.has_value()) << c.level;
            EXPECT_TRUE(log.contains("malformed banner size")) << c.level;
            continue;
        }
        // std::any_cast matches the exact stored type, so asking for the base AdSize would give
        // null. Each network's own size type has to be named and is then viewed through the common
        // base.
        const ads::AdSize* size = net().label == "admob"
                                      ? static_cast<const ads::AdSize*>(std::any_cast<ane::AdmobSize>(&data))
                                      : std::any_cast<ane::InmobiSize>(&data);
        ASSERT_NE(size, nullptr) << c.level;
        EXPECT_EQ(size->width, c.size->first) << c.level;
        EXPECT_EQ(size->height, c.size->second) << c.level;
    }
}

TEST_P(BannerWrapperTest, WithoutTheExtensionOrOffAPhonePlatformNothingIsSent) {
    // The extension is still installed here, so the device platform alone stops the calls.
    runtime->device().manufacturer = "Windows";
    auto w = net().wrapper();
    w->setBannerKeys("unit");
    w->showBanner(ane::Admob::BANNER, 8);
    w->cacheInterstitial();
    w->showLogFromNativeSide(true);
    EXPECT_FALSE(w->isInterstitialReady());
    EXPECT_FALSE(w->supportedBanner());
    EXPECT_TRUE(sent().empty());

    w->dispose();
    // The phone platform is restored so that the missing extension is the only remaining reason
    // for sending nothing. The old wrapper was disposed first, because getInstance would otherwise
    // hand it back.
    runtime->device().manufacturer = "Android Linux";
    runtime->extensions().remove(net().extensionId);
    auto fresh = net().wrapper();
    EXPECT_NE(fresh, w);
    EXPECT_FALSE(fresh->extensionOpen());
    EXPECT_FALSE(fresh->supportDevice());
    fresh->cacheInterstitial();
    EXPECT_TRUE(sent().empty());
}

TEST_P(BannerWrapperTest, DisposeStartsAFreshWrapper) {
    auto w = net().wrapper();
    EXPECT_EQ(net().wrapper(), w);
    w->setInterstitialKeys("unit");
    w->cacheInterstitial();
    w->dispose();
    EXPECT_FALSE(w->extensionOpen());
    auto fresh = net().wrapper();
    // w still owns the disposed wrapper, so its address cannot be reused and the comparison is
    // meaningful.
    EXPECT_NE(fresh, w);
    EXPECT_FALSE(fresh->hasInterstitialInited());
    EXPECT_TRUE(fresh->extensionOpen());
    fresh->setInterstitialKeys("unit");
    fresh->cacheInterstitial();
    // Each wrapper sends an init and a cache, and the library's call list runs on across the
    // dispose: two and two make four.
    EXPECT_EQ(device().callNames().size(), 4u) << "the fresh extension is initialised again";
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

TEST_P(BannerWrapperTest, SwitchesAreSentOnASupportedDevice) {
    auto w = net().wrapper();
    // Neither keys nor an init are needed for these switches, and sending them triggers no init.
    w->showLogFromNativeSide(true);
    w->cacheInterstitialAfterDismissInterstitial(false);
    EXPECT_EQ(sent(), (Strings{n(net().names.showLogFromNativeSide), n(net().names.cacheInterstitialAfterDismissInterstitial)}));
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

// The label becomes the last part of the test name, as in "DisposeStartsAFreshWrapper/admob", so
// GoogleTest requires it to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Networks, BannerWrapperTest, ::testing::Values(admob(), inmobi()),
                         [](const auto& info) { return info.param.label; });

TEST_F(SimulatedDeviceTest, AdmobTracesItsCallsAndInmobiOnlyItsEvents) {
    rt::LogCapture log;
    auto a = ane::Admob::getInstance();
    a->setInterstitialKeys("unit");
    a->cacheInterstitial();
    EXPECT_TRUE(log.contains("[Admob ANE]\tcacheInterstitial\t"));

    log.clear();
    auto i = ane::Inmobi::getInstance();
    i->setInterstitialKeys("unit");
    i->cacheInterstitial();
    // The same two calls that left a trace for Admob leave none here; only the event handled below
    // is traced.
    EXPECT_FALSE(log.contains("[Inmobi ANE]"));
    rt::Event status(rt::events::Status);
    status.code = "onInterstitialReceive";
    status.level = "x";
    i->onAdHandler(status);
    EXPECT_TRUE(log.contains("[Inmobi ANE]\tonAdHandler\tonInterstitialReceive\tx\t"));
}

}  // namespace
}  // namespace adtest
