// Level 6 in the states its play scripts do not bring about: slot states that no branch of their
// handler names, item uses with the right slot holding the wrong item, the leg as each view shows
// it, the note and the shovel taken the other way round, and the two effects played twice through.
#include "game/levels/level06.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_timeline.h"
#include "level_fixture.h"

namespace game {
namespace {

class Level06Test : public testing::LevelTest<Level06, 6> {
protected:
    void SetUp() override { enter(); }
    // A fresh run, into level 6 from the level select.
    void enter() {
        stop();
        seedCount(7);
        startOnMainMenu();
        run("tap levButton");
        run("tap levels.lv6");
        run("expect frame lefkalv6");
    }
    // The floor broken, the handle fitted and the hatch open: the sub-hub is a tap away.
    void hatchOpen() {
        level().LV6lohutud = true;
        level().LV6linkPaigas = true;
        level().LV6luukLahti = true;
    }
    void taps(const std::vector<std::string>& names) {
        for (const auto& n : names) run("tap " + n);
    }
    int legFrame() { return clipAt("LV6tJalg").currentFrame(); }
};

TEST_F(Level06Test, SlotStatesNoBranchNamesTakeNoTap) {
    struct Case {
        int slot;
        int state;
    };
    const std::vector<Case> cases = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 3}, {2, 3},
                                     {4, 3}, {1, 5}, {4, 5}, {2, 6}, {3, 4}, {5, 4}};
    run("tap GOLV6fr5");
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", state " + std::to_string(c.state));
        setSlot(c.slot, c.state, false);
        const auto before = game().sound.myFXChan;
        run("tap LV6asi" + std::to_string(c.slot));
        EXPECT_EQ(game().sound.myFXChan, before) << "an effect played";
        EXPECT_EQ(bar().state(c.slot), c.state);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(bar().lit(k)) << "slot " << k;
        setSlot(c.slot, 1, false);
    }
}

