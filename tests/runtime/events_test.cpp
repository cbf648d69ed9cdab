/*
 * Checks event delivery from a single dispatcher up to a running stage. The dispatcher tests fix
 * how listeners are identified, ordered and protected from changes made while an event is going
 * out. The stage tests build small scenes from JSON with makeRoot, then send input or run frames
 * and compare who heard what, and in which order. Hit tests answer two questions, what is drawn at
 * a point and who takes the touch, and input events then travel from that taker up to the stage.
 * The last test compares hit testing with a plain search through every child while the scene keeps
 * changing.
 */
#include <gtest/gtest.h>

#include <random>

#include "fixture.h"
#include "runtime/bitmap.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class EventsTest : public RuntimeTest {};

TEST_F(EventsTest, ListenersHaveIdentity) {
    EventDispatcher d;
    int a = 0, b = 0;
    d.addEventListener("x", "a", [&](Event&) { ++a; });
    d.addEventListener("x", "a", [&](Event&) { a += 100; });  // already there: kept once
    // The address serves only as the owner's identity. Name and owner together form the key, so
    // this does not clash with the plain "a".
    d.addEventListener("x", {"a", &b}, [&](Event&) { ++b; });  // another owner: another listener
    // Removing an unknown name, or a known one under another event type, is harmless and leaves
    // the list as it was.
    d.removeEventListener("x", "absent");
    d.removeEventListener("y", "a");
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d.listenerCount("x"), 2u);
    // Takes away only the listener without an owner; the one owned by &b hears the next dispatch,
    // which brings b to 2.
    d.removeEventListener("x", "a");
    d.dispatchEvent(e);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(EventsTest, ChangesDuringADispatchDoNotDisturbIt) {
    EventDispatcher d;
    std::vector<std::string> order;
    // Each dispatch works from the list as it stood at the start. In the first, "second" is still
    // heard after its removal and "third" is not heard yet. In the next, this listener adds
    // "third" again, but the key is already there, so it runs once.
    d.addEventListener("x", "first", [&](Event&) {
        order.push_back("first");
        d.removeEventListener("x", "second");
        d.addEventListener("x", "third", [&](Event&) { order.push_back("third"); });
    });
    d.addEventListener("x", "second", [&](Event&) { order.push_back("second"); });
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    d.dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST_F(EventsTest, PointerEventsBubbleFromTheTouchedObjectToTheStageLast) {
    // The knob's rectangle is relative to the box, so on the stage it covers 20 to 40 both ways
    // and the press at (25, 25) falls on it. The box exists on frame 1 only, which is why going to
    // frame 2 removes it with its child.
    auto root = makeRoot(R"({"frameCount": 2, "instances": [
      {"name": "box", "kind": "clip", "frames": 1, "rect": [10, 10, 100, 100],
       "clip": {"children": [{"name": "knob", "kind": "button", "rect": [10, 10, 20, 20]}]}}]})");
    std::vector<std::string> order;
    runtime->stage().addEventListener(events::MouseDown, "stage", [&](Event& e) {
        order.push_back("stage:" + e.target()->name());
    });
    root->get("box").addEventListener(events::MouseDown, "box", [&](Event&) { order.push_back("box"); });
    root->get("box.knob").addEventListener(events::MouseDown, "knob", [&](Event& e) {
        order.push_back("knob");
        EXPECT_DOUBLE_EQ(e.stageX, 25);
        // Tearing the whole scene down inside the handler is safe, and the stage still hears it.
        root->gotoAndStop(2);
    });
    runtime->deliverNow({Input::Type::Press, 25, 25});
    // The box is heard although the knob's handler has already removed it, so the path to the
    // stage is settled before any listener runs. The target stays the knob all the way up.
    EXPECT_EQ(order, (std::vector<std::string>{"knob", "box", "stage:knob"}));
    EXPECT_EQ(root->find("box"), nullptr);
}

