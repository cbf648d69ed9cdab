// Level 8's cases that its play scripts do not reach: the volume remote at its loudest on every
// scene, its keys attached once however often it is opened, its limits, slot 2's branches in
// every state, the routes the flags pick, the dials, tiles, keypad and painting on later visits,
// the remote left open through the options panel, and the sequel dialog after the exit.
#include "game/levels/level08.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/timeline_layout.h"
#include "level_fixture.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "runtime/dialogs.h"
#include "runtime/log.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

constexpr const char* kVolPlus = "LV8pult.LV8volPlus";
constexpr const char* kVolMin = "LV8pult.LV8volMin";

class Level08Test : public testing::LevelTest<Level08, 8> {
protected:
    void SetUp() override {
        seedCount(9);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv8");
    }
    int frameOf(int scene) { return framesOfLevel(8).first + scene - 1; }
    // Scene k shown as a move of the room would show it: the current scene torn down first.
    void showScene(int scene) {
        if (game().currentFrame() == frameOf(scene)) return;
        game().hetkePuhastus();
        game().gotoAndStop(frameOf(scene));
    }
    int scene() { return game().currentFrame() - framesOfLevel(8).first + 1; }
    // The remote with its battery, opened from the bar at this value.
    void openRemoteAt(double volume) {
        bar().setState(2, 3);
        bar().setLit(2, false);
        level().LV8misVolume = volume;
        run("tap LV8asi2");
        run("expect visible LV8pult");
    }
    std::string text(const std::string& path) { return game().get<rt::TextField>(path).text; }
};

// The loudest step breaks the aquarium on whatever scene is shown: the remote is spent and hidden
// everywhere, and only hub view 2 and the whole aquarium's close-up move on, to the next frame.
TEST_F(Level08Test, TheBreakAtTheLoudestMovesOnlyFromTheTwoScenesThatShowTheAquariumWhole) {
    for (int k = 1; k <= 22; ++k) {
        SCOPED_TRACE("scene " + std::to_string(k));
        showScene(k);
        level().LV8akva = false;
        openRemoteAt(99);
        const size_t before = soundMark();
        run(std::string("tap ") + kVolPlus);
        EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"shatter", "waterRush", "tick"}));
        EXPECT_TRUE(level().LV8akva);
        EXPECT_EQ(level().LV8misVolume, 100);
        EXPECT_EQ(text("LV8pult.LV8volume"), "100");
        EXPECT_EQ(bar().state(2), 5);
        EXPECT_FALSE(bar().lit(2));
        run("expect hidden LV8pult");
        run("expect hidden LV8asi2_close");
        EXPECT_EQ(scene(), k == 2 || k == 11 ? k + 1 : k);
    }
}

// After a break out of sight, the way back picks hub view 3 and the aquarium shows the key.
TEST_F(Level08Test, ABreakOutOfSightLeadsToTheBrokenAquariumOnTheNextMoves) {
    level().LV8lamp = true;
    run("tap GOLV8fr8");
    openRemoteAt(99);
    run(std::string("tap ") + kVolPlus);
    run("expect frame LV8fr8");
    run("tap GOLV8fr1");
    run("expect frame LV8fr2");
    run("tap GOLV8fr9");
    run("expect frame LV8fr11");
}

// Every opening adds the four keys' listeners again; each stays attached once, so a tap is one step.
TEST_F(Level08Test, OpeningTheRemoteFiveTimesLeavesOneListenerPerKey) {
    for (int i = 0; i < 5; ++i) {
        openRemoteAt(level().LV8misVolume);
        run("tap LV8asi2_close");
    }
    openRemoteAt(level().LV8misVolume);
    for (const char* key : {kVolPlus, kVolMin, "LV8pult.LV8pultNupp", "LV8asi2_close"})
        EXPECT_EQ(at(key).listenerCount(rt::events::MouseDown), 1u) << key;
    run(std::string("tap ") + kVolPlus);
    EXPECT_EQ(level().LV8misVolume, 64);
    run(std::string("tap ") + kVolMin);
    run(std::string("tap ") + kVolMin);
    EXPECT_EQ(level().LV8misVolume, 62);
    EXPECT_EQ(text("LV8pult.LV8volume"), "62");
}

