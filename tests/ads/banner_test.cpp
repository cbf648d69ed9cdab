// Banner choice by weight in the main manager, and the banner sizes and anchors the adapters
// ask of their networks.
#include <climits>
#include <map>

#include "ads/ad_admob.h"
#include "ads/ad_baidu.h"
#include "ads/ad_fixture.h"
#include "ads/ad_inmobi.h"
#include "ads/ad_position.h"
#include "ane/baidu_ad.h"
#include "platform/headless/sim/baidu_network.h"

namespace adstest {
namespace {

// Starts the managers with chosen banner weights, replaces the random source by fixed values and
// checks which network is picked and what it shows. A value between 0 and 1 is scaled to the sum
// of the weights, and the network whose share it falls into becomes curBanner(). The size, anchor
// and state are then read from the simulated network, not from the adapter. Tests of placement and
// of the size table skip the pick and call adapters directly. The random source must be set after
// the managers start and before the pick it is meant for.
class BannerTest : public AdTest {
protected:
    // A manifest with banners from the networks given by weight.
    std::shared_ptr<fw::AdManifest> bannerManifest(const std::map<std::string, int>& weights) {
        auto m = useManifest();
        m->is_show_banner_on_game_view = true;
        // The built-in manifest has AdMob as its banner network, so it is switched off first and
        // comes back only if the map names it.
        m->ad_enable_banner_admob = false;
        for (const auto& [name, weight] : weights) {
            // Fields are set by name, so a map key must be spelled as in the manifest: "inmobi"
            // gives ad_enable_banner_inmobi.
            m->set("ad_enable_banner_" + name, true);
            m->set("ad_banner_ration_" + name, weight);
        }
        return m;
    }
    // Which network each value of r picks.
    std::map<std::string, std::int64_t> winsOverEveryValue(std::int64_t total) {
        std::map<std::string, std::int64_t> wins;
        for (std::int64_t r = 0; r < total; ++r) {
            // Aims at the middle of each unit so that rounding cannot tip a pick into the next
            // one: with r = 3 and a total of 15, 3.5 / 15 scales back to 3.5, well inside unit 3.
            main().setRandom([r, total] { return (static_cast<double>(r) + 0.5) / static_cast<double>(total); });
            main().showBannerAd(true);
            ++wins[main().curBanner()->name()];
        }
        return wins;
    }
    const headless::sim::RecordedCall& lastCall(std::string_view network) { return net(network).calls().back(); }
};

TEST_F(BannerTest, EachNetworkWinsExactlyItsWeight) {
    struct Case {
        std::map<std::string, int> weights;
    };
    const Case cases[] = {
        {{{"admob", 100}, {"inmobi", 900}}},
        {{{"admob", 100}, {"inmobi", 100}}},
        {{{"admob", 1}, {"inmobi", 1}}},
        {{{"admob", 3}, {"inmobi", 5}, {"baidu", 7}}},
    };
    for (const auto& c : cases) {
        startManagers(bannerManifest(c.weights));
        std::int64_t total = 0;
        for (const auto& [name, w] : c.weights) total += w;
        const auto wins = winsOverEveryValue(total);
        EXPECT_EQ(main().bannerRationTotal(), total);
        // There are as many picks as units of weight, so weights of 3, 5 and 7 must give just 3, 5
        // and 7 wins in 15 picks. A network without a win makes at() throw, which fails the test
        // too.
        for (const auto& [name, w] : c.weights) EXPECT_EQ(wins.at(name), w) << name;
    }
}

TEST_F(BannerTest, WeightsNearTheLimitAreSummedWithoutOverflow) {
    startManagers(bannerManifest({{"admob", INT_MAX}, {"inmobi", INT_MAX}}));
    // 0.75 of the sum lies in the upper half, which is InMobi's share; 0.25 below lies in AdMob's.
    main().setRandom([] { return 0.75; });
    main().showBannerAd(true);
    // The sum, 4294967294, does not fit a 32-bit int. The cast comes before the multiplication for
    // the same reason.
    EXPECT_EQ(main().bannerRationTotal(), 2 * static_cast<std::int64_t>(INT_MAX));
    EXPECT_EQ(main().curBanner()->name(), "inmobi");
    main().setRandom([] { return 0.25; });
    main().showBannerAd(true);
    EXPECT_EQ(main().curBanner()->name(), "admob");
}

TEST_F(BannerTest, ANewPickHidesThePreviousBanner) {
    startManagers(bannerManifest({{"admob", 100}, {"inmobi", 900}}));
    main().setRandom([] { return 0.0; });
    main().showBannerAd(true);
    EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Showing);
    // 0.5 of 1000 is 500, past AdMob's first 100 and so in InMobi's share.
    main().setRandom([] { return 0.5; });
    main().showBannerAd(true);
    EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Idle);
    EXPECT_EQ(net("inmobi").state(AdKind::Banner), AdState::Showing);
    // The numbers are the drawn value, the weight of the picked network and the total.
    EXPECT_EQ(count("[Ios AdManager]\tshowBanner 500 900 1000 "), 1u);
    // The same network again is not hidden first.
    main().showBannerAd(true);
    EXPECT_EQ(calls("inmobi", "inmobiHideBanner"), 0u);
    main().hiddenBannerAd();
    EXPECT_EQ(net("inmobi").state(AdKind::Banner), AdState::Idle);
    // Hiding takes the banner off the screen but does not forget which network was picked.
    EXPECT_EQ(main().curBanner()->name(), "inmobi");
    EXPECT_TRUE(ads->violations().empty());
}