TEST_F(EventsTest, HitTestPicksTheTopmostVisibleTouchEnabledObject) {
    auto root = makeRoot(R"({"frameCount": 1, "instances": [
      {"name": "back", "kind": "button", "rect": [0, 0, 200, 200]},
      {"name": "front", "kind": "button", "rect": [50, 50, 100, 100]},
      {"name": "group", "kind": "clip", "rect": [300, 0, 100, 100],
       "clip": {"children": [{"name": "inner", "kind": "button", "rect": [0, 0, 50, 50]}]}},
      {"name": "tile", "kind": "button", "rect": [500, 0, 100, 40], "pivot": "center", "rotation": 90}]})");
    auto& stage = runtime->stage();
    // Both buttons cover this point; the later instance lies in front and wins until it is hidden
    // or stops taking touches.
    EXPECT_EQ(stage.hitTarget({60, 60}).name(), "front");
    root->get("front").visible = false;
    EXPECT_EQ(stage.hitTarget({60, 60}).name(), "back");
    root->get("front").visible = true;
    root->get("front").mouseEnabled = false;
    EXPECT_EQ(stage.hitTarget({60, 60}).name(), "back") << "a touch passes through";

    EXPECT_EQ(stage.hitTarget({310, 10}).name(), "inner");
    EXPECT_EQ(stage.hitTarget({370, 70}).name(), "group") << "the clip's own area";
    // The children stay drawn but are no longer targets of their own, so a touch on "inner" is
    // credited to the group.
    root->get<Container>("group").mouseChildren = false;
    EXPECT_EQ(stage.hitTarget({310, 10}).name(), "group");
    root->get("group").mouseEnabled = false;
    EXPECT_EQ(&stage.hitTarget({310, 10}), &stage) << "neither the group nor its children";

    // Turned a quarter about its centre (550, 20): now 40 wide and 100 high.
    EXPECT_EQ(stage.hitTarget({550, 60}).name(), "tile");
    // The unturned rectangle, 500 to 600 across, would contain this point. Turned, the tile
    // reaches only from 530 to 570, so the hit test has to use the rotation and not the rectangle
    // from the JSON.
    EXPECT_EQ(&stage.hitTarget({590, 20}), &stage);
    EXPECT_EQ(root->get("tile").rotation, 90);
}

