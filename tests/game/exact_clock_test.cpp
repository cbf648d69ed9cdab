// The whole game on the virtual clock, which reads the exact time a wait reached: what a tap or a
// return to the app starts comes at its own millisecond, whatever the phase of the frame it falls
// in, at 30 frames a second and at 1 while the app is away.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ads/ad_ios_util.h"
#include "game_fixture.h"
#include "synthetic_level.h"

namespace game {
namespace {

using testing::SyntheticLevel;

// Offsets into a frame of 33.3 ms at which the input comes.
constexpr double kPhases[] = {0, 1, 16, 33};

class ExactClockTest : public testing::GameTest {
protected:
    // On the main menu after the launch activation (30 frames a second from then), with the ads
    // started, then phase ms into a frame.
    void startAt(double phase) {
        stop();
        startOnMainMenu();
        run("activate");
        wait(1000);
        ASSERT_TRUE(ads::AdIosUtil::getInstance().enable);
        ASSERT_EQ(runtime().stage().frameRate(), 30);
        wait(phase);
    }
    static int interstitialRequests() { return ads::AdIosUtil::getInstance().numInterstitials(); }
};

TEST_F(ExactClockTest, AReturnAsksForAnInterstitialAfterTwoMinutesAwayToTheMillisecond) {
    struct Case {
        double away;
        int requests;
    };
    for (double phase : kPhases)
        for (const Case c : {Case{119999, 0}, Case{120000, 1}}) {
            SCOPED_TRACE(std::to_string(phase) + " ms into a frame, away " + std::to_string(c.away));
            startAt(phase);
            const int before = interstitialRequests();
            run("deactivate");
            EXPECT_EQ(runtime().stage().frameRate(), 1);
            wait(c.away);
            run("activate");
            EXPECT_EQ(interstitialRequests() - before, c.requests);
        }
}

// The options button's request a second after the tap, while the app is away and frames come
// once a second: it comes at its own time, not with the next frame.
TEST_F(ExactClockTest, ATimerDueWhileTheAppIsAwayRunsAtItsOwnTime) {
    for (double phase : kPhases) {
        SCOPED_TRACE(std::to_string(phase) + " ms into a frame");
        startAt(0);
        run("tap playBut");
        wait(phase);
        run("tap optionsBut");
        const int before = interstitialRequests();
        wait(10);
        run("deactivate");
        const auto frames = runtime().frameCount();
        wait(989);
        EXPECT_EQ(interstitialRequests(), before);
        wait(1);
        EXPECT_EQ(interstitialRequests(), before + 1);
        EXPECT_LE(runtime().frameCount() - frames, 1u) << "frames still come once a second";
    }
}

class ExactClockExitTest : public ExactClockTest {
protected:
    // The synthetic level in the place of level 2, entered from the level select, its door open.
    void startAtTheDoor(double phase) {
        const auto assets = folder.path / "assets";
        std::filesystem::remove_all(assets);
        std::filesystem::copy(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets", assets,
                              std::filesystem::copy_options::recursive);
        std::ofstream(assets / "stage" / "level02.json") << rt::writeJson(SyntheticLevel::content(2));
        device.assetDir = assets;
        rootFactory = [](rt::Runtime& runtime) -> std::shared_ptr<rt::MovieClip> {
            return GameTimeline::create(runtime, [](GameTimeline& g, int k) -> std::unique_ptr<Level> {
                if (k != 2) return GameTimeline::makeLevel(g, k);
                return std::make_unique<SyntheticLevel>(g, k);
            });
        };
        seedCount(3);
        startAt(0);
        for (const char* line : {"tap levButton", "tap levels.lv2", "tap TSTgoCupboard", "tap TSTcupboard",
                                 "tap TSTitem", "tap TSTclose", "tap TSTback", "tap LV2asi1", "tap TSTdoor"})
            run(line);
        wait(phase);
    }
};

TEST_F(ExactClockExitTest, TheLevelExitsFullScreenRequestComesASecondAfterTheTap) {
    for (double phase : kPhases) {
        SCOPED_TRACE(std::to_string(phase) + " ms into a frame");
        startAtTheDoor(phase);
        const int before = interstitialRequests();
        run("tap TSTexit");
        run("expect frame lefkalv3");
        wait(999);
        EXPECT_EQ(interstitialRequests(), before);
        wait(1);
        EXPECT_EQ(interstitialRequests(), before + 1);
    }
}

}  // namespace
}  // namespace game
