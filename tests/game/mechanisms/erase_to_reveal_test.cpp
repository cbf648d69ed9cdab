/*
 * Exercises the rubbing-away of dirt with a held item, using presses, moves and releases in stage
 * coordinates and reading the mask's pixels back. A press begins a stroke if the item is selected,
 * later moves draw it into the mask, and a move also tests the box cleared so far against the done
 * area before it draws. Once the box is large enough the dirt is hidden, the erased flag is set
 * and the item is used up. The fixture's enter() and leave() play a visit, and the erased flag
 * outlives it while a half-wiped mask does not.
 */
#include "game/mechanisms/erase_to_reveal.h"

#include <gtest/gtest.h>

#include <optional>

#include "mechanism_fixture.h"

namespace game::mechanisms {
namespace {

// These must equal the corner of maskee in the scene below: the tests add them to mask pixels to
// get stage points.
constexpr double kX = 234;
constexpr double kY = 114;

// Frame 1: the dirt over the clue, square with the mask at (234, 114); frame 2 another scene.
// The item's slot with its highlight stands on both.
const char* kDirtScene = R"({"frameCount": 2, "instances": [
  {"name": "maskee", "kind": "clip", "frames": 1, "rect": [234, 114, 209, 209]},
  {"name": "asi1", "kind": "clip", "frames": [1, 2], "rect": [10, 420, 50, 50],
   "clip": {"frames": ["empty", "rag", "used"], "children": [
     {"name": "valgus1", "kind": "clip", "rect": [0, 0, 50, 50], "clip": {"frames": ["off", "lit"]}}]}}]})";

class EraseToRevealTest : public testing::MechanismTest {
protected:
    // The mechanism's config refers to this very variable, so the tests see it change and can set
    // it back to start over.
    bool erased = false;
    int presses = 0;
    std::optional<EraseToReveal> eraser;

    void SetUp() override {
        MechanismTest::SetUp();
        load(kDirtScene);
        // The slot handler: a tap selects or deselects the held rag.
        clip("asi1").addEventListener(rt::events::MouseDown, "slot", [this](rt::Event&) {
            // Frame 2 is the slot holding the rag; an empty or used slot cannot be selected. This
            // handler is added to the clip directly, not through listeners, so it survives leave()
            // and is not part of listeners.size().
            if (clip("asi1").currentFrame() != 2) return;
            auto& light = clip("asi1.valgus1");
            effects.emplace_back(light.currentFrame() == 1 ? "valikItem" : "valikItemBC");
            light.gotoAndStop(light.currentFrame() == 1 ? 2 : 1);
        });
        EraseToReveal::Config c{
            .offset = {kX, kY},
            .erased = erased,
            .pressAllowed =
                [this] { return clip("asi1").currentFrame() == 2 && clip("asi1.valgus1").currentFrame() == 2; },
            .onPress = [this] { ++presses; },
            .onDone =
                [this] {
                    // With the light off and the slot on its used frame, pressAllowed turns false,
                    // so no further stroke can begin.
                    clip("asi1.valgus1").gotoAndStop(1);
                    clip("asi1").gotoAndStop(3);
                },
            .play = recorder(),
        };
        eraser.emplace(c, listeners);
        clip("asi1").gotoAndStop(2);
        enter();
    }
    void TearDown() override {
        eraser.reset();
        MechanismTest::TearDown();
    }

    // Moves to frame 1 first, since the dirt exists there alone, then restores its look from the
    // erased flag before the input is connected.
    void enter() {
        root->gotoAndStop(1);
        eraser->restore(root->get("maskee"));
        eraser->install(root->get("maskee"), *root);
    }
    void leave() {
        listeners.removeAll();
        eraser->teardown();
        root->gotoAndStop(2);
    }
    // Sets the light directly, because a tap on the slot would also start a stroke there.
    void selectRag() { clip("asi1.valgus1").gotoAndStop(2); }
    // Fetched anew at each call, since a new visit brings a new mask.
    const rt::BitmapData& mask() {
        auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(root->get("maskee").mask);
        EXPECT_TRUE(bitmap);
        return *bitmap->bitmapData();
    }
    // 0 is wholly cleared, 255 untouched, and values between are the soft edge of the pen.
    std::uint32_t alphaAt(int x, int y) { return mask().getPixel32(x, y) >> 24; }
    // A dot of the pen on the centre of mask pixel (x, y): press, a move on the spot, release.
    void dot(int x, int y) {
        press(kX + x + 0.5, kY + y + 0.5);
        moveTo(kX + x + 0.5, kY + y + 0.5);
        release(kX + x + 0.5, kY + y + 0.5);
    }
    // Two dots whose wholly cleared pixels span width by height from the top-left corner.
    void clearBox(int width, int height) {
        // A dot clears 24 pixels to either side of its centre, 49 in all, so a centre at 24 covers
        // 0 to 48. For a width of 179 the second centre is 154 and covers 130 to 178, which makes
        // the box 179 wide.
        dot(24, 24);
        dot(24 + width - 49, 24 + height - 49);
    }
};