TEST_F(BannerTest, ManifestSizeSwitchesOverrideTheCallersChoice) {
    struct Case {
        bool small;
        bool large;
        bool asked;
        int width;
    };
    // The columns are the small switch, the large switch, the caller's wish for a small banner and
    // the width. Row 2 shows that the small switch beats the large one; in the last two rows both
    // are off and the caller decides.
    const Case cases[] = {
        {false, true, true, 468}, {true, true, false, 320}, {false, false, true, 320}, {false, false, false, 468}};
    for (const auto& c : cases) {
        auto m = bannerManifest({{"admob", 100}});
        m->is_scale_y_small_banner = c.small;
        m->is_scale_y_large_banner = c.large;
        startManagers(m);
        main().showBannerAd(c.asked);
        ASSERT_TRUE(net("admob").shown(AdKind::Banner));
        EXPECT_EQ(net("admob").shown(AdKind::Banner)->width, c.width) << c.small << c.large << c.asked;
    }
}

TEST_F(BannerTest, NoBannerWhileAVideoIsShownOrBannersAreStopped) {
    startManagers(bannerManifest({{"admob", 100}}));
    // The accessors return references to switches shared by the whole application, so this
    // assignment takes effect at once for the manager.
    ads::AdIosUtil::is_banner_hide_when_show_video_ad() = true;
    main().showBannerAd(true);
    // The request ends before the pick, so no network is remembered either.
    EXPECT_FALSE(main().curBanner());
    ads::AdIosUtil::is_banner_hide_when_show_video_ad() = false;
    ads::AdIosUtil::is_can_show_banner() = false;
    main().showBannerAd(true);
    EXPECT_FALSE(main().curBanner());
    ads::AdIosUtil::is_can_show_banner() = true;
    main().showBannerAd(true);
    EXPECT_EQ(main().curBanner()->name(), "admob");
}

TEST_F(BannerTest, ChartboostWinningAPickHidesTheBannerAndShowsNone) {
    startManagers(bannerManifest({{"admob", 100}, {"chartboost", 100}}));
    main().setRandom([] { return 0.0; });
    main().showBannerAd(true);
    // 0.99 of 200 is 198, which is in Chartboost's share, 100 to 199.
    main().setRandom([] { return 0.99; });
    main().showBannerAd(true);
    // The pick counts although Chartboost shows no banner: it becomes the current one and the
    // AdMob banner is still taken down.
    EXPECT_EQ(main().curBanner()->name(), "chartboost");
    EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Idle);
    EXPECT_TRUE(ads->violations().empty());
}

TEST_F(BannerTest, BuiltInManifestHasOneBannerNetworkAtTheBottomCentre) {
    startManagers(useManifest());
    EXPECT_EQ(names(main().adBannerList()), Strings{"admob"});
    EXPECT_EQ(main().adBannerList().front()->bannerAlign(), ads::AdPosition::BOTTOM_CENTER);
    // A banner network at its interstitial limit keeps winning banner picks.
    main().adBannerList().front()->set_interstitial_request_times(2);
    EXPECT_EQ(names(main().adInterstitialList()), Strings{"chartboost"});
    main().showBannerAd(true);
    EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Showing);
}

