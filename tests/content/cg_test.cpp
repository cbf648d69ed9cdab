/*
 * Calls the game's entry points as plain functions and checks what each leaves behind: an event on
 * the stage, an opened link or a change in the AdMob interstitial. CG is static and keeps the
 * stage given to init, so set-up initialises it for each test before an entry point is used.
 */
#include "content/cg.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/ad_ios_util.h"
#include "content/common_event.h"
#include "model/services_fixture.h"
#include "platform/headless/sim/simulated_ads.h"
#include "runtime/log.h"

namespace fw {
namespace {

using headless::sim::AdKind;
using headless::sim::AdState;

class CGTest : public testing::ServicesTest {
protected:
    std::vector<std::string> heard;

    void SetUp() override {
        ServicesTest::SetUp();
        CG::init(&runtime->stage(), "Halvik-4_wox_so_1232");
    }
    // Records the content events of the stage.
    void listen(std::string_view name) {
        runtime->stage().addEventListener(name, "test", [this](rt::Event& e) { heard.push_back(e.type()); });
    }
    headless::sim::SimulatedAds& ads() { return runtime->service<headless::sim::SimulatedAds>(); }
    AdState admob() { return ads().network("admob")->state(AdKind::Interstitial); }
};

// Undoes the set-up's init first. A null stage is logged and leaves none stored, while an empty
// app id is logged but the stage is kept all the same.
TEST_F(CGTest, InitNeedsAStageAndAnAppId) {
    CG::reset();
    rt::LogCapture log;
    CG::init(nullptr, "Halvik-4_wox_so_1232");
    EXPECT_EQ(CG::stage(), nullptr);
    EXPECT_TRUE(log.contains("Error Log:\tstage is Error!"));
    CG::init(&runtime->stage(), "");
    EXPECT_EQ(CG::stage(), &runtime->stage());
    EXPECT_TRUE(log.contains("Error Log:\tappId is Error!"));
}

// The star entry opens the same page as the other two until is_enable_illegal_rate is on, then the
// review page.
TEST_F(CGTest, StoreAndMoreGamesOpenTheSameTargetAndStarToo) {
    CG::sys_store_handler();
    CG::sys_more_handler();
    CG::sys_star_handler();
    ASSERT_EQ(opened(), 3u);
    for (const auto& l : links().history()) EXPECT_EQ(l.url, manifest().url_allgame);

    manifest().is_enable_illegal_rate = true;
    CG::sys_star_handler();
    EXPECT_EQ(lastLink(), GameURLs::getGooglePlayReviewUrl());
}

TEST_F(CGTest, TheAnnouncingEntryPointsDispatchTheirContentEventsOnTheStage) {
    const std::pair<void (*)(rt::Event*), std::string_view> cases[] = {
        {CG::sys_exit_handler, CommonEvent::contentevent_sys_exit},
        {CG::common_introduction_begin_handler, CommonEvent::contentevent_introduction_begin},
        {CG::common_introduction_end_handler, CommonEvent::contentevent_introduction_end},
        {CG::common_main_begin_handler, CommonEvent::contentevent_main_begin},
        {CG::common_main_end_handler, CommonEvent::contentevent_main_end},
        {CG::common_main_pause_handler, CommonEvent::contentevent_main_pause},
        {CG::common_main_resume_handler, CommonEvent::contentevent_main_resume},
    };
    for (const auto& [entry, name] : cases) {
        // Listeners from earlier rounds stay attached, but each listens for its own event name, so
        // heard receives one entry per call.
        listen(name);
        heard.clear();
        rt::Event tap(rt::events::MouseDown);
        entry(&tap);
        EXPECT_EQ(heard, std::vector<std::string>{std::string(name)});
    }
    // The exit entry is among the cases: it announces the exit and leaves the runtime running.
    EXPECT_FALSE(runtime->exitRequested());
    EXPECT_EQ(opened(), 0u);
}

// The event goes out within the call, while the ad request waits: still Idle at 990 ms, Loading at
// 1010. The size of 1 at the end shows that the delayed step does not announce again.
TEST_F(CGTest, ALevelEndAnnouncesAtOnceAndAsksForTheInterstitialASecondLater) {
    auto& manager = ads::AdIosUtil::getInstance();
    manager.enable = true;
    manager.init(LibConsts.manifest);
    listen(CommonEvent::contentevent_admob_fullscreen_show);

    CG::ad_fullscreen_show_handler();
    EXPECT_EQ(heard.size(), 1u);
    runtime->advance(990);
    EXPECT_EQ(admob(), AdState::Idle);
    runtime->advance(20);
    EXPECT_EQ(admob(), AdState::Loading);
    EXPECT_EQ(heard.size(), 1u);
}

// findService looks the manager up without making one, so the first check shows there was none and
// the second that the handler made it. Nobody enabled it, hence no load even after the second has
// passed.
TEST_F(CGTest, ALevelEndBeforeTheAdsStartedMakesTheManagerWhichThenDoesNothing) {
    EXPECT_EQ(runtime->findService<ads::AdIosUtil>(), nullptr);
    CG::ad_fullscreen_show_handler();
    EXPECT_NE(runtime->findService<ads::AdIosUtil>(), nullptr);
    runtime->advance(2000);
    EXPECT_EQ(admob(), AdState::Idle);
}

}  // namespace
}  // namespace fw
