// The AdColony video adapter and the video ad manager: the four plain events from the
// extension's status reports, the Wi-Fi rule, the show limit with the delayed release, and the
// main manager's banner switch around a video.
#include <algorithm>
#include <map>

#include "ads/ad_adcolony.h"
#include "ads/ad_fixture.h"
#include "runtime/native_extension.h"

namespace adstest {
namespace {

using ads::AdAdcolony;

// An AdColony extension that answers as told and lets the test send any status report.
class ReportingColony : public rt::DeviceLibrary {
public:
    // Supports the device, reports a video according to the flag and answers null to the rest.
    // Each call also notes its context, since that is the channel report() sends through later.
    rt::Json call(rt::ExtensionContext& context, const std::string& function, const std::vector<rt::Json>&) override {
        // shared_from_this() needs a context that is already owned by a shared_ptr.
        context_ = context.shared_from_this();
        if (function == "isSupported") return true;
        if (function == "isVideoAvailable") return available;
        return nullptr;
    }
    // Does nothing before the adapter's first call or once the context is gone. The parameters are
    // level then code, the reverse of sendStatus.
    void report(const std::string& level, const std::string& code) {
        if (auto c = context_.lock()) c->sendStatus(code, level);
    }
    bool available = false;

private:
    // Held weakly so that this library does not keep a context alive after its owner has let go of
    // it.
    std::weak_ptr<rt::ExtensionContext> context_;
};

class VideoTest : public AdTest {
protected:
    // Event types in the order they were heard; tests clear it to look at one step alone.
    Strings events;

