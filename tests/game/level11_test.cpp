// Level 11's two long slot handlers, row by row, in the slot states play reaches them in and in
// those it does not; the narrow painting's two places across visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level11.h"
#include "level_fixture.h"

namespace game {
namespace {

using States = std::vector<int>;

// Both tests work on one bar and one level unit, through the level and bar accessors of LevelTest.
// A test may therefore put slots and flags into a state directly, without playing up to it.
class Level11Test : public testing::LevelTest<Level11, 11> {
protected:
    // With a count of 12 seeded, the play button leads to level 11's first hub view; the closing
    // check confirms that before a test changes any slot or flag.
    void SetUp() override {
        seedCount(12);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv11");
    }
};

// One tap on the bar, with the whole bar before and after it. Entry k - 1 of a state list belongs
// to slot k. The rows are filled in by position, so a row must write x and y, even as -1, to reach
// the fields behind them.
struct Row {
    const char* what;
    States before;
    std::vector<int> litBefore;
    int slot;
    // Where the tap lands; none: the slot's own middle, on the bar.
    double x = -1, y = -1;
    // Compared with the states of all the slots, so a tap that also changes a slot it should leave
    // alone fails the row.
    States after;
    // In ascending order, as litSlots() collects them; litBefore may be in any order, since hold()
    // only searches it.
    std::vector<int> litAfter;
    const char* sound;  // the effect started last; none: nothing played
};

TEST_F(Level11Test, TheSlotHandlersTakeTheFirstRowThatHolds) {
    // Row 2.1, traced: slot 2 at 3, slot 3 at 2 and lit; the tap on slot 2 moves them to 4 and 3
    // and leaves nothing lit. The point 300, 100 serves twice: with slot 2 at 7 and lit it gives
    // 8, but with slot 2 at 8 and unlit it gives 9.
    const std::vector<Row> rows = {
        // LV11inv2.
        {"2.1 the torch, from the cloth", {1, 3, 2, 1, 1}, {3}, 2, -1, -1, {1, 4, 3, 1, 1}, {}, "collectItem"},
        {"2.2 item 2 selected", {1, 2, 1, 2, 1}, {}, 2, -1, -1, {1, 2, 1, 2, 1}, {2}, "valikItem"},
        {"2.2 the soaked cloth selected", {1, 3, 1, 4, 1}, {1}, 2, -1, -1, {1, 3, 1, 4, 1}, {2}, "valikItem"},
        {"2.3 the box unlocked", {1, 5, 5, 4, 7}, {5}, 2, -1, -1, {1, 7, 5, 4, 8}, {2}, "unlock"},
        {"2.3 the examined box unlocked", {1, 6, 5, 4, 7}, {2, 5}, 2, -1, -1, {1, 7, 5, 4, 8}, {2}, "unlock"},
        {"2.4 soaking, from the cloth", {1, 2, 1, 2, 1}, {4}, 2, -1, -1, {1, 3, 1, 4, 1}, {}, "collectItem"},
        {"2.5 the box examined", {2, 5, 1, 4, 1}, {1}, 2, -1, -1, {2, 6, 1, 4, 1}, {2}, "valikItem"},
        {"2.6 the box taken out again", {1, 9, 1, 4, 8}, {}, 2, -1, -1, {1, 7, 1, 4, 8}, {2}, "valikItem"},
        {"2.7 the lid opened", {1, 7, 1, 4, 8}, {2}, 2, 300, 100, {1, 8, 1, 4, 8}, {2}, "openChest"},
        {"2.8 the lid shut", {1, 8, 1, 4, 8}, {2}, 2, 500, 340, {1, 7, 1, 4, 8}, {2}, "openChest"},
        {"2.9 the examined box closed", {1, 6, 1, 4, 1}, {}, 2, -1, -1, {1, 5, 1, 4, 1}, {}, "valikItemBC"},
        {"2.10 a tap outside the lid", {1, 7, 1, 4, 8}, {2}, 2, 560, 370, {1, 9, 1, 4, 8}, {}, "valikItemBC"},
        {"2.10 the lid unlit puts the box away", {1, 8, 1, 4, 8}, {1}, 2, 300, 100, {1, 9, 1, 4, 8}, {1}, "valikItemBC"},
        {"2.11 deselected", {1, 3, 1, 4, 1}, {2}, 2, -1, -1, {1, 3, 1, 4, 1}, {}, "valikItemBC"},
        {"item 2 with item 4 lit and unsoaked item 3", {1, 2, 2, 2, 1}, {3}, 2, -1, -1, {1, 2, 2, 2, 1}, {2}, "valikItem"},
        {"used and spent states", {1, 4, 1, 4, 1}, {}, 2, -1, -1, {1, 4, 1, 4, 1}, {}, nullptr},
        {"the spent box", {4, 10, 5, 4, 8}, {}, 2, -1, -1, {4, 10, 5, 4, 8}, {}, nullptr},
        // LV11inv5.
        {"5.1 the box key beside the examined box", {1, 6, 1, 4, 7}, {2, 1}, 5, -1, -1, {1, 6, 1, 4, 7}, {2, 5}, "valikItem"},
        {"5.2 the joined paper examined", {1, 5, 1, 4, 4}, {1}, 5, -1, -1, {1, 5, 1, 4, 5}, {5}, "valikItem"},
        {"5.3 a paper half selected", {1, 5, 1, 4, 3}, {}, 5, -1, -1, {1, 5, 1, 4, 3}, {5}, "valikItem"},
        {"5.3 not beside the examined box", {1, 6, 1, 4, 3}, {}, 5, -1, -1, {1, 6, 1, 4, 3}, {}, nullptr},
        {"5.4 the box key deselected", {1, 5, 1, 4, 7}, {5}, 5, -1, -1, {1, 5, 1, 4, 7}, {}, "valikItemBC"},
        {"5.5 the joined paper put back", {1, 5, 1, 4, 5}, {1}, 5, -1, -1, {1, 5, 1, 4, 4}, {1}, "valikItemBC"},
        {"the used box key", {1, 7, 1, 4, 8}, {}, 5, -1, -1, {1, 7, 1, 4, 8}, {}, nullptr},
        // LV11inv3 and LV11inv4.
        {"3.1 the torch, from item 3", {1, 3, 2, 4, 1}, {2}, 3, -1, -1, {1, 4, 3, 4, 1}, {}, "collectItem"},
        {"4.1 soaking, from item 4", {1, 2, 1, 2, 1}, {2}, 4, -1, -1, {1, 3, 1, 4, 1}, {}, "collectItem"},
        {"4.2 refused beside paper half 2", {1, 1, 1, 2, 3}, {}, 4, -1, -1, {1, 1, 1, 2, 3}, {}, nullptr},
    };
    for (const Row& r : rows) {
        // The rows share one running game, so each one rewrites the slots and lights that the row
        // before it left behind.
        hold(r.before, r.litBefore);
        // A marker sound: if the tap plays nothing, walkPast is still the last effect. Without it
        // a silent row would be judged by the sound of an earlier row.
        game().sound.play(Fx::walkPast);
        const std::string tap = r.x < 0 ? "tap " + bar().slotName(r.slot)
                                        : "tap-at " + std::to_string(r.x) + " " + std::to_string(r.y);
        run(tap);
        EXPECT_EQ(states(), r.after) << r.what;
        EXPECT_EQ(litSlots(), r.litAfter) << r.what;
        run(std::string("expect sound ") + (r.sound ? r.sound : "walkPast"));
    }
}

TEST_F(Level11Test, TheNarrowPaintingStandsAtHomeOnlyOnTheFirstVisitAndRightAfterTheStick) {
    level().LV11maal = true;
    run("tap GOLV11fr3");
    run("expect frame LV11fr4");
    EXPECT_EQ(at("kitseMaal").x, 527);
    EXPECT_TRUE(fails("tap GOLV11fr5")) << "the painting hides the stick";
    run("tap kitseMaal");
    EXPECT_EQ(at("kitseMaal").x, 326);
    // Put back at 527 before leaving, so that the 326 found on return comes from entering the view
    // again and not from where the last tap left it.
    run("tap kitseMaal");
    EXPECT_EQ(at("kitseMaal").x, 527);
    run("tap GOLV11fr1");
    run("tap GOLV11fr3");
    EXPECT_EQ(at("kitseMaal").x, 326);
    // The same tap failed while the painting stood at 527; at 326 it gets through. The view it
    // opens has a painting clip of its own, kitseMaal2, which starts at 527 and is at 326 on the
    // next visit.
    run("tap GOLV11fr5");
    run("expect frame LV11fr5");
    EXPECT_EQ(at("kitseMaal2").x, 527);
    run("tap GOLV11fr1");
    run("tap GOLV11fr3");
    EXPECT_EQ(at("kitseMaal2").x, 326);
}

}  // namespace
}  // namespace game
