/*
 * Checks how a timeline built from JSON decides which child instances stand on the current frame,
 * and what happens to their state when the playhead moves. Most tests take a root clip at frame 1
 * and drive it in one of two ways. Direct moves such as gotoAndStop take effect before they
 * return, while play() needs runtime->advance to pass time. In both cases the new frame's
 * instances are in place before that frame's script runs, and a script may itself move the
 * playhead. The last tests cover child order, lookup by name and the label index.
 */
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
    // Both clips leave frame 1 so that a rebuilt clip, which would start on frame 1 again, can be
    // told from a kept one.
    root->clip("bar").gotoAndStop(2);
    root->clip("bar.light").gotoAndStop(2);

    root->gotoAndStop(2);
    EXPECT_EQ(root->find("door"), door) << "door spans 1-3: the same object";
    EXPECT_NE(root->find("key"), nullptr);

    // From 2 to 4: door covers 2 but not 4, and key covers 2 alone, so both go. Bar covers 1-5 and
    // stays, together with the nested light inside it.
    root->gotoAndStop(4);
    EXPECT_EQ(root->find("door"), nullptr);
    EXPECT_EQ(root->find("key"), nullptr);
    EXPECT_EQ(root->find("bar"), bar);
    EXPECT_EQ(root->clip("bar").currentFrame(), 2) << "a kept clip keeps its state";
    EXPECT_EQ(root->clip("bar.light").currentFrame(), 2);

    root->gotoAndStop(1);
    auto* door2 = root->find("door");
    ASSERT_NE(door2, nullptr);
    // The hidden flag marks this particular object. The check reads state rather than comparing
    // pointers, since a rebuilt door may be allocated at the old address.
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
    // Frame 5 lies outside door's 1-3 but inside bar's 1-5, so the return to frame 1 finds the
    // same bar and a newly built door without the listener.
    root->gotoAndStop(5);
    root->gotoAndStop(1);
    EXPECT_TRUE(root->get("bar").hasEventListener(events::MouseDown));
    EXPECT_FALSE(root->get("door").hasEventListener(events::MouseDown));
}

TEST_F(TimelineTest, AuthoredOrderIsKeptWhenInstancesAreRebuilt) {
    auto root = makeRoot(kTimeline);
    // Key appears while door and bar already stand, so it has to be inserted at index 1; appending
    // it would put it in front of bar.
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
    // currentLabel carries the nearest label at or before the frame, so frame 4 still reports
    // "close" from frame 3. currentFrameLabel is empty unless the frame itself has a label.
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
    // Starting from 2 rather than from an end makes a move that was clamped to frame 1 or 5 show
    // up as a change.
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
    // On frame 1 lid (4-5) and key (2) are absent, and door exists but is a button, not a
    // TextField. The calls still return something that can be used, so callers need no null check,
    // and the mistake shows up in the log.
    root->clip("lid").gotoAndStop(2);
    root->get("key").addEventListener(events::MouseDown, "x", [](Event&) {});
    root->get<TextField>("door").text = "typed";
    EXPECT_TRUE(log.contains("no instance 'lid'"));
    EXPECT_TRUE(log.contains("no instance 'key'"));
    EXPECT_TRUE(log.contains("'door' in 'root' on frame 1 is a button"));
    // Frame 4 builds the real lid. It starts on frame 1, which shows that the earlier move to 2
    // was not saved up for it.
    root->gotoAndStop(4);
    EXPECT_EQ(root->clip("lid").currentFrame(), 1) << "the stand-in took the move, not the real clip";
}

TEST_F(TimelineTest, FrameScriptsRunOnceEachTimeTheirFrameIsShown) {
    auto root = makeRoot(kTimeline);
    std::vector<int> ran;
    // f is captured by value because the loop variable changes and is gone by the time the scripts
    // run; ran is shared by reference.
    for (int f = 1; f <= 5; ++f) root->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    runtime->advance(1000.0 / 24);  // the first frame runs frame 1's script
    root->gotoAndStop(3);
    root->gotoAndStop(3);  // already there: nothing
    root->nextFrame();
    root->prevFrame();
    // 1 comes from the advance, 3 from the first jump, 4 from nextFrame and 3 again from
    // prevFrame. No time passes after the advance, so the last three scripts ran inside the moves
    // themselves.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 3}));
}

TEST_F(TimelineTest, ScriptsMayMoveTheTimelineAgainAndPlayingStopsWhereAScriptSaysSo) {
    auto root = makeRoot(kTimeline);
    // This move happens inside the move to frame 2: the root goes on to frame 5, whose script then
    // stops it. Both scripts run within the same tick.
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
    // Key stands on frame 2 alone, so the script can see it only if the instances were updated
    // before the script was called.
    root->addFrameScript(2, [&] { sawKey = root->find("key") != nullptr; });
    root->gotoAndStop(2);
    EXPECT_TRUE(sawKey);
}

