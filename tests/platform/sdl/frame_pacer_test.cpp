/*
 * Feeds the pacer times in microseconds and checks which of them take a frame and how far off the
 * next one is.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace sdl {
namespace {

TEST(FramePacer, FramesKeepTheirCadenceWhenEachRunsLate) {
    FramePacer p;
    EXPECT_FALSE(p.take(41666, 24));
    EXPECT_EQ(p.untilDueUs(41000, 24), 667);
    // Every frame taken 10 ms late; the due times stay on the 24-per-second grid.
    for (int k = 1; k <= 48; ++k) {
        // The k-th multiple of 1/24 s, rounded to the nearest microsecond: 41667 for k = 1, 83333
        // for k = 2.
        const std::int64_t due = (k * 1000000LL + 12) / 24;
        EXPECT_FALSE(p.take(due - 1, 24)) << k;
        EXPECT_TRUE(p.take(due + 10000, 24)) << k;
    }
    EXPECT_EQ(p.untilDueUs(2000000, 24), 41667);
}

TEST(FramePacer, AStallRestartsTheCadenceInsteadOfRunningTheMissedFrames) {
    FramePacer p;
    ASSERT_TRUE(p.take(41667, 24));
    EXPECT_TRUE(p.take(3000000, 24));
    EXPECT_FALSE(p.take(3000001, 24));
    EXPECT_EQ(p.untilDueUs(3000000, 24), 41667);
}

TEST(FramePacer, ANewRateCountsFromTheLastFrame) {
    FramePacer p;
    ASSERT_TRUE(p.take(41667, 24));
    // At 12 a second a frame lasts 83333 us, counted from the last one at 41667, so the next is
    // due at 125000.
    EXPECT_EQ(p.untilDueUs(41667, 12), 83333);
    EXPECT_FALSE(p.take(124999, 12));
    EXPECT_TRUE(p.take(125000, 12));
}

}  // namespace
}  // namespace sdl
