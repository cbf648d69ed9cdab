/*
 * Plays visits to a plate held by four screws: with the tool selected a tap takes a screw out, and
 * a checker on the next displayed frame opens the cover once all four are out. The screw flags and
 * the cover flag live in the fixture and outlast a visit, while listeners and checker are set up
 * by enter() and removed by leave(). Opening calls leave(3) from within the plate's own check, so
 * the teardown must cope with running there.
 */
#include "game/mechanisms/screw_plate.h"

#include <gtest/gtest.h>

#include <optional>

#include "mechanism_fixture.h"

namespace game::mechanisms {
namespace {

// Frame 1 the plate with its four screws and back button, frame 2 the hub, frame 3 the cover off.
// The tool slot with its highlight stands on every frame.
const char* kPlateScene = R"({"frameCount": 3, "instances": [
  {"name": "kr1", "kind": "clip", "frames": 1, "rect": [100, 100, 30, 30], "clip": {"frames": ["in", "out"]}},
  {"name": "kr2", "kind": "clip", "frames": 1, "rect": [300, 100, 30, 30], "clip": {"frames": ["in", "out"]}},
  {"name": "kr3", "kind": "clip", "frames": 1, "rect": [100, 300, 30, 30], "clip": {"frames": ["in", "out"]}},
  {"name": "kr4", "kind": "clip", "frames": 1, "rect": [300, 300, 30, 30], "clip": {"frames": ["in", "out"]}},
  {"name": "back", "kind": "button", "frames": 1, "rect": [700, 0, 100, 60]},
  {"name": "asi3", "kind": "clip", "frames": [1, 3], "rect": [500, 420, 60, 60],
   "clip": {"frames": ["empty", "tool", "", "used"], "children": [
     {"name": "valgus3", "kind": "clip", "rect": [0, 0, 60, 60], "clip": {"frames": ["off", "lit"]}}]}}]})";

class ScrewPlateTest : public testing::MechanismTest {
protected:
    // The plate's config refers to these variables, so what it sets is visible to the tests and
    // still there on the next visit.
    bool k1 = false, k2 = false, k3 = false, k4 = false, vetsuKaas = false;
    std::optional<ScrewPlate> plate;

    void SetUp() override {
        MechanismTest::SetUp();
        load(kPlateScene);
        plate.emplace(
            ScrewPlate::Config{{k1, k2, k3, k4},
                               vetsuKaas,
                               [this] { return clip("asi3.valgus3").currentFrame() == 2; },
                               [this] {
                                   // The slot goes dark and to its used frame, so the tool no
                                   // longer counts as selected.
                                   clip("asi3.valgus3").gotoAndStop(1);
                                   clip("asi3").gotoAndStop(4);
                               },
                               Fx::concrMove,
                               [this] { leave(3); },
                               recorder()},
            listeners);
        clip("asi3").gotoAndStop(2);
        enter();
    }
    void TearDown() override {
        plate.reset();
        MechanismTest::TearDown();
    }

    // The screws exist on frame 1 only, so the timeline moves first. restore() then shows the
    // screws already out, before install() makes them answer taps.
    void enter() {
        root->gotoAndStop(1);
        const std::array<rt::MovieClip*, 4> screws = {&clip("kr1"), &clip("kr2"), &clip("kr3"), &clip("kr4")};
        plate->restore(screws);
        plate->install(screws);
        // Added on each visit because leave() empties the listeners.
        listeners.add(root->get("back"), rt::events::MouseDown, "back", [this](rt::Event&) { leave(2); });
    }
    // Input and checker go before the timeline moves, so nothing acts on screws that are no longer
    // displayed.
    void leave(int to) {
        listeners.removeAll();
        plate->teardown();
        root->gotoAndStop(to);
    }
    void selectTool(bool lit) { clip("asi3.valgus3").gotoAndStop(lit ? 2 : 1); }
    // 1 is a screw still in, 2 one taken out.
    std::vector<int> screwFrames() {
        return {clip("kr1").currentFrame(), clip("kr2").currentFrame(), clip("kr3").currentFrame(),
                clip("kr4").currentFrame()};
    }
};

TEST_F(ScrewPlateTest, ScrewsStayInWhileTheToolIsNotSelected) {
    tap("kr1");
    tap("kr2");
    frame();
    EXPECT_FALSE(k1 || k2);
    EXPECT_EQ(screwFrames(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(effects.empty());
}

TEST_F(ScrewPlateTest, AScrewComesOutOnceWithOneSound) {
    selectTool(true);
    // The first tap takes the screw out; the other three find it out and must stay silent.
    tapTimes("kr2", 4);
    EXPECT_TRUE(k2);
    EXPECT_EQ(screwFrames(), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(effects, std::vector<std::string>{"kruviK"});
}

TEST_F(ScrewPlateTest, ScrewsTakenOutStayOutOnTheNextVisit) {
    selectTool(true);
    tap("kr1");
    tap("kr3");
    tap("back");
    enter();
    EXPECT_EQ(screwFrames(), (std::vector<int>{2, 1, 2, 1}));
    tap("kr2");
    tap("kr4");
    // Two screws from the earlier visit and two from this one complete the set, so this frame
    // opens the cover.
    frame();
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_TRUE(vetsuKaas);
}

TEST_F(ScrewPlateTest, AllFourOutAndTheBackButtonBeforeTheNextFrameOpensOnTheNextVisit) {
    selectTool(true);
    for (const char* screw : {"kr1", "kr2", "kr3", "kr4"}) tap(screw);
    // No frame has run since the last screw, so the checker has not yet seen all four out when the
    // plate is torn down.
    tap("back");
    frame();
    EXPECT_EQ(root->currentFrame(), 2) << "the teardown took the checker off";
    EXPECT_TRUE(k1 && k2 && k3 && k4);
    EXPECT_FALSE(vetsuKaas);
    // The tool is still in its slot, so it is used up by the opening and not by the last screw.
    EXPECT_EQ(clip("asi3").currentFrame(), 2);

    enter();
    EXPECT_EQ(screwFrames(), (std::vector<int>{2, 2, 2, 2}));
    effects.clear();
    // No tap is needed on this visit: the restored flags alone satisfy the checker.
    frame();
    EXPECT_EQ(root->currentFrame(), 3) << "the checker opens the cover on its first frame";
    EXPECT_TRUE(vetsuKaas);
    EXPECT_EQ(clip("asi3").currentFrame(), 4) << "the tool used up";
    EXPECT_EQ(clip("asi3.valgus3").currentFrame(), 1);
    EXPECT_EQ(effects, std::vector<std::string>{"concrMove"});
    // The exit to frame 3 goes through leave(), which also takes off the back button's listener.
    EXPECT_EQ(listeners.size(), 0u);
}

}  // namespace
}  // namespace game::mechanisms