// What is drawn over a button covers it: a touch on a shape or picture goes to the nearest
// ancestor that takes touches (here the root clip), and the button beneath hears nothing.
TEST_F(EventsTest, WhatIsDrawnOverAButtonTakesTheTouchForItsNearestAncestorThatTakesTouches) {
    auto root = makeRoot(R"({"frameCount": 1, "instances": [
      {"name": "door", "kind": "button", "rect": [0, 0, 100, 100]},
      {"name": "wall", "kind": "shape", "rect": [50, 0, 50, 100]},
      {"name": "lamp", "kind": "clip", "rect": [200, 0, 100, 100], "buttonMode": true,
       "clip": {"children": [{"name": "shade", "kind": "shape", "rect": [0, 0, 100, 50]}]}},
      {"name": "safe", "kind": "button", "rect": [400, 0, 100, 100]},
      {"name": "ghost", "kind": "shape", "rect": [400, 0, 100, 50], "visible": false},
      {"name": "glass", "kind": "button", "rect": [400, 50, 100, 50]},
      {"name": "drawer", "kind": "button", "rect": [600, 0, 100, 100]},
      {"name": "frame", "kind": "clip", "rect": [600, 0, 100, 100],
       "clip": {"children": [{"name": "knob", "kind": "button", "rect": [0, 0, 20, 20]},
                             {"name": "pane", "kind": "shape", "rect": [50, 50, 50, 50]}]}}]})");
    root->get("lamp").addEventListener(events::MouseDown, "lamp", [](Event&) {});
    // A button that takes no touches lets them through to what lies beneath, unlike a shape, which
    // stops them.
    root->get("glass").mouseEnabled = false;
    auto& frame = root->get<Container>("frame");
    frame.mouseEnabled = false;  // its own area lets touches through; its children do not
    // A picture inside the lamp, drawn by code over its shade.
    auto bulb = std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20));
    bulb->setName("bulb");
    bulb->x = 40;
    bulb->y = 60;
    root->get<Container>("lamp").addChild(bulb);
    // A picture that only masks the safe is not drawn, so it covers nothing.
    auto mask = std::make_shared<Bitmap>(std::make_shared<BitmapData>(100, 100, 0xFFFFFFFF));
    mask->x = 400;
    // Added last, the mask lies in front of the whole scene and would cover the safe if masks
    // could be touched.
    root->addChild(mask);
    root->get("safe").mask = mask;

    std::vector<std::string> heard;
    // The name is captured by value, since the loop variable has moved on by the time the listener
    // runs.
    for (const char* n : {"door", "lamp", "safe", "drawer", "frame.knob"})
        root->get(n).addEventListener(events::MouseDown, "heard", [&heard, n](Event&) { heard.push_back(n); });
    runtime->stage().addEventListener(events::MouseDown, "stage", [&](Event& e) {
        heard.push_back("stage:" + e.target()->name());
    });

    // The point (670, 70) shows how the two names part: the pane is a shape and stops the touch,
    // its parent "frame" takes none, so the touch climbs on to "root" and the drawer below hears
    // nothing. At (630, 30) there is only the frame's own area, which lets the touch through to
    // the drawer.
    struct Case {
        Point at;
        const char* under;   // the topmost object drawn there that stops the touch
        const char* target;  // who takes it
        std::vector<std::string> heard;
    } cases[] = {
        {{20, 50}, "door", "door", {"door", "stage:door"}},
        {{70, 50}, "wall", "root", {"stage:root"}},                 // the door hears nothing
        {{220, 20}, "shade", "lamp", {"lamp", "stage:lamp"}},      // a child shape of a button
        {{250, 70}, "bulb", "lamp", {"lamp", "stage:lamp"}},       // a child picture of a button
        {{280, 70}, "lamp", "lamp", {"lamp", "stage:lamp"}},       // the clip's own area
        {{450, 20}, "safe", "safe", {"safe", "stage:safe"}},       // hidden: no cover; the mask neither
        {{450, 70}, "safe", "safe", {"safe", "stage:safe"}},       // touches pass through glass
        {{610, 10}, "knob", "knob", {"frame.knob", "stage:knob"}},
        {{630, 30}, "drawer", "drawer", {"drawer", "stage:drawer"}},
        {{670, 70}, "pane", "root", {"stage:root"}},               // frame takes no touch: its parent does
        {{750, 50}, nullptr, "stage", {"stage:stage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        // Where nothing is drawn, under is null while target is still the stage, so only the
        // former needs a null check.
        const auto hit = runtime->stage().hitTest(c.at);
        EXPECT_EQ(hit.under ? hit.under->name() : "none", c.under ? c.under : "none");
        EXPECT_EQ(hit.target->name(), c.target);
        // The press is sent for real as well, so the hit test's answer is checked against the
        // listeners that hear it.
        heard.clear();
        runtime->deliverNow({Input::Type::Press, c.at.x, c.at.y});
        EXPECT_EQ(heard, c.heard);
    }

    // With mouseChildren off the frame takes its children's touches as its own; with
    // mouseEnabled off as well, none of it stops a touch.
    frame.mouseEnabled = true;
    frame.mouseChildren = false;
    EXPECT_EQ(runtime->stage().hitTarget({610, 10}).name(), "frame");
    EXPECT_EQ(runtime->stage().hitTarget({670, 70}).name(), "frame");
    frame.mouseEnabled = false;
    // Even over the pane, a shape that stopped touches before, the drawer is now found:
    // mouseChildren off makes the children part of the frame, and the frame takes nothing.
    EXPECT_EQ(runtime->stage().hitTarget({610, 10}).name(), "drawer");
    EXPECT_EQ(runtime->stage().hitTarget({670, 70}).name(), "drawer");
    // A shape stops touches whatever its own flag says; only a hidden one does not.
    root->get("wall").mouseEnabled = false;
    EXPECT_EQ(runtime->stage().hitTarget({70, 50}).name(), "root");
    root->get("wall").visible = false;
    EXPECT_EQ(runtime->stage().hitTarget({70, 50}).name(), "door");
}

TEST_F(EventsTest, EnterFrameReachesEveryListenerOncePerFrame) {
    auto root = makeRoot(R"({"frameCount": 1, "instances": []})");
    int stageTicks = 0, clipTicks = 0;
    runtime->stage().addEventListener(events::EnterFrame, "check", [&](Event&) { ++stageTicks; });
    root->addEventListener(events::EnterFrame, "check", [&](Event&) { ++clipTicks; });
    runtime->advance(1000);  // 24 frames at 24 fps
    EXPECT_EQ(stageTicks, 24);
    EXPECT_EQ(clipTicks, 24);
    // The new rate holds from here on, so the next second adds 30 ticks to the 24.
    runtime->stage().setFrameRate(30);
    runtime->advance(1000);
    EXPECT_EQ(stageTicks, 54);
}

TEST_F(EventsTest, ActivationIsBroadcastAndKeysGoToTheStage) {
    makeRoot(R"({"frameCount": 1, "instances": []})");
    std::vector<std::string> seen;
    runtime->stage().addEventListener(events::Activate, "a", [&](Event&) { seen.push_back("activate"); });
    runtime->stage().addEventListener(events::Deactivate, "d", [&](Event&) { seen.push_back("deactivate"); });
    runtime->stage().addEventListener(events::KeyDown, "k", [&](Event& e) {
        seen.push_back(e.keyCode == keys::Back ? "back" : "other");
    });
    // The three inputs are handled in the order they were queued, all within one frame. Advancing
    // by 50 ms is enough for one frame at 24 per second, about 42 ms, but not for two.
    runtime->queueInput({Input::Type::Deactivate});
    runtime->queueInput({Input::Type::Activate});
    runtime->queueInput({Input::Type::Key, 0, 0, keys::Back});
    EXPECT_TRUE(seen.empty()) << "queued input waits for the next frame";
    runtime->advance(50);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "back"}));
}

