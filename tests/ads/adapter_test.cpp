// The adapter base and the network adapters over the simulated networks: binding, enable tests,
// request limits, guarded operations, callbacks and the ids each network receives.
#include "ads/ad_admob.h"
#include "ads/ad_chartboost.h"
#include "ads/ad_fixture.h"
#include "ads/ad_inmobi.h"
#include "ads/ad_platform_event.h"
#include "ane/admob.h"
#include "ane/chartboost.h"
#include "ane/inmobi.h"
#include "utils/delay.h"

namespace adstest {
namespace {

// Drives single adapters and whole managers over the simulated networks, then reads the outcome
// from the log, the calls each network recorded, and the keys and listeners of the ane wrappers.
// Some tests build an adapter on the stack and call init() themselves; others start the managers
// and look the adapter up by name. Device, store and manifest values are set before that start,
// because the adapters bind from them. The wrappers are shared instances that outlive an adapter,
// so the loops that start several adapters dispose the wrapper at the end of each round.
class AdapterTest : public AdTest {
protected:
    // Counts the "ad_platform_dispose" events an adapter sends.
    int disposeRequests = 0;
    // Events sent before this call are not counted, so the place where it is attached decides
    // which checks add to disposeRequests.
    void countDisposeRequests(ads::AdBase& adapter) {
        adapter.addEventListener(ads::AdPlatformEvent::AD_PLATFORM_DISPOSE, {"test", this},
                                 [this](rt::Event&) { ++disposeRequests; });
    }
};

TEST_F(AdapterTest, LogLinesCarryTheNetworkTag) {
    ads::AdAdmob admob(useManifest());
    admob.init();
    // A log line is the tag, a tab and then the values with a space after each, which is why the
    // expected strings end in a space.
    EXPECT_TRUE(log->contains("[admob]\tupdateManifest "));
    EXPECT_TRUE(log->contains("[admob]\tsetBannerAlign 8 "));
    EXPECT_TRUE(log->contains("[admob]\tinit "));
    EXPECT_TRUE(admob.initedOk());
}

TEST_F(AdapterTest, BothSwitchesOffBindsTheIdsButDoesNotListen) {
    auto m = useManifest();
    m->ad_enable_banner_inmobi = true;
    m->ad_banner_ration_inmobi = 0;  // a weight of 0 keeps the banner off
    ads::AdInmobi inmobi(m);
    inmobi.init();
    EXPECT_FALSE(inmobi.supportedBanner());
    EXPECT_FALSE(inmobi.initedOk());
    EXPECT_TRUE(log->contains("[inmobi]\tupdateManifest "));
    EXPECT_FALSE(log->contains("[inmobi]\tinit "));
    // The keys are read back from the shared wrapper: updateManifest handed them over although the
    // adapter went no further, as the missing init line above shows.
    const auto keys = ane::Inmobi::getInstance()->interstitialKeys();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->first, m->ad_id1_inmobi);
    EXPECT_FALSE(ane::Inmobi::getInstance()->hasEventListener(ads::AdEvent::onInterstitialReceive));
}

TEST_F(AdapterTest, AnUnsupportedDeviceBindsNothingAndFailsEveryInterstitialTest) {
    runtime->device().manufacturer = "Microsoft Windows";
    auto m = useManifest();
    ads::AdAdmob admob(m);
    admob.init();
    countDisposeRequests(admob);
    EXPECT_FALSE(log->contains("[admob]\tupdateManifest "));
    EXPECT_FALSE(admob.supportedBanner());
    EXPECT_FALSE(admob.supportedInterstitial());
    // The counter was attached after init(), so this one event comes from the support checks just
    // made.
    EXPECT_EQ(disposeRequests, 1);
    // The logged limit is -1. A request count of 0 is already past it, so the test fails before a
    // first request is made.
    EXPECT_TRUE(log->contains("[admob]\t全屏广告展示次数超过 -1 次最大展示次数,将不再显示 "));
    startManagers(m);
    EXPECT_TRUE(main().adInterstitialList().empty());
    EXPECT_TRUE(main().adBannerList().empty());
    request();
    EXPECT_TRUE(net("admob").calls().empty());
}

TEST_F(AdapterTest, RequestLimitOfTwo) {
    auto m = useManifest();
    startManagers(m);
    ads::AdBase* admob = main().getAdPlatformByName("admob");
    countDisposeRequests(*admob);
    admob->showInterstitial();
    EXPECT_EQ(admob->interstitial_request_times(), 1);
    // One request against a limit of 2 leaves the adapter available; the limit counts as reached
    // at 2, not at 3.
    EXPECT_TRUE(admob->isInterstitialAvariable());
    EXPECT_EQ(disposeRequests, 0);
    // The second request is still carried out, then the network leaves.
    admob->showInterstitial();
    EXPECT_EQ(admob->interstitial_request_times(), 2);
    EXPECT_EQ(disposeRequests, 1);
    EXPECT_EQ(count("[admob]\t全屏广告展示次数超过 2 次最大展示次数,将不再显示 "), 1u);
    // The lookup no longer finds AdMob, yet the pointer may still be used below: the banner list
    // keeps the adapter alive.
    EXPECT_FALSE(main().getAdPlatformByName("admob"));
    // Every later test logs and asks again, and changes nothing.
    admob->showInterstitial();
    EXPECT_EQ(admob->interstitial_request_times(), 2);
    EXPECT_EQ(disposeRequests, 2);
    // No ad arrives in this test, so both counted requests end as loads; the third one adds no
    // call.
    EXPECT_EQ(calls("admob", "admobCacheInterstitial"), 2u);
}

TEST_F(AdapterTest, CacheWhileLoadedSendsNoLoadButLogs) {
    startManagers(useManifest());
    ads::AdBase* chartboost = main().getAdPlatformByName("chartboost");
    chartboost->cacheInterstitial();
    arrive("chartboost");
    // Cleared so that the lines checked below can come from the second call alone.
    log->clear();
    chartboost->cacheInterstitial();
    EXPECT_EQ(calls("chartboost", "cacheInterstitial"), 1u);
    EXPECT_TRUE(log->contains("[chartboost]\thasCachedInterstitial true "));
    EXPECT_TRUE(log->contains("[chartboost]\tcacheInterstitial "));
}

TEST_F(AdapterTest, LeaveApplicationCallbacksOnlyLog) {
    startManagers(useManifest());
    ads::AdBase* admob = main().getAdPlatformByName("admob");
    const int present = admob->interstitial_present_times;
    for (auto type : {ads::AdEvent::onBannerLeaveApplication, ads::AdEvent::onInterstitialLeaveApplication,
                      ads::AdEvent::onMoreAppLeaveApplication}) {
        log->clear();
        ane::AdmobEvent e(type, std::string("left"));
        ane::Admob::getInstance()->dispatchEvent(e);
        // The whole log is compared, not searched, so a reload or any other logged reaction would
        // fail here as well.
        EXPECT_EQ(log->lines(), Strings{"[admob]\tonAdEvent admob left "}) << type;
    }
    EXPECT_EQ(admob->interstitial_present_times, present);
    EXPECT_EQ(main().curRation(), 1);
}

TEST_F(AdapterTest, DismissReloadsThroughTheGuard) {
    auto m = useManifest();
    // With this switch on, the arrival would show itself. Off, the ad waits: request 1 loads it,
    // and request 2 shows it and brings the count to the limit of 2.
    m->ad_show_interstitial_at_game_start_admob = false;
    startManagers(m);
    ads::AdBase* admob = main().getAdPlatformByName("admob");
    request();
    arrive("admob");
    request();  // the second request shows and reaches the limit
    ASSERT_EQ(showing(), "admob");
    log->clear();
    closeAd("admob");
    // The one load is the first request's; the reload tried on closing is stopped by the limit
    // before it reaches the extension.
    EXPECT_EQ(calls("admob", "admobCacheInterstitial"), 1u);
    EXPECT_TRUE(log->contains("[admob]\t全屏广告展示次数超过 2 次最大展示次数,将不再显示 "));
    EXPECT_FALSE(log->contains("[admob]\tcacheInterstitial "));
    EXPECT_EQ(admob->interstitial_present_times, 1);
}

TEST_F(AdapterTest, AFailureOfTheOnlyListedNetworkLeavesTheRotationAlone) {
    auto m = useManifest();
    m->ad_enable_interstitial_chartboost = false;
    startManagers(m);
    request();
    arrive("admob", false);
    // With two networks listed, a failure moves the slot on and loads the next one. Here there is
    // no other network, so the slot stays and nothing loads until the next request.
    EXPECT_EQ(main().curRation(), 1);
    EXPECT_EQ(main().adInterstitialList().front()->failedTimes(), 1);
    EXPECT_TRUE(loading().empty());
}

TEST_F(AdapterTest, AdmobIdsFillEachOther) {
    struct Case {
        std::string id1;
        std::string id2;
        std::string bannerKey;
        std::string interstitialKey;
    };
    const Case cases[] = {
        {"", "unit-2", "unit-2", "unit-2"},
        {"unit-1", "", "unit-1", ""},
        {"unit-1", "unit-2", "unit-1", "unit-2"},
    };
    for (const auto& c : cases) {
        auto m = useManifest();
        m->ad_id1_admob = c.id1;
        m->ad_id2_admob = c.id2;
        ads::AdAdmob admob(m);
        admob.init();
        auto wrapper = ane::Admob::getInstance();
        // With both ids given, the banner is bound to the first and the interstitial to the
        // second, as in the last row: unit-1 and unit-2.
        EXPECT_EQ(wrapper->bannerKeys()->first, c.bannerKey) << c.id1 << "/" << c.id2;
        EXPECT_EQ(wrapper->interstitialKeys()->first, c.interstitialKey) << c.id1 << "/" << c.id2;
        // The wrapper is shared by all rounds, so it is reset before the next adapter binds its
        // ids.
        wrapper->dispose();
    }
}

TEST_F(AdapterTest, ChartboostKeysFollowTheStore) {
    struct Case {
        std::string store;
        bool amazon;
    };
    const Case cases[] = {{"amazon", true}, {"google", false}, {"apple", false}, {"china", false}};
    for (const auto& c : cases) {
        // The store has to be set before init(), which picks the key pair by it.
        fw::LibConsts.targetAppStore = c.store;
        auto m = useManifest();
        ads::AdChartboost chartboost(m);
        chartboost.init();
        chartboost.cacheInterstitial();
        // Here ads is the fixture's member, while ads:: names the namespace: before :: the
        // compiler looks up namespaces and types, so the two do not clash.
        auto& sim = ads->chartboost();
        // The keys are handed over just before the last recorded call, so the entry wanted is the
        // last but one. The unsigned index needs at least two recorded calls.
        const auto& init = sim.calls()[sim.calls().size() - 2];
        ASSERT_EQ(init.function, "initInterstitial") << c.store;
        const std::string id = c.amazon ? m->ad_id1_amazon_chartboost : m->ad_id1_chartboost;
        const std::string signature = c.amazon ? m->ad_id2_amazon_chartboost : m->ad_id2_chartboost;
        EXPECT_EQ(init.args, (std::vector<rt::Json>{id, signature})) << c.store;
        // The Amazon id is copied from the manifest for all four stores; the store decides which
        // pair is sent, not which is kept.
        EXPECT_EQ(chartboost.ad_id1_amazon, m->ad_id1_amazon_chartboost);
        ane::Chartboost::getInstance()->dispose();
    }
}

TEST_F(AdapterTest, ChartboostMoreApps) {
    ads::AdChartboost chartboost(useManifest());
    chartboost.init();
    chartboost.cacheMoreApps();
    EXPECT_FALSE(chartboost.isMoreAppReady());
    // True means that a load was pending, so this also proves that cacheMoreApps reached the
    // network.
    EXPECT_TRUE(net("chartboost").finishLoad(AdKind::MoreApps, true));
    EXPECT_TRUE(chartboost.isMoreAppReady());
    chartboost.showMoreApps();
    EXPECT_EQ(net("chartboost").state(AdKind::MoreApps), AdState::Showing);
    EXPECT_TRUE(log->contains("[chartboost]\thasCachedMoreAppPage true "));
    EXPECT_TRUE(log->contains("[chartboost]\tshowMoreAppPage "));
    EXPECT_TRUE(ads->violations().empty());
}

TEST_F(AdapterTest, ADestroyedAdapterIsNoLongerCalledBack) {
    auto wrapper = ane::Admob::getInstance();
    {
        ads::AdAdmob admob(useManifest());
        admob.init();
        EXPECT_TRUE(wrapper->hasEventListener(ads::AdEvent::onInterstitialReceive));
    }
    EXPECT_FALSE(wrapper->hasEventListener(ads::AdEvent::onInterstitialReceive));
    // There is no check after the dispatch: a listener left behind would call into the destroyed
    // adapter, so getting through is the result.
    ane::AdmobEvent e(ads::AdEvent::onInterstitialReceive, std::string());
    wrapper->dispatchEvent(e);
}

TEST_F(AdapterTest, ALevelExitRequestRunsASecondLater) {
    startManagers(useManifest());
    // What a level exit does: the manager is fetched at once and asked 1000 ms later.
    auto& manager = main();
    fw::Delay::doIt(1000, [&manager] { manager.showInterstitialAd(); });
    // 990 ms is 10 short of the delay and the next 20 bring the clock to 1010, so the request
    // falls between the two checks.
    runtime->advance(990);
    EXPECT_TRUE(loading().empty());
    runtime->advance(20);
    EXPECT_EQ(loading(), Strings{"admob"});
    arrive("admob");
    ASSERT_TRUE(ads->lastShown());
    EXPECT_EQ(ads->lastShown()->network, "admob");
    EXPECT_TRUE(ads->lastShown()->fullScreen());
}

}  // namespace
}  // namespace adstest