// A frame ticks the clips that stood on the stage when its ticks began, back to front: one that
// an earlier script sets playing moves on in that frame, one built by an earlier tick waits.
TEST_F(TimelineTest, AFrameTicksTheClipsOfTheStageAsItStoodWhenTheTicksBegan) {
    auto root = makeRoot(kTimeline);
    const double frame = 1000.0 / 24;
    // Uses up the tick that shows frame 1, so that after play() the next tick moves the root to
    // frame 2.
    runtime->advance(frame);
    bool lidStarted = false;
    root->addFrameScript(2, [&] { root->clip("bar").play(); });
    // Lid is built as the root reaches frame 4, just before this script gives it a script for its
    // own frame 1. That inner script must not run until the following advance.
    root->addFrameScript(4, [&] { root->clip("lid").addFrameScript(1, [&] { lidStarted = true; }); });
    root->play();
    runtime->advance(frame);
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_EQ(root->clip("bar").currentFrame(), 2) << "started by the root's script, ticked after it";
    runtime->advance(2 * frame);
    EXPECT_EQ(root->currentFrame(), 4);
    EXPECT_FALSE(lidStarted) << "built by the root's tick: its first script waits for the next frame";
    runtime->advance(frame);
    EXPECT_TRUE(lidStarted);

    root->stop();
    root->clip("bar").stop();
    // Bar has been running since frame 2's script, so its frame is read rather than written out;
    // what matters is that it no longer changes.
    const int barAt = root->clip("bar").currentFrame();
    runtime->advance(1000);
    EXPECT_EQ(root->currentFrame(), 5);
    EXPECT_EQ(root->clip("bar").currentFrame(), barAt);
}

// A clip that does not loop plays to its last frame and stops there: no clip is left due, so the
// frames' ticks are skipped; playing it on from there does not wrap, and a move sends it again.
TEST_F(TimelineTest, AClipThatDoesNotLoopPlaysOnceAndStopsOnItsLastFrame) {
    auto root = makeRoot(R"({"frameCount": 1, "library": {"burst": {"autoplay": true, "loop": false,
      "frames": ["a", "b", "c"], "children": [{"name": "spark", "kind": "shape", "frames": [1, 2], "rect": [0, 0, 9, 9]}]}}})");
    const double frame = 1000.0 / 24;
    runtime->advance(frame);
    auto burst = instantiateSymbol(runtime->stageData().symbol("burst"), "burst");
    root->addChild(burst);
    std::vector<int> seen;
    // The first tick shows frame 1 without moving, the next two step to 2 and 3, and the other
    // three leave the clip on 3.
    for (int n = 0; n < 6; ++n) {
        runtime->advance(frame);
        seen.push_back(burst->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 3, 3, 3}));
    EXPECT_FALSE(burst->isPlaying());
    // Spark covers frames 1-2, so stopping on frame 3 leaves the clip without children.
    EXPECT_EQ(burst->numChildren(), 0u);
    EXPECT_FALSE(runtime->stage().clipsDue());

    burst->play();
    runtime->advance(frame);
    EXPECT_EQ(burst->currentFrame(), 3);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_FALSE(runtime->stage().clipsDue());

    // Two ticks take the clip from 1 to 2 and then to 3, where this script sends it back to 2.
    // Stopping at the last frame must not override that move, so the clip is still playing
    // afterwards.
    burst->addFrameScript(3, [&] { burst->gotoAndPlay(2); });
    burst->gotoAndPlay(1);
    runtime->advance(frame * 2);
    EXPECT_EQ(burst->currentFrame(), 2) << "its last frame's script sent it on again";
    EXPECT_TRUE(burst->isPlaying());
}

TEST_F(TimelineTest, RebuiltInstancesGoAfterTheLastOneAuthoredBeforeThemWhereverCodeMovedIt) {
    auto root = makeRoot(R"({"frameCount": 2, "instances": [
      {"name": "a", "kind": "button", "frames": [1, 2], "rect": [0, 0, 1, 1]},
      {"name": "b", "kind": "button", "frames": 1, "rect": [0, 0, 1, 1]},
      {"name": "c", "kind": "button", "frames": [1, 2], "rect": [0, 0, 1, 1]},
      {"name": "d", "kind": "button", "frames": 2, "rect": [0, 0, 1, 1]},
      {"name": "e", "kind": "button", "frames": 2, "rect": [0, 0, 1, 1]}]})");
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& c : root->children()) out.push_back(c->name());
        return out;
    };
    auto made = std::make_shared<DisplayObject>();
    made->setName("made");
    root->addChild(made);
    // Adding a child that is already there moves it to the end, so a now stands behind c in the
    // list although it was authored first.
    root->addChild(root->find("a")->shared_from_this());  // brought to the front
    ASSERT_EQ(names(), (std::vector<std::string>{"b", "c", "made", "a"}));
    root->gotoAndStop(2);
    // b leaves. Of the instances authored before d, a now stands furthest back in the list, so d
    // follows a rather than c, and e follows d.
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "made", "a", "d", "e"}));
    root->gotoAndStop(1);
    // Only a was authored before b, so b goes directly after a and does not return to its old
    // place ahead of c.
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "made", "a", "b"}));
}