TEST_F(Level08Test, TheVolumeStopsAtZeroAndBreaksOnlyFromExactly99) {
    openRemoteAt(0);
    EXPECT_EQ(text("LV8pult.LV8volume"), "0");
    size_t before = soundMark();
    run(std::string("tap ") + kVolMin);
    EXPECT_EQ(level().LV8misVolume, 0);
    EXPECT_TRUE(soundsSince(before).empty()) << "minus at 0 plays nothing";
    run("tap LV8asi2_close");

    openRemoteAt(98);
    before = soundMark();
    run(std::string("tap ") + kVolPlus);
    EXPECT_EQ(level().LV8misVolume, 99);
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"tick"});
    EXPECT_FALSE(level().LV8akva);
    run("expect visible LV8pult");
    // From 63 the 37th press is the break, one more for each minus on the way.
    run("tap LV8asi2_close");
    openRemoteAt(63);
    run(std::string("tap ") + kVolMin);
    tapTimes(kVolPlus, 37);
    EXPECT_EQ(level().LV8misVolume, 99);
    EXPECT_FALSE(level().LV8akva);
    run(std::string("tap ") + kVolPlus);
    EXPECT_TRUE(level().LV8akva);
}

struct SlotTwoCase {
    const char* what;
    int tapped;
    std::vector<int> states;
    int lit;
    std::vector<int> statesAfter;
    int litAfter;
    bool remoteShown;
};

TEST_F(Level08Test, SlotTwoCombinesSelectsOpensAndDeselectsInThatOrder) {
    const std::vector<SlotTwoCase> cases = {
        {"remote tapped, battery selected", 2, {1, 2, 1, 2, 1}, 4, {1, 3, 1, 4, 1}, 0, false},
        {"battery tapped, remote selected", 4, {1, 2, 1, 2, 1}, 2, {1, 2, 1, 2, 1}, 4, false},
        {"remote tapped, nothing selected", 2, {1, 2, 1, 2, 1}, 0, {1, 2, 1, 2, 1}, 2, false},
        {"remote tapped, the key selected", 2, {2, 2, 1, 2, 1}, 1, {2, 2, 1, 2, 1}, 2, false},
        {"remote tapped while selected", 2, {1, 2, 1, 2, 1}, 2, {1, 2, 1, 2, 1}, 0, false},
        {"ready remote tapped", 2, {2, 3, 1, 4, 1}, 0, {2, 4, 1, 4, 1}, 2, true},
        {"ready remote tapped, the key selected", 2, {2, 3, 1, 4, 1}, 1, {2, 4, 1, 4, 1}, 2, true},
        {"open remote tapped", 2, {1, 4, 1, 4, 1}, 2, {1, 4, 1, 4, 1}, 2, false},
        {"open remote tapped, unlit", 2, {2, 4, 1, 4, 1}, 1, {2, 4, 1, 4, 1}, 1, false},
        {"spent remote tapped", 2, {1, 5, 1, 4, 1}, 0, {1, 5, 1, 4, 1}, 0, false},
        {"used battery tapped", 4, {1, 3, 1, 4, 1}, 0, {1, 3, 1, 4, 1}, 0, false},
        {"empty slot 5 tapped", 5, {2, 2, 2, 2, 1}, 0, {2, 2, 2, 2, 1}, 0, false},
        {"used bulb tapped", 3, {1, 1, 4, 1, 1}, 0, {1, 1, 4, 1, 1}, 0, false},
        {"key tapped", 1, {2, 1, 1, 1, 1}, 0, {2, 1, 1, 1, 1}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.states, c.lit);
        game().get<rt::DisplayObject>("LV8pult").visible = false;
        run("tap LV8asi" + std::to_string(c.tapped));
        EXPECT_EQ(states(), c.statesAfter);
        const auto lit = litSlots();
        EXPECT_EQ(lit.empty() ? 0 : lit.front(), c.litAfter);
        EXPECT_EQ(at("LV8pult").visible, c.remoteShown);
    }
}

// Selecting another slot while the remote is shown unlights slot 2 and leaves the remote open;
// its close button still closes it.
TEST_F(Level08Test, TheOpenRemoteStaysOverTheRoomUntilItsCloseButton) {
    bar().setState(1, 2);
    openRemoteAt(70);
    run("tap LV8asi1");
    run("expect lit 1");
    run("expect unlit 2");
    run("expect slot 2 4");
    run("tap GOLV8fr6");
    run("expect frame LV8fr6");
    run("expect visible LV8pult");
    run("tap LV8asi2_close");
    run("expect hidden LV8pult");
    run("expect slot 2 3");
    run("expect unlit 2");
    EXPECT_EQ(level().LV8misVolume, 70);
    // Hub view 1 hides the remote on every visit, leaving slot 2 as it is.
    openRemoteAt(70);
    run("tap GOLV8fr1");
    run("expect frame lefkalv8");
    run("expect hidden LV8pult");
    run("expect hidden LV8asi2_close");
    run("expect slot 2 4");
}

