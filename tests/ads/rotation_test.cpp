// The interstitial rotation through whole runs over the simulated networks: which network loads
// and shows at each request, how presentations move the slot, and when networks leave.
#include <climits>

#include "ads/ad_fixture.h"
#include "model/ad_manifest_china.h"

namespace adstest {
namespace {

enum class Act { Start, Request, Arrive, Fail, Close, OptionsTap, GameStart };

struct Step {
    Act act;
    std::string network;  // for Arrive, Fail and Close
    std::string showing;  // the network on the screen afterwards, or ""
    Strings loading;      // networks with a load pending afterwards
    int curRation;
    Strings listed;       // the interstitial rotation afterwards
};

class RotationTest : public AdTest {
protected:
    void play(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            switch (s.act) {
                case Act::Start: break;
                case Act::Request: request(); break;
                case Act::Arrive: arrive(s.network); break;
                case Act::Fail: arrive(s.network, false); break;
                case Act::Close: closeAd(s.network); break;
                case Act::OptionsTap:
                    main().showInterstitialByAdTypeAndFailTimes(1);
                    frame();
                    break;
                case Act::GameStart:
                    main().showGameStartInterstitial();
                    frame();
                    break;
            }
            EXPECT_EQ(showing(), s.showing) << "step " << i;
            EXPECT_EQ(loading(), s.loading) << "step " << i;
            EXPECT_EQ(main().curRation(), s.curRation) << "step " << i;
            EXPECT_EQ(names(main().adInterstitialList()), s.listed) << "step " << i;
        }
        EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
    }
};

TEST_F(RotationTest, BuiltInManifestThroughARun) {
    startManagers(useManifest());
    const Strings both{"admob", "chartboost"}, cb{"chartboost"};
    play({
        {Act::Start, "", "", {}, 1, both},
        // The first request only loads; the first arrival shows itself and moves the slot on.
        {Act::Request, "", "", {"admob"}, 1, both},
        {Act::Arrive, "admob", "admob", {"chartboost"}, 2, both},
        {Act::Close, "admob", "", {"admob", "chartboost"}, 2, both},
        {Act::Arrive, "admob", "", {"chartboost"}, 2, both},
        {Act::Arrive, "chartboost", "", {}, 2, both},
        // Slot 2 shows; its presentation wraps the slot to 1, where AdMob is already loaded.
        {Act::Request, "", "chartboost", {}, 1, both},
        {Act::Close, "chartboost", "", {"chartboost"}, 1, both},
        // AdMob's second request reaches its limit of 2: it shows and leaves the rotation.
        {Act::Request, "", "admob", {"chartboost"}, 2, cb},
        {Act::Close, "admob", "", {"chartboost"}, 2, cb},
        {Act::Arrive, "chartboost", "", {}, 2, cb},
        // The options button asks for Chartboost by name.
        {Act::OptionsTap, "", "chartboost", {}, 2, cb},
        {Act::Close, "chartboost", "", {"chartboost"}, 2, cb},
        {Act::Request, "", "", {"chartboost"}, 2, cb},
        {Act::Arrive, "chartboost", "", {}, 2, cb},
        {Act::Request, "", "chartboost", {}, 2, cb},
    });
    // AdMob is still the banner network and was not disposed.
    EXPECT_EQ(names(main().adBannerList()), Strings{"admob"});
    EXPECT_EQ(count("[admob]\tdispose "), 0u);
    EXPECT_EQ(count("[admob]\t全屏广告展示次数超过 2 次最大展示次数,将不再显示 "), 2u);
    EXPECT_EQ(calls("admob", "admobShowInterstitial"), 2u);
    EXPECT_EQ(calls("chartboost", "showInterstitial"), 3u);
}

TEST_F(RotationTest, ChinaDefaultsGiveOneBaiduInterstitialPerRun) {
    startManagers(useManifest(std::make_shared<fw::AdManifest_china>()));
    const Strings none{};
    play({
        {Act::Start, "", "", {}, 4, {"baidu"}},
        // Its one request loads and reaches the limit at once; the arrival still shows.
        {Act::Request, "", "", {"baidu"}, 4, none},
        {Act::Arrive, "baidu", "baidu", {}, 5, none},
        {Act::Close, "baidu", "", {}, 5, none},
        {Act::Request, "", "", {}, 5, none},
        {Act::OptionsTap, "", "", {}, 5, none},
    });
    EXPECT_EQ(count("[Ios AdManager]\t所有全屏广告名额已经用完! "), 1u);
    EXPECT_EQ(count("[Ios AdManager]\tshowInterstitialByAdType 指定的 chartboost 无法显示插屏广告 "), 1u);
    EXPECT_EQ(names(main().adBannerList()), Strings{"baidu"});
}

// A manifest whose rotation is AdMob at slot 1 and Chartboost at slot 10.
std::shared_ptr<fw::AdManifest> gapManifest() {
    auto m = std::make_shared<fw::AdManifest>();
    m->ad_interstitial_ration_chartboost = 10;
    m->ad_interstitial_times_admob = 999;
    m->ad_show_interstitial_at_game_start_admob = false;
    return m;
}

TEST_F(RotationTest, GapsBetweenSlotsAlternateTheNetworks) {
    startManagers(useManifest(gapManifest()));
    const Strings both{"admob", "chartboost"};
    play({
        {Act::Start, "", "", {}, 1, both},
        {Act::Request, "", "", {"admob"}, 1, both},
        {Act::Arrive, "admob", "", {}, 1, both},
        {Act::Request, "", "admob", {"chartboost"}, 10, both},
        {Act::Close, "admob", "", {"admob", "chartboost"}, 10, both},
        {Act::Arrive, "chartboost", "", {"admob"}, 10, both},
        {Act::Arrive, "admob", "", {}, 10, both},
        {Act::Request, "", "chartboost", {}, 1, both},
        {Act::Close, "chartboost", "", {"chartboost"}, 1, both},
        {Act::Request, "", "admob", {"chartboost"}, 10, both},
    });
}

TEST_F(RotationTest, FiveFailuresInARowReachingTheLimitSwitchTheNetworkOff) {
    startManagers(useManifest());
    const Strings both{"admob", "chartboost"};
    // Each failure below the fail limit moves the slot on and loads the next network.
    play({
        {Act::Request, "", "", {"admob"}, 1, both},
        {Act::Fail, "admob", "", {"chartboost"}, 2, both},
        {Act::Fail, "chartboost", "", {"admob"}, 1, both},
        {Act::Fail, "admob", "", {"chartboost"}, 2, both},
        {Act::Fail, "chartboost", "", {"admob"}, 1, both},
        {Act::Fail, "admob", "", {"chartboost"}, 2, both},
        {Act::Fail, "chartboost", "", {"admob"}, 1, both},
        {Act::Fail, "admob", "", {"chartboost"}, 2, both},
        {Act::Fail, "chartboost", "", {"admob"}, 1, both},
        // AdMob's fifth: its limit of 2 is passed too, so it is switched off and dropped.
        {Act::Fail, "admob", "", {}, 1, {"chartboost"}},
    });
    EXPECT_EQ(count("[Ios AdManager]\tRemove InterstitialAdPlatform admob "), 1u);
    EXPECT_FALSE(main().getAdPlatformByName("admob"));
}

TEST_F(RotationTest, GameStartInterstitialArrivingAfterTwoRequestsIsNotShownAtOnce) {
    auto m = useManifest();
    m->is_show_interstitial_on_start = true;
    startManagers(m);
    const Strings both{"admob", "chartboost"};
    play({
        {Act::GameStart, "", "", {"admob"}, 1, both},
        // A level exit before the arrival: AdMob's second request, its limit.
        {Act::Request, "", "", {"admob"}, 1, {"chartboost"}},
        {Act::Arrive, "admob", "", {}, 1, {"chartboost"}},
        // curRation 1 is no longer held: the request falls back to Chartboost.
        {Act::Request, "", "", {"chartboost"}, 1, {"chartboost"}},
        {Act::Arrive, "chartboost", "", {}, 1, {"chartboost"}},
        {Act::Request, "", "chartboost", {}, 2, {"chartboost"}},
    });
    EXPECT_EQ(main().numInterstitials(), 4);
}

TEST_F(RotationTest, GameStartArrivalAfterOneRequestShowsItself) {
    auto m = useManifest();
    m->is_show_interstitial_on_start = true;
    startManagers(m);
    play({
        {Act::GameStart, "", "", {"admob"}, 1, {"admob", "chartboost"}},
        {Act::Arrive, "admob", "admob", {"chartboost"}, 2, {"admob", "chartboost"}},
    });
}

TEST_F(RotationTest, FallbackWalkSkipsNoNetworkWhenOneLeavesOnTheSpot) {
    auto m = useManifest();
    m->ad_enable_interstitial_inmobi = true;
    m->ad_enable_interstitial_baidu = true;
    m->ad_interstitial_times_admob = 1;
    m->ad_show_interstitial_at_game_start_admob = false;
    startManagers(m);
    request();  // AdMob loads and leaves at its limit of 1; slot 1 is held by no one now
    EXPECT_EQ(names(main().adInterstitialList()), (Strings{"chartboost", "inmobi", "baidu"}));
    // Chartboost and Baidu are used up by a new manifest while still listed.
    m->ad_interstitial_times_chartboost = 0;
    m->ad_interstitial_times_baidu = 0;
    main().updateManifest();
    // Testing Chartboost drops it on the spot; InMobi, next in the list, is still tried.
    request();
    EXPECT_EQ(names(main().adInterstitialList()), (Strings{"inmobi", "baidu"}));
    EXPECT_EQ(loading(), (Strings{"admob", "inmobi"}));
    EXPECT_EQ(count("所有全屏广告名额已经用完!"), 0u);
}

TEST_F(RotationTest, EqualSlotsAskOnlyTheFirstUntilItLeaves) {
    auto m = useManifest();
    m->ad_interstitial_ration_chartboost = 1;
    m->ad_interstitial_times_admob = 2;
    m->ad_show_interstitial_at_game_start_admob = false;
    startManagers(m);
    ASSERT_EQ(names(main().adInterstitialList()), (Strings{"admob", "chartboost"}));
    request();
    request();
    EXPECT_EQ(calls("chartboost", "cacheInterstitial"), 0u);
    request();
    EXPECT_EQ(calls("chartboost", "cacheInterstitial"), 1u);
}

TEST_F(RotationTest, AdsDisabledDoNothing) {
    auto m = useManifest();
    m->ad_enable_all = false;
    startManagers(m);
    request();
    main().showGameStartInterstitial();
    main().showBannerAd(true);
    EXPECT_FALSE(main().showInterstitialByAdTypeAndFailTimes(1));
    frame();
    EXPECT_FALSE(main().listsExist());
    EXPECT_EQ(main().numInterstitials(), 0);
    for (const auto& n : ads->networks()) EXPECT_TRUE(n->calls().empty()) << n->name();
    // Started with the switch off, the managers still take no request.
    main().init(m);
    request();
    EXPECT_EQ(main().numInterstitials(), 0);
    EXPECT_TRUE(net("admob").calls().empty());
}

TEST_F(RotationTest, RequestsBeforeTheManagersStartAreDropped) {
    request();
    EXPECT_EQ(main().numInterstitials(), 0);
    startManagers(useManifest());
    request();
    EXPECT_EQ(main().numInterstitials(), 1);
    EXPECT_EQ(loading(), Strings{"admob"});
}

TEST_F(RotationTest, FailCountRuleOfTheOptionsButton) {
    struct Case {
        int n;
        int frequency;
        bool answer;
    };
    const Case cases[] = {{1, 1, true},       {1, 2, false},       {1, 0, false},  {-2, 2, true}, {1, -1, true},
                          {INT_MIN, -1, true}, {5, INT_MIN, false}, {0, 0, false}, {3, 3, true}};
    auto m = useManifest();
    startManagers(m);
    for (const auto& c : cases) {
        m->interstitial_frequency_gameFail = c.frequency;
        const int before = main().numInterstitials();
        EXPECT_EQ(main().showInterstitialByAdTypeAndFailTimes(c.n), c.answer) << c.n << " " << c.frequency;
        EXPECT_EQ(main().numInterstitials(), before + (c.answer ? 1 : 0)) << c.n << " " << c.frequency;
    }
    // A named network that is not listed is only logged, and the answer stays true.
    m->interstitial_frequency_gameFail = 1;
    EXPECT_TRUE(main().showInterstitialByAdTypeAndFailTimes(1, "inmobi"));
    EXPECT_EQ(count("showInterstitialByAdType 指定的 inmobi 无法显示插屏广告"), 1u);
}

TEST_F(RotationTest, IncreaseRationWithAnEmptyListOnlyCounts) {
    auto m = useManifest();
    m->ad_enable_interstitial_admob = false;
    m->ad_enable_interstitial_chartboost = false;
    startManagers(m);
    EXPECT_EQ(main().curRation(), -1);
    main().increaseRation();
    main().increaseRation();
    EXPECT_EQ(main().curRation(), 1);
    request();
    EXPECT_EQ(count("所有全屏广告名额已经用完!"), 1u);
}

TEST_F(RotationTest, AFreshApplicationStartsFreshManagers) {
    startManagers(useManifest());
    request();
    ads::AdIosUtil::is_banner_hide_when_show_video_ad() = true;
    restart();
    ads = &headless::sim::SimulatedAds::install(*runtime);
    EXPECT_FALSE(main().listsExist());
    EXPECT_EQ(main().curRation(), -1);
    EXPECT_EQ(main().numInterstitials(), 0);
    EXPECT_FALSE(main().enable);
    EXPECT_FALSE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
}

}  // namespace
}  // namespace adstest