TEST_F(EraseToRevealTest, TheClearedBoxMustBeAbove32000OnTheMoveAfterTheStrokeThatMakesIt) {
    struct Case {
        int width, height;
        bool done;
    };
    // The area must exceed 32000: 179 by 179 is 32041 and 209 by 154 is 32186, while 178 by 179 is
    // 31862 and 209 by 153 is 31977.
    for (const Case c : {Case{179, 179, true}, Case{178, 179, false}, Case{179, 178, false},
                         Case{209, 154, true}, Case{209, 153, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
        // A finished case leaves the flag set, the slot used and the dirt hidden, so all three are
        // put back before the next visit.
        erased = false;
        clip("asi1").gotoAndStop(2);
        root->get("maskee").visible = true;
        enter();
        selectRag();
        clearBox(c.width, c.height);
        const rt::Rect box = mask().getColorBoundsRect(0xFF000000, 0);
        ASSERT_EQ(box.width, c.width);
        ASSERT_EQ(box.height, c.height);
        EXPECT_FALSE(erased) << "the move that drew the stroke tested the mask before it";

        effects.clear();
        // A move with the pointer up and away from the dirt is enough to run the test on the
        // finished stroke.
        moveTo(600, 300);
        EXPECT_EQ(erased, c.done);
        EXPECT_EQ(root->get("maskee").visible, !c.done);
        if (c.done) {
            EXPECT_EQ(effects, std::vector<std::string>{"cleaning"});
            EXPECT_EQ(clip("asi1").currentFrame(), 3);
            EXPECT_EQ(clip("asi1.valgus1").currentFrame(), 1);
            EXPECT_EQ(listeners.size(), 0u) << "the five stage listeners are off";
        }
        leave();
    }
}

TEST_F(EraseToRevealTest, SoftEdgesDoNotWidenTheBox) {
    selectRag();
    clearBox(178, 179);
    // Finds the pixels that are no longer fully opaque, soft ones included. They reach at least
    // one pixel further right and down, and 179 by 180 is already 32220.
    const rt::Rect touched = mask().getColorBoundsRect(0xFF000000, 0xFF000000, false);
    ASSERT_GT(touched.width * touched.height, EraseToReveal::kDoneArea) << "partly cleared pixels reach further";
    moveTo(600, 300);
    moveTo(610, 300);
    EXPECT_FALSE(erased);
}

TEST_F(EraseToRevealTest, APressWithoutTheItemSelectedPlaysAndDrawsNothing) {
    press(kX + 100, kY + 100);
    moveTo(kX + 150, kY + 100);
    release(kX + 150, kY + 100);
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(mask().getColorBoundsRect(0xFF000000, 0xFF000000, false).empty());
}

TEST_F(EraseToRevealTest, TheTapThatSelectsTheItemAlsoStartsAStrokeAtTheSlot) {
    // The middle of the slot. The slot's handler lights the rag before the stage's press handler
    // asks pressAllowed, so the same press begins a stroke.
    press(35, 445);
    EXPECT_EQ(effects, (std::vector<std::string>{"valikItem", "cleaning"})) << "the slot's handler runs first";
    EXPECT_EQ(presses, 1);
    moveTo(300, 200);
    EXPECT_EQ(alphaAt(300 - kX, 200 - kY), 0u) << "dragged from the slot into the dirt";
    // The line from (35, 445) to (300, 200) passes x = 239 at about y = 256, which is mask pixel
    // (5, 142). Pixel (5, 200) lies too far below it for the pen to reach.
    EXPECT_EQ(alphaAt(5, 142), 0u) << "cleared where the line enters the square";
    EXPECT_EQ(alphaAt(5, 200), 255u);
}

TEST_F(EraseToRevealTest, AStrokePausedOffTheStageGoesOnWhereThePointerComesBack) {
    selectRag();
    press(kX + 20, kY + 100);
    moveTo(kX + 60, kY + 100);
    runtime->deliverNow({rt::Input::Type::Leave});
    moveTo(kX + 100, kY + 30);
    // Coming back takes up the stroke at the entry point without a new press.
    runtime->deliverNow({rt::Input::Type::Enter, kX + 150, kY + 100});
    moveTo(kX + 190, kY + 100);
    release(kX + 190, kY + 100);
    EXPECT_EQ(alphaAt(40, 100), 0u);
    EXPECT_EQ(alphaAt(170, 100), 0u);
    // Pixel 105 is 45 away from both ends, 60 and 150, so only a line joining them could have
    // cleared it.
    EXPECT_EQ(alphaAt(105, 100), 255u) << "no line across the gap";
    EXPECT_EQ(alphaAt(100, 30), 255u) << "nothing drawn while paused";
}

TEST_F(EraseToRevealTest, LeavingHalfWipedLosesTheWipingAndTakesTheMaskOffTheDisplay) {
    selectRag();
    press(kX + 20, kY + 100);
    moveTo(kX + 120, kY + 100);
    // Holding the old mask keeps it alive past the teardown, so its parent can still be checked.
    const auto oldMask = root->get("maskee").mask;
    leave();
    EXPECT_EQ(oldMask->parent(), nullptr);
    enter();
    EXPECT_TRUE(mask().getColorBoundsRect(0xFF000000, 0xFF000000, false).empty()) << "the dirt is whole again";
    EXPECT_EQ(root->get("maskee").mask->parent(), root.get());
    EXPECT_EQ(root->get("maskee").mask->x, kX);
}

TEST_F(EraseToRevealTest, OnceErasedLaterVisitsShowNoDirtAndNothingRunsAgain) {
    selectRag();
    clearBox(209, 209);
    press(kX + 100, kY + 100);
    // Both dots are already drawn, so this move finds the whole 209 by 209 square cleared and
    // finishes in the middle of a new press.
    moveTo(kX + 110, kY + 100);
    EXPECT_TRUE(erased);
    EXPECT_FALSE(root->get("maskee").visible) << "hidden though the pointer is still pressed";
    leave();
    enter();
    EXPECT_FALSE(root->get("maskee").visible);
    effects.clear();
    press(kX + 100, kY + 100);
    moveTo(kX + 150, kY + 100);
    EXPECT_TRUE(effects.empty()) << "the rag is used up: no stroke starts";
    // Installing connects the input even when the dirt is gone; the used-up rag is what keeps
    // strokes from starting.
    EXPECT_EQ(listeners.size(), 5u);
}

}  // namespace
}  // namespace game::mechanisms
