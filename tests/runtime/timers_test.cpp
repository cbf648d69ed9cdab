/*
 * These tests drive the runtime's virtual clock by hand, with runFrame for a single frame and
 * advance for a span of milliseconds, and check when and in which order callbacks run. They cover
 * one-shot timeouts, repeating Timer objects, and how both interleave with frames and input.
 * Callbacks write to locals captured by reference, so the assertions after each step see exactly
 * what ran up to that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class TimersTest : public RuntimeTest {};

TEST_F(TimersTest, NeverRunInsideTheCallThatScheduledThem) {
    int ran = 0;
    runtime->setTimeout(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    runtime->runFrame();
    EXPECT_EQ(ran, 1);
    // A timer scheduled by a timer waits for the next frame, even with no delay.
    runtime->setTimeout(0, [&] { runtime->setTimeout(0, [&] { ++ran; }); });
    runtime->runFrame();
    EXPECT_EQ(ran, 1);
    runtime->runFrame();
    EXPECT_EQ(ran, 2);
}

TEST_F(TimersTest, RunInOrderOfDueTimeThenOfScheduling) {
    std::string order;
    runtime->setTimeout(100, [&] { order += "b"; });
    runtime->setTimeout(50, [&] { order += "a"; });
    runtime->setTimeout(100, [&] { order += "c"; });
    // Due at 60, so it would land between "a" and "b" if clearing it had no effect.
    const TimerId cancelled = runtime->setTimeout(60, [&] { order += "x"; });
    runtime->clearTimeout(cancelled);
    // Stops one millisecond short of 100. The next step reaches it, and "b" and "c", which share
    // that due time, run in the order they were scheduled.
    runtime->advance(99);
    EXPECT_EQ(order, "a");
    runtime->advance(1);
    EXPECT_EQ(order, "abc");
}

TEST_F(TimersTest, DueTimesAreExactOnTheVirtualClock) {
    // A negative value marks "not run yet", as the clock never shows one.
    double at = -1;
    runtime->setTimeout(5000, [&] { at = runtime->nowMs(); });
    runtime->advance(4999);
    EXPECT_LT(at, 0);
    runtime->advance(1);
    EXPECT_EQ(at, 5000);
}

// On the virtual clock, at any frame rate: input comes at the time a wait reached, timers at their
// due time between frames (one due with a frame in its timer phase, before the frame's listeners),
// and frames keep their cadence.
TEST_F(TimersTest, TimersAndInputKeepTheExactTimeAndFramesTheirCadence) {
    for (double fps : {30.0, 1.0}) {
        SCOPED_TRACE(fps);
        // A fresh runtime for each frame rate, so the clock starts at 0 again and the same
        // expected times hold for both passes.
        TearDown();
        SetUp();
        runtime->stage().setFrameRate(fps);
        std::vector<std::pair<std::string, double>> log;
        const auto note = [&](std::string what) { log.emplace_back(std::move(what), runtime->nowMs()); };
        runtime->stage().addEventListener(events::EnterFrame, "frame", [&](Event&) { note("frame"); });
        Timer ticks(250, 3);
        ticks.addEventListener(events::Timer, "tick", [&](Event&) { note("tick"); });
        runtime->stage().addEventListener(events::KeyDown, "key", [&](Event&) {
            note("key");
            // Scheduled at 10, this is due at 1010. The next one is due at 1000, where both rates
            // have a frame: the 30th at 30 fps, the first at 1 fps.
            runtime->setTimeout(1000, [&] { note("timeout"); });
            runtime->setTimeout(990, [&] { note("with the frame"); });
            ticks.start();
        });
        // Both rates have their first frame later than this, so the key arrives between frames.
        runtime->advance(10);
        EXPECT_EQ(runtime->nowMs(), 10);
        runtime->deliverNow({Input::Type::Key});
        runtime->advance(2000);
        EXPECT_EQ(runtime->nowMs(), 2010);

        // Frames are split off because their number depends on the rate, while the other entries
        // must be identical at both.
        std::vector<std::pair<std::string, double>> timed;
        std::vector<double> frames;
        for (const auto& [what, at] : log) {
            if (what == "frame") frames.push_back(at);
            else timed.emplace_back(what, at);
        }
        const std::vector<std::pair<std::string, double>> expected = {
            {"key", 10}, {"tick", 260}, {"tick", 510}, {"tick", 760}, {"with the frame", 1000}, {"timeout", 1010}};
        EXPECT_EQ(timed, expected);
        // The cast drops the fraction: 60.3 gives 60 frames at 30 fps, and 2.01 gives 2 at 1 fps.
        ASSERT_EQ(frames.size(), static_cast<size_t>(2010 * fps / 1000));
        for (size_t k = 0; k < frames.size(); ++k)
            EXPECT_NEAR(frames[k], static_cast<double>(k + 1) * 1000 / fps, 0.001) << "frame " << k + 1;
        // Gives an entry's position in the log, since two entries with the same time can only be
        // told apart by order.
        const auto at = [&](const std::string& what, double ms) {
            return std::find(log.begin(), log.end(), std::pair{what, ms}) - log.begin();
        };
        EXPECT_LT(at("with the frame", 1000), at("frame", 1000)) << "a timer due with a frame runs in its timer phase";
    }
}

// A timer that schedules one due at once each time it runs gives one run per frame, so time
// goes on.
TEST_F(TimersTest, ATimerWithNoDelayRunsOncePerFrame) {
    Timer zero(0);
    int ticks = 0;
    zero.addEventListener(events::Timer, "t", [&](Event&) { ++ticks; });
    zero.start();
    runtime->advance(1000);
    // One tick for each frame of a second at 24 frames per second.
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(runtime->nowMs(), 1000);
}

TEST_F(TimersTest, RepeatingTimerTicksUntilItsCountOrStop) {
    Timer t(100, 3);
    int ticks = 0, complete = 0;
    t.addEventListener(events::Timer, "t", [&](Event&) { ++ticks; });
    t.addEventListener(events::TimerComplete, "c", [&](Event&) { ++complete; });
    t.start();
    runtime->advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(t.running());

    Timer forever(100);
    int n = 0;
    forever.addEventListener(events::Timer, "t", [&](Event&) {
        // Stops the timer from inside its own handler. It has no repeat count, so nothing else
        // would end it within the 1000 ms.
        if (++n == 2) forever.stop();
    });
    forever.start();
    runtime->advance(1000);
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace rt