// Each place wants one item: the right slot lit but holding another of its items does nothing,
// and no sound plays.
TEST_F(Level06Test, ItemUsesWantTheirItemNotJustTheirSlot) {
    struct Case {
        const char* what;
        std::function<void(Level06&)> flags;
        std::vector<std::string> way;
        const char* label;
        const char* hotspot;
        int slot;
        int state;
    };
    const std::vector<Case> cases = {
        {"the leg, the key selected", {}, {"GOLV6fr9"}, "LV6fr9", "GOLV6fr10", 1, 4},
        {"the mesh, the note selected",
         [](Level06& l) { l.LV6voodiAll = true; },
         {"GOLV6fr3", "GOLV6fr11"},
         "LV6fr11",
         "GOLV6fr12",
         2,
         4},
        {"the hatch, the shovel selected",
         [](Level06& l) { l.LV6lohutud = true; },
         {"GOLV6fr16"},
         "LV6fr17",
         "GOLV6fr18",
         4,
         4},
        {"the door, the saw selected", {}, {"GOLV6fr26"}, "LV6fr26", "GOLV6fr27", 1, 2},
        {"the floor, item 3 selected", {}, {"GOLV6fr16"}, "LV6fr16", "LV6hitMe", 3, 2},
        {"the floor, item 5 selected", {}, {"GOLV6fr16"}, "LV6fr16", "LV6hitMe", 5, 2},
        {"the ground, the handle selected",
         [](Level06& l) {
             l.LV6lohutud = l.LV6linkPaigas = l.LV6luukLahti = true;
             l.LV6item7 = l.LV6item8 = true;
         },
         {"GOLV6fr16", "GOLV6fr20"},
         "LV6fr23",
         "GOLV6fr24",
         4,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        if (c.flags) c.flags(level());
        setSlot(c.slot, c.state, true);
        taps(c.way);
        run(std::string("expect frame ") + c.label);
        const auto before = game().sound.myFXChan;
        run(std::string("tap ") + c.hotspot);
        run(std::string("expect frame ") + c.label);
        EXPECT_EQ(game().sound.myFXChan, before) << "an effect played";
        EXPECT_EQ(bar().state(c.slot), c.state);
        EXPECT_TRUE(bar().lit(c.slot));
        EXPECT_EQ(level().LV6pinnasNumber, 1);
        EXPECT_FALSE(level().LV6jalgSaetud || level().LV6loigatud || level().LV6kaevatud);
        if (std::string(c.hotspot) == "LV6hitMe") {
            EXPECT_EQ(clipAt("LV6hitMe").currentFrame(), 1);
        }
    }
}

TEST_F(Level06Test, TheHubViewsShowTheLegAsTheSawLeftItAndTheOpenDoorShowsItSawn) {
    EXPECT_EQ(legFrame(), 1);
    level().LV6voodiAll = true;
    taps({"GOLV6fr9", "GOLV6fr1"});
    run("expect frame LV6fr1");
    EXPECT_EQ(legFrame(), 1);
    setSlot(1, 2, true);
    taps({"GOLV6fr9", "GOLV6fr10", "GOLV6fr1"});
    run("expect frame LV6fr1");
    EXPECT_EQ(legFrame(), 2);
    level().LV6voodiAll = false;
    taps({"GOLV6fr9", "GOLV6fr1"});
    run("expect frame lefkalv6");
    EXPECT_EQ(legFrame(), 2);

    // The door-open view shows it sawn off whatever the flag says (the door opens only later).
    enter();
    setSlot(1, 4, true);
    taps({"GOLV6fr26", "GOLV6fr27", "GOLV6fr1_2"});
    run("expect frame LV6fr2");
    EXPECT_FALSE(level().LV6jalgSaetud);
    EXPECT_EQ(legFrame(), 2);
}

TEST_F(Level06Test, TheShovelFirstLeadsToTheNoteAloneThenToTheGround) {
    hatchOpen();
    setSlot(2, 3, false);
    setSlot(4, 3, false);
    taps({"GOLV6fr16", "GOLV6fr20"});
    run("expect frame LV6fr20");
    run("tap GOLV6fr22");
    run("expect frame LV6fr22");
    run("expect sound collectItem");
    run("expect slot 4 4");
    EXPECT_TRUE(level().LV6item8);
    EXPECT_FALSE(level().LV6item7);
    taps({"GOLV6fr1_u", "GOLV6fr20"});
    run("expect frame LV6fr22");
    run("tap GOLV6fr23_2");
    run("expect frame LV6fr23");
    run("expect slot 2 4");
    EXPECT_TRUE(level().LV6item7);
    // The sub-hub's own back button returns to a hub view.
    taps({"GOLV6fr1_u", "GOLV6fr1"});
    run("expect frame lefkalv6");
    run("tap GOLV6fr16");
    run("expect frame LV6fr19");
}

TEST_F(Level06Test, TheHandleAndTheDigSoundTwiceThrough) {
    level().LV6lohutud = true;
    setSlot(4, 2, true);
    taps({"GOLV6fr16", "GOLV6fr18"});
    run("expect frame LV6fr18");
    run("expect sound putPlace");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);

    enter();
    hatchOpen();
    level().LV6item7 = level().LV6item8 = true;
    setSlot(2, 4, false);
    setSlot(4, 4, true);
    taps({"GOLV6fr16", "GOLV6fr20", "GOLV6fr24"});
    run("expect frame LV6fr24");
    run("expect sound scratch");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);
    run("expect slot 2 6");
}

// With the note up close, selecting the shovel puts the note's highlight out and leaves it up
// close; its next tap puts it away and the shovel stays selected.
TEST_F(Level06Test, TheNoteUpCloseIsPutAwayByItsNextTapWhateverIsSelected) {
    setSlot(2, 4, false);
    setSlot(4, 4, false);
    run("tap LV6asi2");
    run("expect slot 2 5");
    run("expect lit 2");
    run("tap LV6asi4");
    run("expect lit 4");
    run("expect unlit 2");
    run("expect slot 2 5");
    run("tap LV6asi2");
    run("expect slot 2 4");
    run("expect unlit 2");
    run("expect lit 4");
    run("expect sound valikItemBC");
}

}  // namespace
}  // namespace game