    void SetUp() override {
        // The base goes first. The listeners go on the dispatcher that belongs to the adapter
        // class, so they can be added before an adapter exists and hear whichever one is started
        // later.
        AdTest::SetUp();
        for (auto type : {AdAdcolony::INTERSTITIAL_CACHE_READY, AdAdcolony::INTERSTITIAL_PLAY_START,
                          AdAdcolony::INTERSTITIAL_PLAY_FINISHED, AdAdcolony::FINISH_ALL_PLAYABLE_TIMES})
            AdAdcolony::eventDispatcher().addEventListener(type, {"test", this},
                                                           [this](rt::Event& e) { events.push_back(e.type()); });
    }
    // A manifest that lists AdColony in the video manager with the given limit.
    std::shared_ptr<fw::AdManifest> videoManifest(int limit) {
        auto m = useManifest();
        m->ad_enable_interstitial_adcolony = true;
        m->ad_interstitial_times_adcolony = limit;
        return m;
    }
    headless::sim::AdColonyNetwork& colony() { return ads->adcolony(); }
    // What the video button does on a click.
    bool clickVideoButton() {
        ads::AdBase* adapter = video().getAdPlatformByName("adcolony");
        // The order matters: the adapter must be listed, below its limit and holding a loaded
        // video. A refused click returns here and does not use up a request.
        if (!adapter || !adapter->isInterstitialAvariable() || !adapter->isInterstitialReady()) return false;
        video().showInterstitialByAdType("adcolony");
        frame();
        return true;
    }
    void videoArrives() {
        // Fails when no load is pending. ASSERT leaves this helper only, not the calling test, and
        // needs a void function.
        ASSERT_TRUE(colony().finishLoad(AdKind::Video, true));
        frame();
    }
    void videoEnds(bool watched) {
        // Needs a video on the screen; watched is what the network reports with the finish.
        ASSERT_TRUE(colony().finishVideo(watched));
        frame();
    }
};

TEST_F(VideoTest, StatusReportsBecomePlainEvents) {
    auto library = std::make_shared<ReportingColony>();
    // Registered before the managers start, so that the adapter opens its context on this library.
    // The lambda shares ownership and hands out the same object each time.
    runtime->extensions().add("sim.ane.adcolony", [library](const std::string&) { return library; });
    startManagers(videoManifest(3));
    struct Case {
        std::string level;
        std::string code;
        Strings sent;
        bool clearsVideoSwitch;
    };
    // The code is split at the bars and its first part must match as a whole, so the V4VCReward
    // row is ignored. AdFinished sends its event only with "true" but clears the switch in any
    // case; AdStarted must stand alone, and AdAvailabilityChange needs "true" and a zone. The
    // level has to be AdColony.
    const Case cases[] = {
        {"AdColony", "AdStarted", {"INTERSTITIAL_PLAY_START"}, false},
        {"AdColony", "AdStarted|true", {}, false},
        {"AdColony", "AdFinished|true", {"INTERSTITIAL_PLAY_FINISHED"}, true},
        {"AdColony", "AdFinished|false", {}, true},
        {"AdColony", "AdFinished", {}, true},
        {"AdColony", "AdAvailabilityChange|true|zone", {"INTERSTITIAL_CACHE_READY"}, false},
        {"AdColony", "AdAvailabilityChange|true", {}, false},
        {"AdColony", "AdAvailabilityChange|false|zone", {}, false},
        {"AdColony", "V4VCReward AdAvailabilityChange|true|zone", {}, false},
        {"Other", "AdStarted", {}, false},
        {"Other", "AdFinished|true", {}, false},
        {"AdColony", "", {}, false},
    };
    for (const auto& c : cases) {
        events.clear();
        // Set again in each round because the AdFinished rows clear it.
        ads::AdIosUtil::is_banner_hide_when_show_video_ad() = true;
        library->report(c.level, c.code);
        frame();
        EXPECT_EQ(events, c.sent) << c.level << " " << c.code;
        EXPECT_EQ(ads::AdIosUtil::is_banner_hide_when_show_video_ad(), !c.clearsVideoSwitch)
            << c.level << " " << c.code;
    }
}

TEST_F(VideoTest, BuiltInManifestListsNoVideoNetwork) {
    startManagers(useManifest());
    EXPECT_FALSE(video().getAdPlatformByName("adcolony"));
    EXPECT_TRUE(video().adList().empty());
    EXPECT_FALSE(clickVideoButton());
    // A network that is not listed must not even be asked whether it is supported.
    EXPECT_TRUE(colony().calls().empty());
}

TEST_F(VideoTest, ThreeVideosUpToTheLimitThenTheEndOfAllPlays) {
    auto m = videoManifest(3);
    m->is_show_banner_on_game_view = true;
    startManagers(m);
    ASSERT_TRUE(video().getAdPlatformByName("adcolony"));
    // AdColony is alone in this list, so the current slot is its slot.
    EXPECT_EQ(video().curRation(), 6);
    EXPECT_EQ(colony().appVersion(), fw::LibConsts.app_version);
    main().showBannerAd(true);
    ASSERT_EQ(net("admob").state(AdKind::Banner), AdState::Showing);

    for (int i = 1; i <= 3; ++i) {
        // Round 1 still waits for its first load; in rounds 2 and 3 the end of the last video has
        // started a new one.
        EXPECT_FALSE(clickVideoButton()) << "no video ready yet, round " << i;
        events.clear();
        videoArrives();
        EXPECT_EQ(events, Strings{"INTERSTITIAL_CACHE_READY"});
        ASSERT_TRUE(clickVideoButton());
        // The banner goes down for the video and no new one comes while it plays.
        EXPECT_TRUE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
        EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Idle);
        // While the switch is on, a banner request ends without a pick, so AdMob stays idle.
        main().showBannerAd(true);
        EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Idle);
        // The third request reaches the limit of 3 while it is being made, and the end of all
        // plays is announced there. The start comes from the extension's status report and so is
        // heard after it.
        const Strings started =
            i < 3 ? Strings{"INTERSTITIAL_CACHE_READY", "INTERSTITIAL_PLAY_START"}
                  : Strings{"INTERSTITIAL_CACHE_READY", "FINISH_ALL_PLAYABLE_TIMES", "INTERSTITIAL_PLAY_START"};
        EXPECT_EQ(events, started) << "round " << i;
        videoEnds(true);
        // Also holds in round 3, when the adapter has already left the manager: it goes on
        // listening until the delayed release.
        EXPECT_EQ(events.back(), "INTERSTITIAL_PLAY_FINISHED");
        EXPECT_FALSE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
        main().showBannerAd(true);
        EXPECT_EQ(net("admob").state(AdKind::Banner), AdState::Showing);
    }
    EXPECT_FALSE(video().getAdPlatformByName("adcolony"));
    EXPECT_EQ(count("[Ios Video AdManager]\tRemove InterstitialAdPlatform adcolony "), 1u);
    EXPECT_EQ(count("[adcolony]\tdispose "), 1u);
    // The extension is released later: the video is cancelled and nothing more is heard.
    EXPECT_EQ(calls("adcolony", "cancelVideo"), 0u);
    // The extra 100 ms put the clock clearly past the release delay.
    runtime->advance(AdAdcolony::RELEASE_DELAY_MS + 100);
    EXPECT_EQ(calls("adcolony", "cancelVideo"), 1u);
    events.clear();
    // The network still has a load pending after the cancel, so it can finish one; the adapter has
    // stopped listening and sends nothing.
    videoArrives();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ads->violations().empty());
}

