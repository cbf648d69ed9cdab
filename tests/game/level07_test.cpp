// Level 7's routes and bar in the states the play script does not bring about: every hub hotspot
// under the flags that pick its scene, the hook and the cord joined from either side and either
// slot's joined item at the vase, the note left examined beside another selection, the box's dials
// and mirrors across the panel and the scene, and the taps that must do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level07.h"
#include "level_fixture.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

class Level07Test : public testing::LevelTest<Level07, 7> {
protected:
    void SetUp() override {
        seedCount(8);
        startOnMainMenu();
        run("tap levButton");
        run("tap levels.lv7");
        run("expect frame lefkalv7");
    }
    // From hub view 1 to the open cupboard, the handle fitted.
    void toTheBox() {
        level().LV7link = true;
        run("tap GOLV7fr6");
        run("tap GOLV7fr8");
        run("expect frame 130");
    }
    void turn(int dial, int times) {
        for (int i = 0; i < times; ++i) run("tap LV7nu" + std::to_string(dial));
    }
    int dialAt(int dial) { return clipAt("LV7nu" + std::to_string(dial)).currentFrame(); }
    int mirrorAt(int dial) { return clipAt("LV7nu" + std::to_string(dial) + "_dup").currentFrame(); }
    size_t checkers() { return runtime().stage().listenerCount(rt::events::EnterFrame); }
};

struct HubRoute {
    bool link, hook, handle;  // LV7link, LV7item3, LV7item2
    const char* hotspot;
    const char* scene;
};

TEST_F(Level07Test, HubHotspotsLeadWhereTheFlagsSayAndBackToTheirHub) {
    const std::vector<HubRoute> routes = {
        {false, false, false, "GOLV7fr3", "LV7fr3"},   {false, false, false, "GOLV7fr5", "LV7fr5"},
        {false, false, false, "GOLV7fr6", "LV7fr6"},   {false, false, false, "GOLV7fr11", "LV7fr11"},
        {false, false, false, "GOLV7fr13", "LV7fr13"}, {false, false, false, "GOLV7fr15", "LV7fr15"},
        {false, false, false, "GOLV7fr16", "LV7fr16"}, {false, false, false, "GOLV7fr17", "LV7fr17"},
        {false, false, false, "GOLV7fr18", "LV7fr18"}, {false, true, true, "GOLV7fr13", "LV7fr14"},
        {false, true, true, "GOLV7fr18", "LV7fr19"},   {true, false, false, "GOLV7fr3", "LV7fr3"},
        {true, false, false, "GOLV7fr5", "LV7fr5"},    {true, false, false, "GOLV7fr6", "LV7fr7"},
        {true, false, false, "GOLV7fr11", "LV7fr11"},  {true, false, false, "GOLV7fr13", "LV7fr13"},
        {true, true, true, "GOLV7fr13", "LV7fr14"},    {true, false, false, "GOLV7fr15", "LV7fr15"},
        {true, false, false, "GOLV7fr16", "LV7fr16"},  {true, false, false, "GOLV7fr17", "LV7fr17"},
        {true, false, false, "GOLV7fr18", "LV7fr18"},  {true, true, true, "GOLV7fr18", "LV7fr19"},
    };
    for (const auto& r : routes) {
        const std::string hub = r.link ? "LV7fr1" : "lefkalv7";
        SCOPED_TRACE(hub + " " + r.hotspot);
        // Onto the hub the handle picks, through a back button.
        level().LV7link = r.link;
        run("tap GOLV7fr15");
        run("tap GOLV7fr1");
        run("expect frame " + hub);
        level().LV7item3 = r.hook;
        level().LV7item2 = r.handle;
        run(std::string("tap ") + r.hotspot);
        run(std::string("expect frame ") + r.scene);
        run("expect sound walkPast");
        run("tap GOLV7fr1");
        run("expect frame " + hub);
        run("expect sound walkBak");
        run("expect var LV7kasInstallitud true");
    }
}

TEST_F(Level07Test, HandleGoesOnWithPutPlaceTwiceAndTheUnlockedDoorOpensAsItIsLeft) {
    hold({2, 2, 1, 1, 1}, 2);
    run("tap GOLV7fr6");
    run("tap GOLV7fr7");
    run("expect frame LV7fr7");
    EXPECT_EQ(game().sound.myFXChan->soundName(), "putPlace");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);
    run("tap GOLV7fr1");
    run("tap GOLV7fr11");
    run("tap LV7asi1");
    run("tap GOLV7fr12");
    run("expect frame 134");
    run("tap GOLV7fr1");
    run("expect frame LV7fr2");
    const auto& plays = runtime().service<rt::SoundMixer>().plays();
    ASSERT_GE(plays.size(), 2u);
    EXPECT_EQ(plays[plays.size() - 2]->soundName(), "uksAvaneb");
    EXPECT_EQ(plays.back()->soundName(), "walkBak");
}

struct Join {
    int selected;  // the slot selected first
    int tapped;    // the slot tapped: it receives the joined item
};