// Lookups by name, in a small container and in one large enough to keep them indexed.
TEST_F(TimelineTest, ChildrenAreFoundByNameThroughRenamesMovesAndTwins) {
    for (const int n : {4, 40}) {
        SCOPED_TRACE(n);
        Container box, other;
        std::vector<std::shared_ptr<DisplayObject>> kids;
        for (int i = 0; i < n; ++i) {
            kids.push_back(std::make_shared<DisplayObject>());
            // The twins sit at index 1 and at the last index, so a lookup has to choose by child
            // order when a name is shared.
            kids.back()->setName(i == 1 || i == n - 1 ? "twin" : "n" + std::to_string(i));
            box.addChild(kids.back());
        }
        EXPECT_EQ(box.getChildByName("twin"), kids[1].get()) << "the first of two in order";
        EXPECT_EQ(box.getChildByName("n2"), kids[2].get());
        EXPECT_EQ(box.getChildByName("nobody"), nullptr);
        // The rename is made on the child, not through the container, yet the container's lookup
        // has to follow it for both the old and the new name.
        kids[1]->setName("single");
        EXPECT_EQ(box.getChildByName("twin"), kids[n - 1].get());
        EXPECT_EQ(box.getChildByName("single"), kids[1].get());
        box.addChildAt(kids[n - 1], 0);  // moved within: now first of the two
        // Both are twins again, but the last one was moved to index 0, so order in the container
        // decides, not which was named or added first.
        kids[1]->setName("twin");
        EXPECT_EQ(box.getChildByName("twin"), kids[n - 1].get());
        // Adding a child to another container takes it out of the first, so its name must
        // disappear from one lookup and appear in the other.
        other.addChild(kids[2]);
        EXPECT_EQ(box.getChildByName("n2"), nullptr);
        EXPECT_EQ(other.getChildByName("n2"), kids[2].get());
        box.removeChild(*kids[n - 1]);
        EXPECT_EQ(box.getChildByName("twin"), kids[1].get());
        // A rename after removal must not bring the child back into the lookup of the container it
        // left.
        kids[n - 1]->setName("gone");
        EXPECT_EQ(box.getChildByName("gone"), nullptr);
    }

    // A scene of many instances, each name on both frames as two instances.
    std::string instances;
    // Makes 80 definitions, of which 40 stand on either frame: spot7 exists once for frame 1 and
    // once for frame 2.
    for (int i = 0; i < 40; ++i)
        for (int f = 1; f <= 2; ++f)
            instances += std::string(instances.empty() ? "" : ",") + R"({"name": "spot)" + std::to_string(i) +
                         R"(", "kind": "button", "frames": )" + std::to_string(f) + R"(, "rect": [0, 0, 1, 1]})";
    auto root = makeRoot(R"({"frameCount": 2, "instances": [)" + instances + "]}");
    auto* first = root->find("spot7");
    root->gotoAndStop(2);
    ASSERT_NE(root->find("spot7"), nullptr);
    EXPECT_NE(root->find("spot7"), first);
    // The definition's first frame tells which of the two spot7 definitions the name now leads to.
    EXPECT_EQ(root->find("spot7")->def()->from, 2);
    EXPECT_EQ(root->numChildren(), 40u);
}

// Labels of the main timeline come from an index kept as documents add them; a clip's own
// labels are searched.
TEST_F(TimelineTest, LabelsAreFoundAfterLaterDocumentsRelabelFrames) {
    auto& data = runtime->stageData();
    ASSERT_FALSE(data.addDocument(*parseJson(R"({"frameCount": 3, "frames": [{"frame": 2, "label": "x"}],
      "instances": [{"name": "box", "kind": "clip", "rect": [0, 0, 1, 1],
                     "clip": {"frames": ["shut", {"label": "open"}]}}]})").value, "one"));
    // Frame 2 changes its label from "x" to "y", so "x" must leave the index as well: it now gives
    // 0, which is no frame, since frames count from 1.
    ASSERT_FALSE(data.addDocument(*parseJson(R"({"frames": [{"frame": 2, "label": "y"}]})").value, "two"));
    EXPECT_EQ(data.frameOfLabel("x"), 0);
    EXPECT_EQ(data.frameOfLabel("y"), 2);
    // A label that was dropped can come back on another frame, and the index must then give 3
    // rather than the old 2.
    ASSERT_FALSE(data.addDocument(*parseJson(R"({"frames": [{"frame": 3, "label": "x"}]})").value, "three"));
    EXPECT_EQ(data.frameOfLabel("x"), 3);
    auto root = std::make_shared<MovieClip>(data.main());
    runtime->stage().addChild(root);
    root->gotoAndStop("y");
    EXPECT_EQ(root->currentFrame(), 2);
    // "open" is the second entry of box's own frame list, written as an object while "shut" is a
    // plain string; it is not a label of the main timeline.
    root->clip("box").gotoAndStop("open");
    EXPECT_EQ(root->clip("box").currentFrame(), 2);
}

}  // namespace
}  // namespace rt
