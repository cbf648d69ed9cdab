#include <gtest/gtest.h>

#include "fixture.h"
#include "runtime/log.h"

namespace rt {
namespace {

using testing::RuntimeTest;

// Five frames; "door" stands on 1-3, "key" only on 2, "bar" on every frame, "lid" on 4-5.
const char* kTimeline = R"({
  "frameCount": 5,
  "frames": [{"frame": 1, "label": "hub"}, {"frame": 3, "label": "close"}, {"frame": 5, "label": "end"}],
  "instances": [
    {"name": "door", "kind": "button", "frames": [1, 3], "rect": [0, 0, 100, 100]},
    {"name": "key", "kind": "button", "frames": 2, "rect": [200, 0, 50, 50]},
    {"name": "bar", "kind": "clip", "frames": [1, 5], "rect": [0, 400, 800, 80],
     "clip": {"frames": ["empty", "held"], "children": [{"name": "light", "kind": "clip", "rect": [0, 0, 10, 10],
              "clip": {"frames": ["off", "on"]}}]}},
    {"name": "lid", "kind": "clip", "frames": [4, 5], "rect": [300, 300, 20, 20], "clip": {"frames": ["shut", "open"]}}
  ]
})";

class TimelineTest : public RuntimeTest {};

TEST_F(TimelineTest, SpansKeepInstancesThatCoverBothFramesAndRebuildTheRest) {
    auto root = makeRoot(kTimeline);
    auto* door = root->find("door");
    auto* bar = root->find("bar");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(root->find("key"), nullptr);
    root->clip("bar").gotoAndStop(2);
    root->clip("bar.light").gotoAndStop(2);

    root->gotoAndStop(2);
    EXPECT_EQ(root->find("door"), door) << "door spans 1-3: the same object";
    EXPECT_NE(root->find("key"), nullptr);

    root->gotoAndStop(4);
    EXPECT_EQ(root->find("door"), nullptr);
    EXPECT_EQ(root->find("key"), nullptr);
    EXPECT_EQ(root->find("bar"), bar);
    EXPECT_EQ(root->clip("bar").currentFrame(), 2) << "a kept clip keeps its state";
    EXPECT_EQ(root->clip("bar.light").currentFrame(), 2);

    root->gotoAndStop(1);
    auto* door2 = root->find("door");
    ASSERT_NE(door2, nullptr);
    door2->visible = false;
    root->gotoAndStop(5);
    root->gotoAndStop(1);
    EXPECT_TRUE(root->find("door")->visible) << "shown again after its span was left: authored state";
}

TEST_F(TimelineTest, ListenersSurviveOnKeptInstancesOnly) {
    auto root = makeRoot(kTimeline);
    int taps = 0;
    root->get("bar").addEventListener(events::MouseDown, "tap", [&](Event&) { ++taps; });
    root->get("door").addEventListener(events::MouseDown, "tap", [&](Event&) { ++taps; });
    root->gotoAndStop(5);
    root->gotoAndStop(1);
    EXPECT_TRUE(root->get("bar").hasEventListener(events::MouseDown));
    EXPECT_FALSE(root->get("door").hasEventListener(events::MouseDown));
}

TEST_F(TimelineTest, AuthoredOrderIsKeptWhenInstancesAreRebuilt) {
    auto root = makeRoot(kTimeline);
    root->gotoAndStop(2);
    ASSERT_EQ(root->numChildren(), 3u);
    EXPECT_EQ(root->getChildAt(0).name(), "door");
    EXPECT_EQ(root->getChildAt(1).name(), "key");
    EXPECT_EQ(root->getChildAt(2).name(), "bar");
}

TEST_F(TimelineTest, LabelsAndCurrentLabel) {
    auto root = makeRoot(kTimeline);
    struct Case {
        int frame;
        const char* label;
        const char* frameLabel;
    } cases[] = {{1, "hub", "hub"}, {2, "hub", ""}, {3, "close", "close"}, {4, "close", ""}, {5, "end", "end"}};
    for (const auto& c : cases) {
        root->gotoAndStop(c.frame);
        EXPECT_EQ(root->currentLabel(), c.label) << "frame " << c.frame;
        EXPECT_EQ(root->currentFrameLabel(), c.frameLabel) << "frame " << c.frame;
    }
    root->gotoAndStop("close");
    EXPECT_EQ(root->currentFrame(), 3);
}

TEST_F(TimelineTest, BadMovesAreLoggedNoOps) {
    auto root = makeRoot(kTimeline);
    root->gotoAndStop(2);
    LogCapture log;
    root->gotoAndStop("nowhere");
    root->gotoAndStop(0);
    root->gotoAndStop(6);
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_TRUE(log.contains("no frame labelled 'nowhere'"));
    EXPECT_TRUE(log.contains("frame 6 is outside"));
    root->gotoAndStop(5);
    root->nextFrame();
    EXPECT_EQ(root->currentFrame(), 5) << "nextFrame at the end stays";
    root->gotoAndStop(1);
    root->prevFrame();
    EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(TimelineTest, UsingAnAbsentInstanceIsALoggedNoOp) {
    auto root = makeRoot(kTimeline);
    LogCapture log;
    root->clip("lid").gotoAndStop(2);
    root->get("key").addEventListener(events::MouseDown, "x", [](Event&) {});
    root->get<TextField>("door").text = "typed";
    EXPECT_TRUE(log.contains("no instance 'lid'"));
    EXPECT_TRUE(log.contains("no instance 'key'"));
    EXPECT_TRUE(log.contains("'door' in 'root' on frame 1 is a button"));
    root->gotoAndStop(4);
    EXPECT_EQ(root->clip("lid").currentFrame(), 1) << "the stand-in took the move, not the real clip";
}

TEST_F(TimelineTest, FrameScriptsRunOnceEachTimeTheirFrameIsShown) {
    auto root = makeRoot(kTimeline);
    std::vector<int> ran;
    for (int f = 1; f <= 5; ++f) root->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    runtime->advance(1000.0 / 24);  // the first frame runs frame 1's script
    root->gotoAndStop(3);
    root->gotoAndStop(3);  // already there: nothing
    root->nextFrame();
    root->prevFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 3}));
}

TEST_F(TimelineTest, ScriptsMayMoveTheTimelineAgainAndPlayingStopsWhereAScriptSaysSo) {
    auto root = makeRoot(kTimeline);
    root->addFrameScript(2, [&] { root->gotoAndStop("end"); });
    root->addFrameScript(5, [&] { root->stop(); });
    root->play();
    runtime->advance(1000.0 / 24 * 2);  // frame 1's (absent) script, then the playhead moves on
    EXPECT_EQ(root->currentFrame(), 5);
    EXPECT_FALSE(root->isPlaying());
    runtime->advance(1000);
    EXPECT_EQ(root->currentFrame(), 5);
}

TEST_F(TimelineTest, InstancesSeenByAScriptAreThoseOfItsFrame) {
    auto root = makeRoot(kTimeline);
    bool sawKey = false;
    root->addFrameScript(2, [&] { sawKey = root->find("key") != nullptr; });
    root->gotoAndStop(2);
    EXPECT_TRUE(sawKey);
}

}  // namespace
}  // namespace rt
