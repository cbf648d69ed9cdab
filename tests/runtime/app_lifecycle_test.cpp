/*
 * Drives the AppLifecycle service of a fixture runtime and compares its answers with what
 * listeners, the log and the frame loop show. Activation goes in as platform input, either queued
 * for the next frame or delivered at once, while idle mode and exit are set on the service itself.
 * Exit has to reach the runtime too, since that is what stops further frames.
 */
#include "runtime/app_lifecycle.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "runtime/log.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class AppLifecycleTest : public RuntimeTest {
protected:
    AppLifecycle& app() { return runtime->service<AppLifecycle>(); }
};

TEST_F(AppLifecycleTest, ListenersSeeTheStateTheNotificationBrings) {
    EXPECT_TRUE(app().active());
    // A listener on a child and one on the stage, added before the lifecycle first heard anything.
    auto child = std::make_shared<MovieClip>();
    runtime->stage().addChild(child);
    std::vector<bool> seen;
    // The listener asks the service rather than the event, so a recorded false shows that the
    // state had changed before the event went out.
    child->addEventListener(events::Deactivate, {"child"},
                            [&](Event&) { seen.push_back(app().active()); });
    runtime->stage().addEventListener(events::Activate, {"stage"},
                                      [&](Event&) { seen.push_back(app().active()); });

    runtime->queueInput({Input::Type::Deactivate});
    runtime->runFrame();
    EXPECT_FALSE(app().active());
    runtime->deliverNow({Input::Type::Activate});
    EXPECT_TRUE(app().active());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // A second activation, as the platform may send at launch, changes nothing.
    runtime->deliverNow({Input::Type::Activate});
    EXPECT_TRUE(app().active());
}

TEST_F(AppLifecycleTest, KeepAwakeIsTracedWhenItChanges) {
    LogCapture log;
    EXPECT_FALSE(app().keepsScreenAwake());
    app().setSystemIdleMode(SystemIdleMode::KeepAwake);
    // The repeat logs nothing: three calls make two changes, hence two lines.
    app().setSystemIdleMode(SystemIdleMode::KeepAwake);
    EXPECT_TRUE(app().keepsScreenAwake());
    app().setSystemIdleMode(SystemIdleMode::Normal);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("keep awake"));
}

TEST_F(AppLifecycleTest, ExitStopsTheLoop) {
    int frames = 0;
    runtime->stage().addEventListener(events::EnterFrame, {"count"}, [&](Event&) { ++frames; });
    runtime->advance(100);
    const int before = frames;
    EXPECT_GT(before, 0);
    app().exit(3);
    EXPECT_TRUE(app().exitAsked());
    EXPECT_EQ(app().exitCode(), 3);
    EXPECT_TRUE(runtime->exitRequested());
    EXPECT_EQ(runtime->exitCode(), 3);
    // At the exit request the count freezes, although a second of time would otherwise bring many
    // more frames.
    runtime->advance(1000);
    EXPECT_EQ(frames, before);
}

}  // namespace
}  // namespace rt