struct RouteCase {
    const char* what;
    bool lamp, akva, key;
    const char* aquarium;
    const char* back;
};

TEST_F(Level08Test, TheAquariumAndTheBackButtonsFollowTheLampAndTheBreak) {
    const std::vector<RouteCase> cases = {
        {"dark", false, false, false, "LV8fr9", "lefkalv8"},
        {"dark, the flags of later", false, true, true, "LV8fr9", "lefkalv8"},
        {"lit", true, false, false, "LV8fr10", "LV8fr1"},
        {"broken, the key there", true, true, false, "LV8fr11", "LV8fr2"},
        {"broken, the key taken", true, true, true, "LV8fr12", "LV8fr2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        level().LV8lamp = c.lamp;
        level().LV8akva = c.akva;
        level().LV8item1 = c.key;
        showScene(1);
        run("tap GOLV8fr9");
        run(std::string("expect frame ") + c.aquarium);
        // Every close-up's back button but the unlocked door's picks the same hub view.
        for (int k = 5; k <= 22; ++k) {
            if (k == 21) continue;
            showScene(k);
            run("tap GOLV8fr1");
            run(std::string("expect frame ") + c.back);
            run("expect sound walkBak");
        }
    }
}

TEST_F(Level08Test, EachDialStepsThroughTenFramesAndItsDigitWrapsToZero) {
    run("tap GOLV8fr13");
    run("tap LV8kastike");
    for (int i = 1; i <= 3; ++i) {
        const std::string dial = "LV8nu" + std::to_string(i);
        const std::string readout = "LV8tele" + std::to_string(i);
        for (int tap = 1; tap <= 10; ++tap) {
            run("tap " + dial);
            run("expect sound swis");
            const int frame = tap % 10 + 1;
            EXPECT_EQ(clipAt(dial).currentFrame(), frame) << dial << " tap " << tap;
            EXPECT_EQ(text(readout), std::to_string(frame - 1));
        }
    }
    EXPECT_EQ(level().LV8tvnumber1, 0);
    // Leaving loses the dialled digits.
    run("tap LV8nu2");
    run("tap GOLV8fr1");
    run("tap GOLV8fr13");
    EXPECT_EQ(clipAt("LV8nu2").currentFrame(), 1);
    EXPECT_EQ(text("LV8tele2"), "0");
    EXPECT_EQ(level().LV8tvnumber2, 0);
    // Once the television is on, its restore shows the code on every visit.
    level().LV8onoff = true;
    run("tap GOLV8fr1");
    run("tap GOLV8fr13");
    EXPECT_EQ(text("LV8tele1") + text("LV8tele2") + text("LV8tele3"), "192");
    EXPECT_EQ(clipAt("LV8screen").currentFrame(), 2);
    run("expect hidden LV8nu1");
}

// A quarter turn per tap through 0, 90, 180, -90 exactly; leaving loses the turns; the picture
// solves on the first frame after the last tile comes to 0.
TEST_F(Level08Test, TilesTurnInQuartersAndThePictureSolvesOnTheNextFrame) {
    const std::vector<double> start = {180, -90, -90, 90, 180, 180, 90, -90, 90, 90, 180, -90};
    run("tap GOLV8fr16");
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(at("LV8pz" + std::to_string(i)).rotation, start[i - 1]) << i;
    for (double angle : {180.0, -90.0, 0.0, 90.0}) {
        run("tap LV8pz4");
        run("expect sound scratch");
        EXPECT_EQ(at("LV8pz4").rotation, angle);
    }
    run("tap GOLV8fr1");
    run("tap GOLV8fr16");
    EXPECT_EQ(at("LV8pz4").rotation, 90);

    for (int i = 1; i <= 12; ++i) at("LV8pz" + std::to_string(i)).rotation = i == 2 ? -90 : 0;
    run("tap LV8pz2");
    run("expect frame LV8fr16");
    wait(1000 / runtime().stage().frameRate());
    run("expect frame LV8fr21");
    run("expect sound liiguta_midagi");
    EXPECT_TRUE(level().LV8maal);
    // Solved, the picture's hotspot leads to the safe from now on.
    run("tap GOLV8fr1");
    run("tap GOLV8fr16");
    run("expect frame LV8fr21");
}

TEST_F(Level08Test, TheKeypadStartsEmptyOnEveryVisitAndKeepsAWrongEntry) {
    level().LV8maal = true;
    level().LV8onoff = true;
    run("tap GOLV8fr16");
    run("tap LV8seif");
    for (const char* key : {"LV8nm1", "LV8nm2", "LV8nm3", "LV8nm4"}) run(std::string("tap LV8kalkulaator.") + key);
    wait(200);
    run("expect frame LV8fr21");
    EXPECT_EQ(text("LV8kalkulaator.LV8cArv"), "1234");
    tapTimes("LV8kalkulaator.LV8nmC", 5);
    run("expect sound beep");
    EXPECT_EQ(level().LV8vastus, "");
    EXPECT_EQ(text("LV8kalkulaator.LV8cArv"), "");
    run("tap LV8kalkulaator.LV8nm7");
    run("tap LV8kalkulaator.LV8cTagasi");
    run("expect hidden LV8kalkulaator");
    EXPECT_EQ(level().LV8vastus, "");
    run("tap GOLV8fr1");
    run("tap GOLV8fr16");
    run("expect hidden LV8kalkulaator");
    EXPECT_EQ(level().LV8vastus, "");
    EXPECT_EQ(text("LV8kalkulaator.LV8cArv"), "");
}

// The first visit after the picture is solved shows the painting swung aside; later visits start
// it hanging straight; each tap swings it the other way.
TEST_F(Level08Test, ThePaintingIsSwungAsideOnlyOnTheFirstVisitAfterThePicture) {
    level().LV8maal = true;
    level().LV8maal2 = true;
    run("tap GOLV8fr16");
    EXPECT_EQ(clipAt("LV8maalike").currentFrame(), 2);
    EXPECT_FALSE(level().LV8maal2);
    run("tap LV8maalike");
    EXPECT_EQ(clipAt("LV8maalike").currentFrame(), 1);
    run("tap LV8maalike");
    run("expect sound liiguta_midagi");
    EXPECT_EQ(clipAt("LV8maalike").currentFrame(), 2);
    run("tap GOLV8fr1");
    run("tap GOLV8fr16");
    EXPECT_EQ(clipAt("LV8maalike").currentFrame(), 1);
}

// Left through the options panel with the remote open, the level takes its keys' listeners off;
// the next entry shows no remote and the volume at 63.
TEST_F(Level08Test, TheRemoteLeftOpenIsGoneOnTheNextEntry) {
    openRemoteAt(80);
    const auto plus = at(kVolPlus).shared_from_this();
    const auto close = at("LV8asi2_close").shared_from_this();
    run("tap optionsBut");
    run("tap valikud.levInside");
    run("expect frame selectScreen");
    EXPECT_EQ(plus->listenerCount(rt::events::MouseDown), 0u);
    EXPECT_EQ(close->listenerCount(rt::events::MouseDown), 0u);
    run("tap levels.lv8");
    run("expect frame lefkalv8");
    run("expect hidden LV8pult");
    run("expect hidden LV8asi2_close");
    EXPECT_EQ(level().LV8misVolume, 63);
    run("expect slot 2 1");
    EXPECT_EQ(at(kVolPlus).listenerCount(rt::events::MouseDown), 0u);
}

// With a manifest that switches the in-game promotion on, the exit asks for it once the move to
// level 9 is made.
TEST_F(Level08Test, TheSequelDialogOpensOverLevelNinesFirstScene) {
    fw::LibConsts.manifest->is_show_promotion_on_gameing = true;
    showScene(4);
    int dialogFrame = 0;
    auto previous = rt::setLogSink([&](std::string_view l) {
        if (l.find("[dialog]") != std::string_view::npos && !dialogFrame) dialogFrame = game().currentFrame();
    });
    run("tap GOLV8fr19");
    rt::setLogSink(previous);
    run("expect frame lefkalv9");
    EXPECT_EQ(dialogFrame, game().frameOfLabel("lefkalv9"));
    run("expect dialog Try Our New Game !");
}

}  // namespace
}  // namespace game
