/*
 * Checks what the start of an analytics session sends, and which platform class carries it.
 * GameFlurry::startSession() is the one entry point; its effects are read back from the simulated
 * analytics service, which records the session, the events and the raw calls.
 */
#include "model/game_flurry.h"

#include <gtest/gtest.h>

#include "model/my_flurry.h"
#include "model/services_fixture.h"
#include "platform/headless/sim/analytics.h"

namespace fw {
namespace {

class GameFlurryTest : public testing::ServicesTest {
protected:
    // Asks the current runtime on each call, so a test that calls startOn() midway reads the
    // service of the new run.
    headless::sim::SimulatedAnalytics& analytics() { return runtime->service<headless::sim::SimulatedAnalytics>(); }
};

TEST_F(GameFlurryTest, OneSessionWithTheVersionTheKeyAndTheScreenResolution) {
    GameFlurry::startSession();
    EXPECT_TRUE(GameFlurry::isInitialized());
    EXPECT_TRUE(analytics().sessionOpen());
    EXPECT_EQ(analytics().sessionKey(), settings().analyticsKeyAndroid);
    EXPECT_EQ(analytics().appVersion(), "1.0.0");
    EXPECT_EQ(analytics().sessionContinueSeconds(), 100);
    EXPECT_TRUE(analytics().eventLoggingEnabled());
    ASSERT_EQ(analytics().events().size(), 1u);
    EXPECT_EQ(analytics().events()[0].name, "Game started");
    EXPECT_EQ(analytics().events()[0].parameters, (rt::Json{{"width", 1280}, {"height", 720}}));
    EXPECT_NE(dynamic_cast<MyFlurryForAndroid*>(MyFlurry::getInstance().forwarder()), nullptr);
}

// The service opens no session without a key, so nothing is logged on iOS.
TEST_F(GameFlurryTest, OnIOSTheSessionStartsWithTheEmptyIOSKey) {
    startOn("ios", "en");
    GameFlurry::startSession();
    // With no session open the event list stays empty, so the raw calls are read instead, from the
    // end backwards. The size check keeps size() - 2 from wrapping below zero.
    const auto& calls = analytics().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].function, "startSession");
    EXPECT_EQ(rt::Json(calls[calls.size() - 2].args), rt::Json::array({""}));
    EXPECT_EQ(calls.back().function, "logEvent");
    EXPECT_EQ(calls.back().args.at(1), (rt::Json{{"width", 1136}, {"height", 640}}));
    EXPECT_FALSE(analytics().sessionOpen());
    EXPECT_NE(dynamic_cast<MyFlurryForIos*>(MyFlurry::getInstance().forwarder()), nullptr);
}

TEST_F(GameFlurryTest, GameStartedIsLoggedOncePerStartNotOnReturnsFromTheBackground) {
    GameFlurry::startSession();
    runtime->queueInput({rt::Input::Type::Deactivate});
    runtime->queueInput({rt::Input::Type::Activate});
    // The queued inputs take effect only as frames run.
    runtime->advance(1000);
    EXPECT_EQ(analytics().events().size(), 1u);
    startOn("android", "en");
    EXPECT_FALSE(GameFlurry::isInitialized());
    GameFlurry::startSession();
    // Still 1 and not 2: the new run's service starts with no events, and its own start logs one.
    EXPECT_EQ(analytics().events().size(), 1u);
}

TEST_F(GameFlurryTest, ADeviceWithoutAnalyticsStartsQuietly) {
    // Must come before startSession(), which then has no service to reach and must simply do
    // nothing.
    runtime->extensions().remove("device.analytics");
    GameFlurry::startSession();
    EXPECT_FALSE(analytics().sessionOpen());
    EXPECT_FALSE(MyFlurry::getInstance().isSupported());
}

}  // namespace
}  // namespace fw
