#include <gtest/gtest.h>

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
    const TimerId cancelled = runtime->setTimeout(60, [&] { order += "x"; });
    runtime->clearTimeout(cancelled);
    runtime->advance(99);
    EXPECT_EQ(order, "a");
    runtime->advance(30);  // the frame at 125 ms runs both timers due at 100
    EXPECT_EQ(order, "abc");
}

TEST_F(TimersTest, DueTimesAreExactOnTheVirtualClock) {
    double at = -1;
    runtime->setTimeout(5000, [&] { at = runtime->nowMs(); });
    runtime->advance(4990);
    EXPECT_LT(at, 0);
    runtime->advance(100);
    EXPECT_GE(at, 5000);
    EXPECT_LT(at, 5000 + 1000.0 / 24 + 1);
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
        if (++n == 2) forever.stop();
    });
    forever.start();
    runtime->advance(1000);
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace rt
