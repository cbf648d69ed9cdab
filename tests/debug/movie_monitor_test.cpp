/*
 * Steps the debug monitor through time with runtime->advance() and reads its figures back by label
 * or from the panel's text. show() turns the global debug flag on, creates the monitor and puts it
 * on the stage, so each test that needs one calls it first and then lets time pass. The waits are
 * chosen around the monitor's check, which needs a frame more than a second after the last one.
 */
#include "debug/movie_monitor.h"

#include <gtest/gtest.h>

#include "model/framework_fixture.h"
#include "model/lib_consts.h"

namespace fw {
namespace {

class MovieMonitorTest : public testing::FrameworkTest {
  protected:
    std::shared_ptr<MovieMonitor> monitor;
    void show() {
        // create() returns null while this flag is off, so it is set first.
        LibConsts.isDebug = true;
        monitor = MovieMonitor::create();
        ASSERT_TRUE(monitor);
        runtime->stage().addChild(monitor);
    }
};

TEST_F(MovieMonitorTest, ThereIsNoMonitorOutsideADebugBuild) {
    EXPECT_EQ(MovieMonitor::create(), nullptr);
}

TEST_F(MovieMonitorTest, FrameRateFiguresWaitForTheFirstFullSecond) {
    show();
    EXPECT_EQ(monitor->value("FPS: "), "-");
    EXPECT_EQ(monitor->value("Children: "), "-");
    runtime->advance(1000);
    // The frame at exactly 1000 ms is not yet past the second. The frame time needs just two
    // frames: 1000 - 958 = 42.
    EXPECT_EQ(monitor->value("FPS: "), "-");
    EXPECT_EQ(monitor->value("Minute average: "), "-");
    EXPECT_EQ(monitor->value("ms per frame: "), "42")
        << "frames at 958.3 and 1000 ms, in whole milliseconds";
    // Reaches the frame at 1041.7 ms, the first one past the second.
    runtime->advance(42);
    EXPECT_EQ(monitor->value("FPS: "), "24 / 24");
    EXPECT_EQ(monitor->value("Minute average: "), "24");
    EXPECT_EQ(monitor->value("Children: "), "2") << "the monitor and its panel";
    EXPECT_EQ(monitor->value("Width: ").substr(monitor->value("Width: ").find(" / ")), " / 800");
    EXPECT_EQ(monitor->value("Height: ").substr(monitor->value("Height: ").find(" / ")), " / 480");
}

TEST_F(MovieMonitorTest, TheAverageCoversTheLastMinuteOnly) {
    show();
    runtime->advance(5000);
    runtime->stage().setFrameRate(12);
    runtime->advance(10000);
    const int average = std::stoi(monitor->value("Minute average: "));
    EXPECT_GT(average, 12);
    EXPECT_LT(average, 24);
    // A whole minute at 12 frames a second pushes the faster spans out of the average.
    runtime->advance(60000);
    // A check falls on the first frame more than a second after the last one, so at 12 frames a
    // second each counted span is 1083 ms and holds 13 frames.
    EXPECT_EQ(monitor->value("FPS: "), "13 / 12");
    EXPECT_EQ(monitor->value("Minute average: "), "13");
    // 1000 / 12 is 83.3, so the gap in whole milliseconds is 83 or 84.
    const int ms = std::stoi(monitor->value("ms per frame: "));
    EXPECT_TRUE(ms == 83 || ms == 84) << ms;
}

TEST_F(MovieMonitorTest, MemoryIsInMegabytesAndTheMaximumIsKept) {
    runtime->device().totalMemory = 50u << 20;
    // 524288 bytes are half a megabyte, giving 80.500; garbage is the difference, 80.5 - 50 =
    // 30.5.
    runtime->device().privateMemory = (80u << 20) + 524288;
    show();
    runtime->advance(1100);
    EXPECT_EQ(monitor->value("Direct: "), "50.000");
    EXPECT_EQ(monitor->value("Total: "), "80.500");
    EXPECT_EQ(monitor->value("Garbage: "), "30.500");
    runtime->device().totalMemory = 10u << 20;
    runtime->advance(1100);
    EXPECT_EQ(monitor->value("Direct: "), "10.000");
    EXPECT_EQ(monitor->value("Max direct: "), "50.000");

    const std::string& text = monitor->panel().text;
    EXPECT_EQ(text.substr(0, text.find('\n')), "FPS MONITOR");
    EXPECT_NE(text.find("\nMEMORY MONITOR\nDirect: 10.000\nMax direct: 50.000\n"),
              std::string::npos)
        << text;
    EXPECT_FALSE(monitor->mouseEnabled);
    EXPECT_FALSE(monitor->mouseChildren);
}

}  // namespace
}  // namespace fw