TEST_F(VideoTest, ReleaseAtTheLimitBringsTheBannerBackWhenTheVideoNeverEnds) {
    auto m = videoManifest(2);
    startManagers(m);
    for (int i = 0; i < 2; ++i) {
        videoArrives();
        ASSERT_TRUE(clickVideoButton());
        // The second video is left playing on purpose, so that the release finds it unfinished.
        if (i == 0) videoEnds(true);
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "FINISH_ALL_PLAYABLE_TIMES"), 1);
    EXPECT_TRUE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
    runtime->advance(AdAdcolony::RELEASE_DELAY_MS + 100);
    // The cancelled video sends no finish; the release itself lets banners show again.
    EXPECT_FALSE(colony().finishVideo(true));
    frame();
    // The first video did send a finish, so the last event is checked instead of the whole list.
    EXPECT_NE(events.back(), "INTERSTITIAL_PLAY_FINISHED");
    EXPECT_FALSE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
}

TEST_F(VideoTest, CancellingAVideoClearsTheBannerSwitch) {
    // A limit of 5 keeps the release at the limit out of this test.
    startManagers(videoManifest(5));
    videoArrives();
    ASSERT_TRUE(clickVideoButton());
    ASSERT_TRUE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
    // The lookup returns the base type, so the cast also proves which adapter was found.
    auto* adapter = dynamic_cast<AdAdcolony*>(video().getAdPlatformByName("adcolony"));
    ASSERT_TRUE(adapter);
    adapter->cancelInterstitial();
    EXPECT_FALSE(ads::AdIosUtil::is_banner_hide_when_show_video_ad());
    // Cancelling goes straight on to load the next video.
    EXPECT_EQ(colony().state(AdKind::Video), AdState::Loading);
}

TEST_F(VideoTest, NoWifiAtStartKeepsTheNetworkOffForTheRun) {
    runtime->device().wifi = false;
    startManagers(videoManifest(3));
    EXPECT_FALSE(video().getAdPlatformByName("adcolony"));
    // Without Wi-Fi the limit becomes 0, which a count of 0 already reaches, so the adapter fails
    // its first test and is left out.
    EXPECT_TRUE(log->contains("[adcolony]\t全屏广告展示次数超过 0 次最大展示次数,将不再显示 "));
    EXPECT_TRUE(colony().calls().empty());
    // The rule is applied at the start, so Wi-Fi coming back does not list the network again.
    runtime->device().wifi = true;
    EXPECT_FALSE(clickVideoButton());
    // Without the rule the network needs no Wi-Fi.
    runtime->device().wifi = false;
    auto m = videoManifest(3);
    m->is_show_adcolony_video_only_in_wifi = false;
    // Starting the manager again with another manifest builds the list anew.
    video().init(m);
    EXPECT_TRUE(video().getAdPlatformByName("adcolony"));
}

TEST_F(VideoTest, IdsFollowTheStore) {
    // Amazon has its own pair of ids; the other stores, samsung and china included, share the
    // Google pair.
    const std::map<std::string, bool> stores = {
        {"amazon", true}, {"google", false}, {"apple", false}, {"samsung", false}, {"china", false}};
    for (const auto& [store, amazon] : stores) {
        fw::LibConsts.targetAppStore = store;
        auto m = videoManifest(3);
        AdAdcolony adapter(m);
        adapter.init();
        EXPECT_EQ(adapter.app_id(), amazon ? m->ad_id1_adcolony : m->ad_id1_google_adcolony) << store;
        EXPECT_EQ(adapter.zone_id(), amazon ? m->ad_id2_adcolony : m->ad_id2_google_adcolony) << store;
    }
}

TEST_F(VideoTest, MissingExtensionIsReportedAndTheAdapterStillListed) {
    // Must come before the start, when the adapter opens its extension.
    runtime->extensions().remove("sim.ane.adcolony");
    startManagers(videoManifest(1));
    EXPECT_TRUE(log->contains("[adcolony]\tAdColony is not supported "));
    ads::AdBase* adapter = video().getAdPlatformByName("adcolony");
    ASSERT_TRUE(adapter);
    EXPECT_FALSE(adapter->isInterstitialReady());
    // A request counts without a video; at the limit the end of all plays is announced.
    video().showInterstitialByAdType("adcolony");
    // No frame is run: the announcement is sent during the request itself. With a limit of 1 the
    // first request is the last.
    EXPECT_EQ(events, Strings{"FINISH_ALL_PLAYABLE_TIMES"});
}

TEST_F(VideoTest, VideoManagerLogsItsRequests) {
    startManagers(videoManifest(3));
    video().enable = false;
    video().showInterstitialAd();
    // Counted before the manager is enabled, because the line of the next request begins with the
    // same text.
    EXPECT_EQ(count("[Ios Video AdManager]\tshowInterstitialAd "), 1u);
    video().enable = true;
    videoArrives();
    video().showInterstitialAd();
    frame();
    // The Chinese text says that an ad was found, so this line stands for a request that had a
    // loaded video to show.
    EXPECT_EQ(count("[Ios Video AdManager]\tshowInterstitialAd 发现有广告 "), 1u);
    EXPECT_EQ(colony().state(AdKind::Video), AdState::Showing);
}

}  // namespace
}  // namespace adstest