TEST_F(Level07Test, HookAndCordJoinFromEitherSideAndEitherJoinedSlotFillsTheVase) {
    for (const Join j : {Join{5, 3}, Join{3, 5}}) {
        SCOPED_TRACE("slot " + std::to_string(j.selected) + " selected, slot " + std::to_string(j.tapped) + " tapped");
        hold({1, 1, 2, 1, 2});
        level().LV7tekike = false;
        run("tap GOLV7fr5");
        run("tap LV7asi" + std::to_string(j.selected));
        run("expect lit " + std::to_string(j.selected));
        run("tap LV7asi" + std::to_string(j.tapped));
        run("expect sound collectItem");
        EXPECT_EQ(bar().state(j.tapped), 3);
        EXPECT_EQ(bar().state(j.selected), 4);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(bar().lit(k)) << "slot " << k;

        // Unselected, the joined item does nothing at the vase; selected, it gives the note.
        run("tap LV7vaasist");
        run("expect sound collectItem");
        EXPECT_EQ(bar().state(4), 1);
        run("tap LV7asi" + std::to_string(j.tapped));
        run("expect lit " + std::to_string(j.tapped));
        run("tap LV7vaasist");
        run("expect frame LV7fr5");
        run("expect sound collectItem");
        run("expect var LV7tekike true");
        EXPECT_EQ(bar().state(3), 4);
        EXPECT_EQ(bar().state(5), 4);
        EXPECT_EQ(bar().state(4), 2);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(bar().lit(k)) << "slot " << k;
        run("tap GOLV7fr1");
    }
}

TEST_F(Level07Test, SelectingAnotherSlotLeavesTheNoteExaminedButUnlit) {
    hold({2, 1, 1, 2, 1});
    run("tap LV7asi4");
    run("expect slot 4 3");
    run("expect lit 4");
    run("tap LV7asi1");
    run("expect lit 1");
    run("expect unlit 4");
    run("expect slot 4 3");
    // The next tap closes the view and leaves the key selected.
    run("tap LV7asi4");
    run("expect slot 4 2");
    run("expect unlit 4");
    run("expect lit 1");
    run("expect sound valikItemBC");
}

TEST_F(Level07Test, MirrorsFollowTheirDialsAcrossThePanelAndTheCodeIsLostWithTheScene) {
    const size_t outside = checkers();
    toTheBox();
    EXPECT_EQ(checkers(), outside + 1);
    run("tap LV7kastike");
    turn(2, 3);
    EXPECT_EQ(dialAt(2), 4);
    EXPECT_EQ(mirrorAt(2), 4);
    run("tap LV7putNumber");
    run("expect visible LV7nu2_dup");
    EXPECT_EQ(dialAt(2), 4);
    EXPECT_EQ(mirrorAt(2), 4);
    run("tap LV7kastike");
    EXPECT_EQ(dialAt(2), 4);
    // Ten turns bring a dial round to where it was, its mirror with it.
    turn(1, 9);
    EXPECT_EQ(dialAt(1), 10);
    EXPECT_EQ(mirrorAt(1), 10);
    turn(1, 1);
    EXPECT_EQ(dialAt(1), 1);
    EXPECT_EQ(mirrorAt(1), 1);
    EXPECT_EQ(mirrorAt(3), 1);

    // Leaving the scene takes the checker off; the next visit starts at frame 1, panel shut.
    run("tap GOLV7fr7_2");
    EXPECT_EQ(checkers(), outside);
    run("tap GOLV7fr8");
    run("expect hidden LV7nu2");
    EXPECT_EQ(dialAt(2), 1);
    EXPECT_EQ(mirrorAt(2), 1);
    run("tap GOLV7fr1");
    EXPECT_EQ(checkers(), outside);
}

TEST_F(Level07Test, TheBoxOpensOnlyOnTheWholeCodeWithTheNoteOut) {
    struct Code {
        bool noteOut;
        std::vector<int> turns;  // per dial, from frame 1
        bool opens;
    };
    const std::vector<Code> codes = {
        {false, {5, 9, 3, 8}, false},
        {true, {5, 9, 3, 7}, false},
        {true, {4, 9, 3, 8}, false},
        {true, {5, 9, 3, 8}, true},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(::testing::PrintToString(c.turns) + (c.noteOut ? " note out" : " note in the vase"));
        level().LV7tekike = c.noteOut;
        toTheBox();
        run("tap LV7kastike");
        for (int k = 1; k <= 4; ++k) turn(k, c.turns[static_cast<size_t>(k - 1)]);
        wait(200);
        if (!c.opens) {
            run("expect frame 130");
            run("expect sound swis");
            run("tap GOLV7fr1");
            continue;
        }
        run("expect frame 131");
        run("expect sound openChest");
    }
}

TEST_F(Level07Test, UsedAndEmptySlotsAndTheTakenCordDoNothing) {
    run("tap GOLV7fr16");
    run("tap LV7noor");
    run("expect slot 5 2");
    EXPECT_EQ(clipAt("LV7noor").currentFrame(), 2);
    for (int cord : {2, 3, 4}) {
        SCOPED_TRACE("cord's slot in state " + std::to_string(cord));
        hold({4, 4, 4, 1, cord});
        run("tap GOLV7fr1");
        run("tap GOLV7fr16");
        EXPECT_EQ(clipAt("LV7noor").currentFrame(), 2) << "the restore shows the cord taken";
        for (const char* tap : {"LV7noor", "LV7asi1", "LV7asi2", "LV7asi4"}) run(std::string("tap ") + tap);
        run("expect sound walkPast");
        EXPECT_EQ(bar().state(5), cord);
        EXPECT_EQ(bar().state(4), 1);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(bar().lit(k)) << "slot " << k;
    }
}

}  // namespace
}  // namespace game