TEST_F(EventsTest, ThePointerComesBackOverTheStageWhereItReenters) {
    auto& stage = runtime->stage();
    std::vector<std::string> seen;
    stage.addEventListener(events::RollOut, "out", [&](Event&) { seen.push_back("out"); });
    stage.addEventListener(events::RollOver, "over", [&](Event& e) {
        seen.push_back("over " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
    });
    // Puts the pointer on the stage first, so that leaving has something to leave. This move
    // itself records no roll over.
    runtime->deliverNow({Input::Type::Move, 10, 20});
    runtime->deliverNow({Input::Type::Leave});
    // The entry carries its own position. Both the event and the stage's mouse coordinates must
    // show it, and not the old (10, 20).
    runtime->deliverNow({Input::Type::Enter, 300, 40});
    EXPECT_EQ(seen, (std::vector<std::string>{"out", "over 300,40"}));
    EXPECT_EQ(stage.mouseX, 300);
    EXPECT_EQ(stage.mouseY, 40);
}

TEST_F(EventsTest, RedrawRequestedByAnInputHandlerDrawsOnceRightAfterIt) {
    makeRoot(R"({"frameCount": 1, "instances": []})");
    std::vector<std::string> seen;
    runtime->setDrawHook([&] { seen.push_back("draw"); });
    // Both listeners ask for a redraw during the same event, and the two requests have to merge
    // into one drawing after the last listener has run.
    for (const char* name : {"first", "second"})
        runtime->stage().addEventListener(events::MouseMove, name, [&, name](Event&) {
            seen.push_back(name);
            runtime->requestRedraw();
        });
    runtime->stage().addEventListener(events::MouseDown, "press", [&](Event&) { seen.push_back("press"); });
    // A request made outside input handling waits for the frame's own drawing.
    runtime->setTimeout(0, [&] { runtime->requestRedraw(); });
    runtime->queueInput({Input::Type::Press, 5, 5});
    runtime->queueInput({Input::Type::Move, 6, 6});
    runtime->advance(50);
    // The first "draw" follows the move at once and the second is the frame's own. The timer's
    // request adds no third, and only the first counts as immediate.
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "first", "second", "draw", "draw"}));
    EXPECT_EQ(runtime->immediateRedraws(), 1u);

    seen.clear();
    // Outside a frame there is no later drawing to wait for, so the immediate one is the only one
    // seen.
    runtime->deliverNow({Input::Type::Move, 7, 7});
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "draw"}));
    EXPECT_EQ(runtime->immediateRedraws(), 2u);
}

