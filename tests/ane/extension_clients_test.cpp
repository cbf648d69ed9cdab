// The Baidu, AdColony and network-information clients over our simulated libraries.
#include "ads/ad_event.h"
#include "ads/ad_position.h"
#include "ane/adcolony.h"
#include "ane/baidu_ad.h"
#include "ane/network_info.h"
#include "ane/simulated_device.h"

namespace adtest {
namespace {

using Strings = std::vector<std::string>;

// Exercises three clients, each against its own simulated library: a Wi-Fi query, banner and
// interstitial ads, and videos reported through status events. Calls take effect in the library at
// once, while events arrive only when a frame runs, so the tests advance time or a frame before
// they read what was recorded. Loads finish after a delay by default; scripted mode leaves each
// one to the test.
TEST_F(SimulatedDeviceTest, NetworkInfoAnswersTheWifiState) {
    auto info = ane::NetworkInfo::getInstance();
    EXPECT_TRUE(info->isWifiConnected());
    runtime->device().wifi = false;
    EXPECT_FALSE(info->isWifiConnected());
}

TEST_F(SimulatedDeviceTest, MissingExtensionsAnswerFalse) {
    runtime->extensions().remove(std::string(ane::NetworkInfo::EXTENSION_ID));
    runtime->extensions().remove(std::string(ane::AdColony::EXTENSION_ID));
    // The device's Wi-Fi is on by default, as the test above shows, so this false comes from the
    // missing extension.
    EXPECT_FALSE(ane::NetworkInfo::getInstance()->isWifiConnected());
    // Unlike the shared NetworkInfo instance, this client is a plain object, and it is built after
    // the removal so that it starts without its extension.
    ane::AdColony video;
    EXPECT_FALSE(video.isSupported());
    EXPECT_FALSE(video.isVideoAvailable("zone"));
}

TEST_F(SimulatedDeviceTest, BaiduBannersUseItsOwnAnchorAndItsEventsTheCallbackNames) {
    auto baidu = ane::BaiduAd::getInstance();
    EventRecorder rec;
    rec.listen(*baidu, {ads::AdEvent::onBannerReceive, ads::AdEvent::onInterstitialReceive,
                        ads::AdEvent::onInterstitialPresent});
    baidu->setKeys("id1", "id2");
    baidu->showBanner(ane::BaiduSize(728, 90), ane::BaiduAd::BOTTOM_CENTER);
    baidu->cacheInterstitial();
    EXPECT_FALSE(baidu->isInterstitialReady());
    // Both loads were requested at the same moment, so one wait covers them, and the banner
    // reports first because it was asked for first.
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    EXPECT_TRUE(baidu->isInterstitialReady());
    baidu->showInterstitial();
    nextFrame();

    const auto* banner = &*ads->baidu().shown(AdKind::Banner);
    // The banner was requested with BaiduAd's own constant, but the device holds the position as
    // an AdPosition, so this checks the translation between the two.
    EXPECT_EQ(banner->anchor, ads::AdPosition::BOTTOM_CENTER);
    EXPECT_EQ(banner->width, 728);
    EXPECT_EQ(rec.types(), (Strings{"onBannerReceive", "onInterstitialReceive", "onInterstitialPresent"}));
    // The size arrives as plain text here, not as a parsed size object.
    EXPECT_EQ(std::any_cast<std::string>(rec.seen[0].data), "728_90");
    EXPECT_EQ(ads->baidu().firstKey(), "id1");
    EXPECT_EQ(ads->baidu().secondKey(), "id2");
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

// The reports as the video adapter reads them: level "AdColony" and a code.
struct VideoReports {
    std::vector<std::string> codes;
    // The callback captures this, and this is also part of the listener's key, so the object must
    // stay at the same address while the video can still deliver reports.
    void listen(ane::AdColony& video) {
        video.addEventListener(rt::events::Status, {"reports", this}, [this](rt::Event& e) {
            EXPECT_EQ(e.level, "AdColony");
            codes.push_back(e.code);
        });
    }
};

TEST_F(SimulatedDeviceTest, AdColonyVideosBecomeAvailableStartAndFinish) {
    ane::AdColony video;
    VideoReports reports;
    reports.listen(video);
    ASSERT_TRUE(video.isSupported());
    video.configure("1.0.0", "app0123", "vz0123");
    // configure starts the load, and the zone becomes available only once that has finished.
    EXPECT_FALSE(video.isVideoAvailable("vz0123"));
    EXPECT_EQ(ads->adcolony().appVersion(), "1.0.0");
    EXPECT_EQ(ads->adcolony().appId(), "app0123");
    EXPECT_EQ(ads->adcolony().zone(), "vz0123");
    wait(headless::sim::SimulatedAds::kLoadDelayMs + 100);
    EXPECT_EQ(reports.codes, (Strings{"AdAvailabilityChange|true|vz0123"}));
    ASSERT_TRUE(video.isVideoAvailable("vz0123"));

    video.showVideo("vz0123");
    nextFrame();
    EXPECT_EQ(ads->lastShown()->kind, AdKind::Video);
    // true stands for a video watched to its end and comes back as "AdFinished|true"; closing one
    // early, as in the next test, gives false.
    ASSERT_TRUE(ads->adcolony().finishVideo(true));
    nextFrame();
    EXPECT_EQ(reports.codes, (Strings{"AdAvailabilityChange|true|vz0123", "AdStarted", "AdFinished|true"}));
    EXPECT_TRUE(ads->violations().empty()) << ads->violations().front();
}

TEST_F(SimulatedDeviceTest, AdColonyClosedEarlyOrCancelled) {
    ane::AdColony video;
    VideoReports reports;
    reports.listen(video);
    ads->setMode(AdMode::Scripted);
    video.configure("1.0.0", "app", "zone");
    ASSERT_TRUE(ads->adcolony().finishLoad(AdKind::Video, false));
    ASSERT_TRUE(ads->adcolony().finishLoad(AdKind::Video, true)) << "the library keeps trying after a failure";
    video.showVideo("zone");
    ASSERT_TRUE(ads->closeNewestFullScreen());
    // No frame has run since the listener was added, so this one delivers all four reports, in the
    // order they were raised.
    nextFrame();
    EXPECT_EQ(reports.codes, (Strings{"AdAvailabilityChange|false|zone", "AdAvailabilityChange|true|zone",
                                      "AdStarted", "AdFinished|false"}));

    // There is no second configure: once a video has ended, the library starts loading the next
    // one itself, so a load is already pending.
    ASSERT_TRUE(ads->adcolony().finishLoad(AdKind::Video, true));
    video.showVideo("zone");
    video.cancelVideo("zone");
    nextFrame();
    // The cancelled video gives up its place and the next load begins. Had the cancel been
    // reported, an "AdFinished" code would now follow the last "AdStarted".
    EXPECT_EQ(ads->adcolony().state(AdKind::Video), AdState::Loading);
    EXPECT_EQ(reports.codes.back(), "AdStarted") << "a cancelled video ends without a report";
}

}  // namespace
}  // namespace adtest
