/*
 * Checks that Delay::doIt puts a call off to a later frame, runs it a single time, and gives a
 * call made from inside another one its own turn.
 */
#include "utils/delay.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/framework_fixture.h"

namespace fw {
namespace {

using DelayTest = testing::FrameworkTest;

TEST_F(DelayTest, ACallNeverRunsInsideDoItEvenWithNoDelay) {
    std::vector<int> ran;
    Delay::doIt(0, [&] { ran.push_back(0); });
    // A negative delay counts as none: it does not jump ahead of the call scheduled before it.
    Delay::doIt(-5, [&] { ran.push_back(-5); });
    EXPECT_TRUE(ran.empty());
    runtime->runFrame();
    EXPECT_EQ(ran, (std::vector<int>{0, -5}));
}

TEST_F(DelayTest, ACallRunsOnceWhenItsDelayHasPassedAndOneScheduledByACallWaits) {
    std::vector<std::string> ran;
    Delay::doIt(1000, [&] {
        ran.push_back("outer");
        Delay::doIt(0, [&] { ran.push_back("inner"); });
        EXPECT_EQ(ran.size(), 1u) << "not inside the handler that asked for it";
    });
    runtime->advance(990);
    EXPECT_TRUE(ran.empty());
    // Leaves room after the 1000 ms mark for the frame in which the inner call runs.
    runtime->advance(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    runtime->advance(5000);
    EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
}  // namespace fw