// The same rules for a short list and for one long enough to keep its keys indexed.
TEST_F(EventsTest, ListsOfAnyLengthKeepTheirOrderAndEachDispatchItsSnapshot) {
    for (const int n : {3, 20}) {
        SCOPED_TRACE(n);
        EventDispatcher d;
        std::vector<std::string> heard;
        auto name = [](int i) { return "l" + std::to_string(i); };
        // Makes a listener that keeps its own copy of the text, since it runs long after the
        // argument is gone.
        auto record = [&heard](std::string what) { return [&heard, what](Event&) { heard.push_back(what); }; };
        // The first listener changes the list under the running dispatch: it drops the last entry,
        // replaces l1 and adds a new one. The replaced l1 moves to the end because it was removed
        // first. With n = 3 the list becomes l0, l1, new.
        d.addEventListener("x", name(0), [&](Event&) {
            heard.push_back(name(0));
            d.removeEventListener("x", name(n - 1));
            d.removeEventListener("x", name(1));
            d.addEventListener("x", name(1), record("l1 again"));
            d.addEventListener("x", "new", record("new"));
        });
        for (int i = 1; i < n; ++i) d.addEventListener("x", name(i), record(name(i)));
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) all.push_back(name(i));

        Event e("x");
        d.dispatchEvent(e);
        EXPECT_EQ(heard, all) << "removed during the dispatch: still heard; added: not yet";
        // Key and text are kept apart because l1 keeps its key but now says "l1 again".
        std::vector<std::pair<std::string, std::string>> next{{name(0), name(0)}};  // key, what it says
        for (int i = 2; i < n - 1; ++i) next.emplace_back(name(i), name(i));
        next.emplace_back(name(1), "l1 again");
        next.emplace_back("new", "new");
        EXPECT_EQ(d.listenerCount("x"), next.size());
        EXPECT_TRUE(d.hasListener("x", name(1)));
        EXPECT_FALSE(d.hasListener("x", name(n - 1)));

        // Removing every other one (the changer first) leaves the rest in order.
        std::vector<std::string> left;
        // Index 0 is the listener that changes the list, so with it gone the next dispatch changes
        // nothing and can be compared directly. With n = 3 only "l1 again" is left.
        for (size_t i = 0; i < next.size(); ++i) {
            if (i % 2 == 0) d.removeEventListener("x", next[i].first);
            else left.push_back(next[i].second);
        }
        heard.clear();
        d.dispatchEvent(e);
        EXPECT_EQ(heard, left);
        EXPECT_EQ(d.listenerCount("x"), left.size());
        d.removeAllListeners();
        EXPECT_FALSE(d.hasEventListener("x"));
    }
}

TEST_F(EventsTest, ADispatcherDroppedByItsOwnListenerStillRunsTheRestOfItsList) {
    auto d = std::make_unique<EventDispatcher>();
    std::vector<std::string> heard;
    // Destroys the dispatcher while it is dispatching. The dispatch has to keep its list alive by
    // itself, or the second listener would be gone before its turn. The record is made before the
    // reset.
    d->addEventListener("x", "drop", [&](Event&) {
        heard.push_back("drop");
        d.reset();
    });
    d->addEventListener("x", "after", [&](Event&) { heard.push_back("after"); });
    Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"drop", "after"}));
    EXPECT_EQ(d, nullptr);
}