TEST_F(BannerTest, SizesByDeviceAndOrientation) {
    struct Case {
        std::string manufacturer;
        std::string os;
        bool landscape;
        std::string network;
        bool small;
        int width;
        int height;
    };
    const std::string android = "Android Linux", ios = "iOS";
    const std::string phone = "Linux 3.4.0-perf", pad = "iPhone OS 7.0 iPad3,4";
    // On the phone the small flag matters in landscape. The iPad rows ignore it: AdMob goes by
    // orientation, 769 or 1024 wide, while InMobi and Baidu stay at 728 by 90.
    const Case cases[] = {
        {android, phone, true, "admob", false, 468, 60},  {android, phone, true, "admob", true, 320, 50},
        {android, phone, false, "admob", false, 320, 50}, {ios, pad, false, "admob", false, 769, 90},
        {ios, pad, true, "admob", true, 1024, 90},        {ios, pad, false, "inmobi", false, 728, 90},
        {ios, pad, true, "inmobi", true, 728, 90},        {ios, pad, false, "baidu", true, 728, 90},
        {android, phone, true, "baidu", false, 468, 60},
    };
    for (const auto& c : cases) {
        runtime->device().manufacturer = c.manufacturer;
        runtime->device().os = c.os;
        auto m = bannerManifest({{c.network, 100}});
        m->is_landscape = c.landscape;
        // With the large switch on, the caller's small flag would be overridden and the small rows
        // could not be tested.
        m->is_scale_y_large_banner = false;
        startManagers(m);
        main().showBannerAd(c.small);
        const auto& shown = net(c.network).shown(AdKind::Banner);
        ASSERT_TRUE(shown) << c.network << " " << c.os;
        EXPECT_EQ(shown->width, c.width) << c.network << " " << c.os << " " << c.landscape << c.small;
        EXPECT_EQ(shown->height, c.height) << c.network << " " << c.os << " " << c.landscape << c.small;
    }
}

TEST_F(BannerTest, AnchorsAndAbsolutePlacement) {
    auto m = bannerManifest({{"admob", 100}, {"baidu", 100}});
    ads::AdAdmob admob(m);
    ads::AdBaidu baidu(m);
    admob.init();
    baidu.init();
    // Starting the adapter already sets an alignment of its own, so a different one has to be set
    // after init().
    admob.setBannerAlign(ads::AdPosition::TOP_RIGHT);
    baidu.setBannerAlign(ads::AdPosition::TOP_RIGHT);
    admob.showBanner();
    baidu.showBanner();
    frame();
    EXPECT_EQ(net("admob").shown(AdKind::Banner)->anchor, ads::AdPosition::TOP_RIGHT);
    // Baidu's anchored banner always sits at the extension's own bottom centre.
    EXPECT_EQ(lastCall("baidu").args, (std::vector<rt::Json>{468, 60, ane::BaiduAd::BOTTOM_CENTER}));
    baidu.showBannerAbsolute320_50(12.5, 40);
    // The order is width, height, x, y. The position is passed on as fractional numbers, so 40 is
    // recorded as 40.0.
    EXPECT_EQ(lastCall("baidu").args, (std::vector<rt::Json>{320, 50, 12.5, 40.0}));
    admob.showBannerAbsolute(10, 20);
    EXPECT_EQ(lastCall("admob").function, "admobShowBannerAbsolute");
    EXPECT_EQ(count("[admob]\tshowBannerAbsolute 10 20 "), 1u);
    EXPECT_TRUE(ads->violations().empty());
}

TEST_F(BannerTest, SizeTableLookups) {
    auto m = bannerManifest({{"admob", 100}});
    ads::AdAdmob admob(m);
    // Empty until the adapter starts.
    EXPECT_EQ(admob.getBannerSize(ads::AdSize::PAD_PORTRAIT).width, 320);
    admob.init();
    struct Case {
        int kind;
        int width;
        int height;
    };
    // Kinds run from 0 to 4. Values outside, such as -1, 5 and INT_MIN, get the same 320 by 50 as
    // kind 0 instead of reading past the table.
    const Case cases[] = {{-1, 320, 50}, {5, 320, 50},  {INT_MIN, 320, 50}, {0, 320, 50},
                          {2, 769, 90},  {3, 1024, 90}, {4, 300, 250}};
    for (const auto& c : cases) {
        EXPECT_EQ(admob.getBannerSize(c.kind).width, c.width) << c.kind;
        EXPECT_EQ(admob.getBannerSize(c.kind).height, c.height) << c.kind;
    }
}

}  // namespace
}  // namespace adstest
