/*
 * Puts buttons on the stage and sends them pointer input at fixed coordinates, or fires the
 * AdColony wrapper's events directly without playing a video. The results are read from the
 * button's visibility, the links opened and the current dialog. The manifest in LibConsts decides
 * much of the behaviour, so tests set its flags before the step that reads them. The last test
 * goes through the ad manager and the simulated network instead of announced events.
 */
#include <gtest/gtest.h>

#include "ads/ad_adcolony.h"
#include "ads/ad_ios_util_video.h"
#include "component_buttons/hint_btn.h"
#include "component_buttons/rate_btn.h"
#include "component_buttons/share_btn.h"
#include "component_buttons/video_btn.h"
#include "model/services_fixture.h"
#include "platform/headless/sim/adcolony_network.h"
#include "platform/headless/sim/simulated_ads.h"

namespace fw {
namespace {

using ads::AdAdcolony;

class ButtonsTest : public testing::ServicesTest {
protected:
    // Puts the button on the stage where a tap can reach it.
    template <class B>
    std::shared_ptr<B> place(std::shared_ptr<B> button) {
        // At 100, 100 with this size the button covers 100 to 160 across and 100 to 140 down, so
        // the helpers' point 120, 120 hits it and an x of 400 misses.
        button->bounds = {0, 0, 60, 40};
        button->x = 100;
        button->y = 100;
        runtime->stage().addChild(button);
        return button;
    }
    void press() { runtime->deliverNow({rt::Input::Type::Press, 120, 120}); }
    void release(double x = 120) { runtime->deliverNow({rt::Input::Type::Release, x, 120}); }
    void click() {
        press();
        release();
    }
    int walkthroughsOpened() {
        int n = 0;
        for (const auto& l : links().history()) n += l.url == manifest().walkthrough;
        return n;
    }
    // Sends through the dispatcher shared by the whole class, so each listening video button hears
    // it, on the stage or not.
    void announce(std::string_view type) {
        rt::Event e(type);
        AdAdcolony::eventDispatcher().dispatchEvent(e);
    }
};

// The click after 500 ms falls into the rest and opens nothing. By 1010 ms the button has its full
// alpha and mouse input back, and the next click counts.
TEST_F(ButtonsTest, AHintButtonRestsASecondAfterAClickSoADoubleClickAsksOnce) {
    auto hint = place(std::make_shared<HintBtn>());
    EXPECT_TRUE(hint->visible);
    click();
    EXPECT_EQ(walkthroughsOpened(), 1);
    EXPECT_FALSE(hint->mouseEnabled);
    EXPECT_EQ(hint->alpha, 0.25);
    runtime->advance(500);
    click();
    EXPECT_EQ(walkthroughsOpened(), 1);
    runtime->advance(510);
    EXPECT_TRUE(hint->mouseEnabled);
    EXPECT_EQ(hint->alpha, 1);
    click();
    EXPECT_EQ(walkthroughsOpened(), 2);
}

// Tries both halves: a press on the button released outside it, then a press outside released on
// it. Neither may open the walkthrough.
TEST_F(ButtonsTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    place(std::make_shared<HintBtn>());
    press();
    release(400);
    runtime->deliverNow({rt::Input::Type::Press, 400, 120});
    release();
    EXPECT_EQ(walkthroughsOpened(), 0);
}

TEST_F(ButtonsTest, AHintButtonIsHiddenInADebugBuild) {
    LibConsts.isDebug = true;
    EXPECT_FALSE(HintBtn().visible);
}

// Visibility is settled in the constructor. A button made while there is no manifest stays hidden
// even after the manifest returns, and one made afterwards shows.
TEST_F(ButtonsTest, ARateButtonShowsOnlyWhenTheManifestInForceAtItsMakingAllowsRating) {
    EXPECT_FALSE(RateBtn().visible);
    manifest().is_enable_illegal_rate = true;
    EXPECT_TRUE(RateBtn().visible);

    // Keeps the manifest alive while the global pointer is empty, so the same object with its
    // rating flag can be put back.
    auto manifestLater = LibConsts.manifest;
    LibConsts.manifest.reset();
    auto early = place(std::make_shared<RateBtn>());
    LibConsts.manifest = manifestLater;
    EXPECT_FALSE(early->visible);

    auto rate = place(std::make_shared<RateBtn>());
    click();
    EXPECT_EQ(lastLink(), GameURLs::getGooglePlayReviewUrl());
}

TEST_F(ButtonsTest, AShareButtonListensFromItsFirstFrame) {
    auto share = place(std::make_shared<ShareBtn>());
    click();
    EXPECT_EQ(opened(), 0u);
    // The first tick attaches the click listener, which is why the same click opened nothing
    // before it.
    share->tick();
    click();
    ASSERT_EQ(opened(), 1u);
    EXPECT_EQ(links().last()->kind, rt::OpenedLink::Kind::Share);
}

TEST_F(ButtonsTest, WithTheBuiltInManifestTheVideoButtonNeverShows) {
    auto video = place(std::make_shared<VideoBtn>());
    EXPECT_FALSE(video->visible);
    announce(AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_FALSE(video->visible);
}

// Walks through the life of the icon: a cached video shows it, the start of play leaves it, the
// end of play hides it, and the next cached video brings it back. Once all plays are used up,
// is_visible_able goes false and a later cache event no longer has an effect.
TEST_F(ButtonsTest, TheVideoButtonFollowsTheVideoEventsAsTheManifestSays) {
    manifest().is_show_adcolony_video_icon_when_video_loaded = true;
    manifest().is_hide_adcolony_video_icon_when_video_played_once = true;
    auto video = place(std::make_shared<VideoBtn>());
    announce(AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_TRUE(video->visible);
    announce(AdAdcolony::INTERSTITIAL_PLAY_START);
    EXPECT_TRUE(video->visible);
    announce(AdAdcolony::INTERSTITIAL_PLAY_FINISHED);
    EXPECT_FALSE(video->visible);
    announce(AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_TRUE(video->visible);
    announce(AdAdcolony::FINISH_ALL_PLAYABLE_TIMES);
    EXPECT_FALSE(video->visible);
    EXPECT_FALSE(video->is_visible_able);
    announce(AdAdcolony::INTERSTITIAL_CACHE_READY);
    EXPECT_FALSE(video->visible);
}

// With both flags set, the direct way wins: the walkthrough opens and no dialog appears. With the
// default flag off, the same event puts up the dialog, and the count stays at 1 because nobody has
// answered.
TEST_F(ButtonsTest, AFinishedVideoOpensTheWalkthroughDirectlyBeforeAsking) {
    manifest().is_show_walkthrough_after_adcolony_video_finish_by_default = true;
    manifest().is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose = true;
    VideoBtn video;
    announce(AdAdcolony::INTERSTITIAL_PLAY_FINISHED);
    EXPECT_EQ(walkthroughsOpened(), 1);
    EXPECT_EQ(PhisicConstants::hints(), 5);
    EXPECT_EQ(dialogs().current(), nullptr);

    manifest().is_show_walkthrough_after_adcolony_video_finish_by_default = false;
    announce(AdAdcolony::INTERSTITIAL_PLAY_FINISHED);
    ASSERT_NE(dialogs().current(), nullptr);
    EXPECT_EQ(dialogs().current()->title, "Walkthrough");
    EXPECT_EQ(walkthroughsOpened(), 1);
}

// The dispatcher outlives the button, so the button has to take its listener away when it is
// destroyed. One left behind would be called on a dead object.
TEST_F(ButtonsTest, AVideoButtonThatIsGoneHearsNoMore) {
    manifest().is_show_walkthrough_after_adcolony_video_finish_by_default = true;
    { VideoBtn gone; }
    announce(AdAdcolony::INTERSTITIAL_PLAY_FINISHED);
    EXPECT_EQ(walkthroughsOpened(), 0);
}

TEST_F(ButtonsTest, AVideoClickPlaysOnlyAReadyVideo) {
    auto& simulated = runtime->service<headless::sim::SimulatedAds>();
    simulated.setMode(headless::sim::AdMode::Scripted);
    // The button hides itself by default and a hidden button takes no click, so it is shown by
    // hand. The stage keeps it alive after this statement.
    place(std::make_shared<VideoBtn>())->visible = true;
    click();
    EXPECT_FALSE(simulated.lastShown());

    manifest().ad_enable_interstitial_adcolony = true;
    manifest().ad_cache_interstitial_adcolony = true;
    manifest().ad_interstitial_times_adcolony = 3;
    auto& manager = ads::AdIosUtil_video::getInstance();
    manager.enable = true;
    manager.init(LibConsts.manifest);
    // Lets the manager's start-up work that is spread over frames finish before the platform is
    // looked up.
    for (int i = 0; i < 4; ++i) runtime->runFrame();
    ASSERT_NE(manager.getAdPlatformByName("adcolony"), nullptr);
    click();
    // The platform exists now, but in scripted mode its video is still loading, so the click must
    // not show anything.
    EXPECT_FALSE(simulated.lastShown());

    ASSERT_TRUE(simulated.adcolony().finishLoad(headless::sim::AdKind::Video, true));
    // Gives the finished load a few frames to travel from the network to the wrapper before the
    // click that should play it.
    for (int i = 0; i < 4; ++i) runtime->runFrame();
    click();
    ASSERT_TRUE(simulated.lastShown());
    EXPECT_EQ(simulated.lastShown()->network, "adcolony");
}

}  // namespace
}  // namespace fw