// Enter-frame listeners are kept at hand rather than looked for, yet heard as before: once a
// frame each, back to front on the stage, and only while on it.
TEST_F(EventsTest, EnterFrameIsHeardBackToFrontByWhatListensOnTheStage) {
    auto root = makeRoot(R"({"frameCount": 1, "instances": [
      {"name": "door", "kind": "button", "rect": [0, 0, 10, 10]},
      {"name": "bar", "kind": "clip", "rect": [0, 0, 10, 10],
       "clip": {"children": [{"name": "light", "kind": "clip", "rect": [0, 0, 1, 1]}]}}]})");
    std::vector<std::string> heard;
    auto listen = [&](DisplayObject& o, std::string name) {
        o.addEventListener(events::EnterFrame, "tick", [&heard, name](Event&) { heard.push_back(name); });
    };
    // Belongs to no parent yet, so its listener stays silent in the first frame.
    auto loose = std::make_shared<MovieClip>();
    listen(*loose, "loose");
    // The order of these calls differs from the display order on purpose: the expected order must
    // come from the tree, not from who listened first.
    listen(root->get("bar.light"), "light");
    listen(root->get("door"), "door");
    listen(runtime->stage(), "stage");
    listen(*root, "root");
    listen(root->get("bar"), "bar");
    runtime->runFrame();
    // A parent is heard before its children, and siblings from back to front: the door comes
    // before the bar, and the light right after the bar that holds it.
    EXPECT_EQ(heard, (std::vector<std::string>{"stage", "root", "door", "bar", "light"}));

    // Adding a child that is already there moves it to the front. The call needs a shared pointer,
    // which find does not give.
    root->addChild(root->find("door")->shared_from_this());  // now in front of the bar
    // Silences the bar alone; the light inside it must still be heard.
    root->get("bar").removeEventListener(events::EnterFrame, "tick");
    root->get<Container>("bar").addChild(loose);
    heard.clear();
    runtime->runFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"stage", "root", "light", "loose", "door"}));

    // Leaving the stage is enough to silence an object; its listener is still registered.
    root->get<Container>("bar").removeChild(*loose);
    root->get("bar.light").removeAllListeners();
    heard.clear();
    runtime->runFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"stage", "root", "door"}));

    // Many listeners: the same order.
    std::vector<std::string> expected{"stage", "root", "early", "door"};
    for (int i = 0; i < 9; ++i) {
        auto extra = std::make_shared<DisplayObject>();
        listen(*extra, "extra" + std::to_string(i));
        expected.push_back("extra" + std::to_string(i));
        root->addChild(extra);
    }
    auto early = std::make_shared<DisplayObject>();
    listen(*early, "early");
    // Last to listen but placed at the back, so it is heard right after the root and before the
    // door. The bar and the light no longer listen and do not appear.
    root->addChildAt(early, 0);
    heard.clear();
    runtime->runFrame();
    EXPECT_EQ(heard, expected);
}

// A mask is not drawn, so it takes no touch, while an object on the stage has it as its mask.
TEST_F(EventsTest, AnObjectTakesNoTouchWhileAnObjectOnTheStageMasksWithIt) {
    auto root = makeRoot(R"({"frameCount": 1, "instances": [
      {"name": "safe", "kind": "button", "rect": [0, 0, 100, 100]}]})");
    // Filled and as large as the button, and added after it, so it covers the button completely
    // until it serves as a mask.
    auto cover = std::make_shared<Bitmap>(std::make_shared<BitmapData>(100, 100, 0xFFFFFFFF));
    cover->setName("cover");
    root->addChild(cover);
    auto safe = root->find("safe")->shared_from_this();
    auto under = [&] {
        const auto hit = runtime->stage().hitTest({50, 50});
        return hit.under ? hit.under->name() : std::string("none");
    };
    EXPECT_EQ(under(), "cover");
    safe->mask = cover;
    EXPECT_EQ(under(), "safe");
    const std::shared_ptr<DisplayObject> copy = safe->mask;  // a copy masks nothing
    // The mask stays set on "safe", but an object off the stage is not drawn, so its mask becomes
    // an ordinary picture again. The local shared pointer keeps "safe" alive meanwhile.
    root->removeChild(*safe);
    EXPECT_EQ(under(), "cover") << "its holder left the stage";
    // Back on the stage the masking resumes without being set again. Index 0 puts "safe" behind
    // the cover, so finding it proves that the cover is passed over.
    root->addChildAt(safe, 0);
    EXPECT_EQ(under(), "safe");
    {
        // The mask now changes hands. An object that is not on the stage does not count as a
        // holder, and adding it later has to count without the mask being assigned anew.
        auto other = std::make_shared<DisplayObject>();
        other->mask = cover;
        safe->mask = nullptr;
        EXPECT_EQ(under(), "cover") << "held only by an object off the stage";
        root->addChild(other);
        EXPECT_EQ(under(), "safe");
        root->removeChild(*other);
    }
    EXPECT_EQ(under(), "cover") << "its last holder is gone";
    // The copied pointer still refers to the cover, though it never counted as masking with it.
    EXPECT_EQ(copy.get(), cover.get());
}

// A container of many children is touch-tested through an index of where they stand; whatever
// moves, turns, resizes, hides, joins or leaves, the touch finds what a test of every child finds.
TEST_F(EventsTest, ATouchAmongManyChildrenFindsTheTopmostThroughEveryChange) {
    // The fixed seed makes a failure come back on the next run.
    std::mt19937 random(7);
    const auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Covers the whole area the test points are drawn from and stays at the back throughout, so
    // there is a child to find at every point.
    std::string instances = R"({"name": "backdrop", "kind": "shape", "rect": [0, 0, 800, 480]})";
    // Every third thing is a shape, which stops touches whatever its flag says, and every seventh
    // is turned about its centre, so both kinds of stopping and rotated areas are mixed from the
    // start.
    for (int i = 0; i < 80; ++i)
        instances += ", {\"name\": \"thing" + std::to_string(i) + "\", \"kind\": \"" + (i % 3 ? "button" : "shape") +
                     "\", \"rect\": [" + std::to_string(upTo(760)) + ", " + std::to_string(upTo(440)) + ", " +
                     std::to_string(5 + upTo(90)) + ", " + std::to_string(5 + upTo(90)) + "]" +
                     (i % 7 == 0 ? ", \"pivot\": \"center\", \"rotation\": " + std::to_string(upTo(360)) : "") + "}";
    auto root = makeRoot(R"({"frameCount": 1, "instances": [)" + instances + "]}");
    auto& stage = runtime->stage();

    // Every child in turn, from the top: the first visible one whose own area holds the point.
    const auto expected = [&](Point p) -> DisplayObject* {
        // Counts down from the front child. The index is unsigned, so it is tested before it is
        // lowered and the loop ends cleanly at 0.
        for (size_t i = root->numChildren(); i-- > 0;) {
            DisplayObject& k = root->getChildAt(i);
            const bool stops = k.kind() == Kind::Shape || k.mouseEnabled;
            // The point is taken into the child's own coordinates, so position, rotation and scale
            // are all accounted for before the plain rectangle test.
            if (k.visible && stops && k.bounds->contains(k.globalToLocal(p))) return &k;
        }
        return nullptr;
    };
    const auto agree = [&](const char* after) {
        for (int pass = 0; pass < 2; ++pass)  // searched child by child, then through the index
            for (int i = 0; i < 300; ++i) {
                // Points fall on tenths of a unit. The comparison is between object addresses, so
                // an equal-looking neighbour does not pass. A failed ASSERT leaves only this
                // lambda, and later rounds still run.
                const Point p{upTo(8000) / 10.0, upTo(4800) / 10.0};
                ASSERT_EQ(stage.hitTest(p).under, expected(p)) << after << " at " << p.x << ", " << p.y;
            }
    };
    // Picks any child but the backdrop at index 0, so the backdrop is never moved, hidden or
    // removed.
    const auto some = [&]() -> DisplayObject& { return root->getChildAt(1 + static_cast<size_t>(upTo(static_cast<int>(root->numChildren()) - 1))); };

    agree("the start");
    for (int round = 0; round < 12; ++round) {
        // Every call to some() picks anew, so these five changes usually land on different
        // children. They are never undone, and the scene drifts further from its start with each
        // round.
        some().x += upTo(200) - 100;
        some().y = upTo(400);
        some().rotation = upTo(360);
        some().scaleX = 0.5 + upTo(3);
        // The area starts at -10, so it reaches to both sides of the child's own origin, unlike
        // the button added below.
        some().bounds = Rect{-10, -10, 20.0 + upTo(150), 20.0 + upTo(150)};
        agree("moves");
        some().visible = false;
        some().mouseEnabled = false;
        agree("hidden and passing touches");
        auto added = std::make_shared<SimpleButton>();
        added->bounds = Rect{0, 0, 60, 60};
        added->x = upTo(740);
        added->y = upTo(420);
        // The index runs from 1 up to the current count, so the new button may land anywhere from
        // just above the backdrop to the very front.
        root->addChildAt(added, 1 + static_cast<size_t>(upTo(static_cast<int>(root->numChildren()))));
        agree("a child joining");
        root->removeChild(some());
        agree("a child leaving");
        root->addChildAt(some().shared_from_this(), root->numChildren());  // brought to the front
        agree("a child brought to the front");
    }
}

}  // namespace
}  // namespace rt
