// Level 10's cases that its play scripts do not reach: the eye filled in every order, and what it
// ignores; the tap-order tiles reset by a wrong tap, kept over the panel's closing and lost with
// the visit; the posts' turning and their checker's timing; the back buttons and the door over
// every set of statues; slots that a used state leaves inert; both exits of the door-open view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/levels/level10.h"
#include "level_fixture.h"
#include "runtime/log.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

class Level10Test : public testing::LevelTest<Level10, 10> {
protected:
    void SetUp() override {
        seedCount(11);
        startOnMainMenu();
        run("tap levButton");
        run("tap levels.lv10");
        run("expect frame lefkalv10");
    }
    int frameOf(const std::string& name) { return clipAt(name).currentFrame(); }
    std::vector<int> tileFrames() {
        std::vector<int> f;
        for (int i = 1; i <= 9; ++i) f.push_back(frameOf("LV10tas" + std::to_string(i)));
        return f;
    }
    void tapTiles(std::initializer_list<int> tiles) {
        for (int t : tiles) run("tap LV10tas" + std::to_string(t));
    }
    // The three eye items held, nothing lit.
    void holdTheEyeItems() {
        bar().setState(2, 4);
        bar().setState(3, 4);
        bar().setState(4, 2);
    }
};

using Sounds = std::vector<std::string>;

// Every order of items 6, 7 and 4 passes through the frame of each set and ends full; every set
// is still shown after a visit elsewhere.
TEST_F(Level10Test, TheEyeShowsEachSetOfItemsInEveryOrderAndKeepsItOverAVisit) {
    // Item -> its slot; a set of items -> the eye's frame.
    const std::map<int, int> slotOf = {{6, 2}, {7, 3}, {4, 4}};
    const std::map<std::set<int>, int> frameOfSet = {{{}, 1},     {{6}, 2},    {{6, 4}, 3}, {{6, 7, 4}, 4},
                                                     {{6, 7}, 5}, {{7, 4}, 6}, {{4}, 7},    {{7}, 8}};
    std::array<int, 3> order = {4, 6, 7};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        level().LV10silm = 1;
        holdTheEyeItems();
        run("tap GOLV10fr14");
        std::set<int> in;
        for (int item : order) {
            const int slot = slotOf.at(item);
            run("tap LV10asi" + std::to_string(slot));
            const size_t mark = soundMark();
            run("tap LV10ehitame");
            in.insert(item);
            EXPECT_EQ(frameOf("LV10silmFrame"), frameOfSet.at(in));
            EXPECT_EQ(soundsSince(mark), Sounds{"concrMove"});
            EXPECT_EQ(bar().state(slot), slot == 4 ? 4 : 5);
            EXPECT_FALSE(bar().lit(slot));
            run("expect frame LV10fr14");
            run("tap GOLV10fr1");
            EXPECT_EQ(level().LV10silm, frameOfSet.at(in));
            run("tap GOLV10fr14");
            EXPECT_EQ(frameOf("LV10silmFrame"), frameOfSet.at(in));
        }
        run("tap GOLV10fr1");
    } while (std::next_permutation(order.begin(), order.end()));
}

// Until the eye is full, a tap with any other item lit or nothing lit does nothing; the full eye
// opens whatever is lit and leaves the highlight as it was.
TEST_F(Level10Test, TheEyeTakesOnlyItsItemsAndOpensWhenFullWhateverIsLit) {
    struct Lit {
        int slot, state;
    };
    const Lit others[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {5, 2}};
    run("tap GOLV10fr14");
    for (const Lit& l : others) {
        SCOPED_TRACE(l.slot);
        if (l.slot) {
            bar().setState(l.slot, l.state);
            bar().setLit(l.slot, true);
        }
        const size_t mark = soundMark();
        run("tap LV10ehitame");
        EXPECT_EQ(frameOf("LV10silmFrame"), 1);
        EXPECT_TRUE(soundsSince(mark).empty());
        run("expect frame LV10fr14");
        if (l.slot) {
            EXPECT_EQ(bar().state(l.slot), l.state);
            EXPECT_TRUE(bar().lit(l.slot));
            bar().setState(l.slot, 1);
            bar().setLit(l.slot, false);
        }
    }
    run("tap GOLV10fr1");

    // The full eye with the pick lit: opened to the key, the pick still lit.
    level().LV10silm = 4;
    bar().setState(2, 2);
    bar().setLit(2, true);
    run("tap GOLV10fr14");
    run("tap LV10ehitame");
    run("expect frame 200");
    run("expect sound openChest2");
    EXPECT_TRUE(bar().lit(2));
    EXPECT_EQ(bar().state(2), 2);
    EXPECT_EQ(level().LV10silm, 4);
}

// A string that leaves the answer's beginnings plays the tile's sound and then `negative`, empties
// the string and turns every tile back, the panel staying open; a tap on tile 1 starts anew.
TEST_F(Level10Test, AWrongTileResetsTheWholeSequence) {
    struct Case {
        const char* what;
        std::vector<int> right;
        int wrong;
    };
    const Case cases[] = {{"tile 2 first", {}, 2}, {"tile 1 twice", {1}, 1}, {"tiles 1, 2, 3, then 5", {1, 2, 3}, 5},
                          {"eight right, then 8 again", {1, 2, 3, 4, 5, 6, 7, 8}, 8}};
    run("tap GOLV10fr20");
    run("tap LV10kastike");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int t : c.right) run("tap LV10tas" + std::to_string(t));
        const size_t mark = soundMark();
        run("tap LV10tas" + std::to_string(c.wrong));
        EXPECT_EQ(soundsSince(mark), (Sounds{"puzzleVahetus", "negative"}));
        EXPECT_EQ(level().LV10stringCH21, "");
        EXPECT_EQ(tileFrames(), std::vector<int>(9, 1));
        run("expect visible LV10tas1");
        run("expect visible LV10putNumber");
        run("expect frame LV10fr20");
        EXPECT_FALSE(level().LV10sarko);
    }
    run("tap LV10tas1");
    EXPECT_EQ(level().LV10stringCH21, "LV10tas1");
}

TEST_F(Level10Test, TheTilesKeepTheirSequenceOverThePanelButNotOverTheVisit) {
    run("tap GOLV10fr20");
    run("tap LV10kastike");
    tapTiles({1, 2, 3, 4});
    run("tap LV10putNumber");
    run("expect hidden LV10tas1");
    run("tap LV10kastike");
    EXPECT_EQ(tileFrames(), (std::vector<int>{2, 2, 2, 2, 1, 1, 1, 1, 1}));
    tapTiles({5});
    EXPECT_EQ(level().LV10stringCH21, "LV10tas1LV10tas2LV10tas3LV10tas4LV10tas5");

    run("tap GOLV10fr1");
    run("tap GOLV10fr20");
    EXPECT_EQ(level().LV10stringCH21, "");
    run("expect hidden LV10tas1");
    run("tap LV10kastike");
    EXPECT_EQ(tileFrames(), std::vector<int>(9, 1));
    tapTiles({1, 2, 3, 4, 5, 6, 7, 8});
    const size_t mark = soundMark();
    tapTiles({9});
    EXPECT_EQ(soundsSince(mark), (Sounds{"puzzleVahetus", "concrMove"}));
    run("expect frame LV10fr21");
    EXPECT_TRUE(level().LV10sarko);
    EXPECT_EQ(level().LV10stringCH21.size(), 72u);
}

// Nine taps bring a post round to where it started; the posts start at 1 on every visit, so an
// answer set while the brick was whole is gone once the brick is broken; with the brick broken
// the answer needs no further tap: the checker acts on the next frame.
TEST_F(Level10Test, ThePostsTurnRoundStartAnewAndOpenOnTheNextFrame) {
    run("tap GOLV10fr17");
    tapTimes("LV10post1", 9);
    EXPECT_EQ(frameOf("LV10post1"), 1);
    tapTimes("LV10post1", 4);
    tapTimes("LV10post2", 2);
    tapTimes("LV10post3", 8);
    tapTimes("LV10post4", 6);
    wait(200);
    run("expect frame LV10fr17");

    run("tap GOLV10fr1");
    level().LV10tellis = true;
    run("tap GOLV10fr17");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(frameOf("LV10post" + std::to_string(i)), 1) << i;
    wait(200);
    run("expect frame LV10fr17");
    tapTimes("LV10post1", 4);
    tapTimes("LV10post2", 2);
    tapTimes("LV10post3", 8);
    tapTimes("LV10post4", 5);
    run("tap LV10post4");
    run("expect frame LV10fr17");
    EXPECT_FALSE(level().LV10maasAuk);
    wait(40);
    run("expect frame LV10fr18");
    EXPECT_TRUE(level().LV10maasAuk);
    run("expect sound concreteStep");
}

// Whatever hub view the player came from, a back button leads to the hub view of the statue
// flags; the door close-up is reached from each of them, the key held or not.
TEST_F(Level10Test, BackButtonsFollowTheStatuesAndTheDoorIsReachedFromEveryHubView) {
    struct Case {
        bool anubis, horus;
        const char* hub;
    };
    const Case cases[] = {{false, false, "lefkalv10"}, {false, true, "LV10fr1"}, {true, false, "LV10fr2"}, {true, true, "LV10fr3"}};
    bar().setState(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hub);
        run("tap GOLV10fr27");
        run("expect frame LV10fr27");
        level().LV10anubis = c.anubis;
        level().LV10horus = c.horus;
        run("tap GOLV10fr1");
        run(std::string("expect frame ") + c.hub);
        if (std::string(c.hub) == "LV10fr3")
            run("expect visible GOLV10fr23");
        else
            run("expect hidden GOLV10fr23");
    }
    run("tap GOLV10fr27");
    run("expect frame LV10fr27");
}

// Placing the Anubis statue first: `putPlace` only, and hub view 3; the Horus statue then plays
// `putPlace` and `blockMove`.
TEST_F(Level10Test, TheSecondStatueGrindsIntoPlace) {
    bar().setState(3, 2);
    bar().setState(5, 2);
    run("tap GOLV10fr10");
    run("tap LV10asi5");
    size_t mark = soundMark();
    run("tap GOLV10fr11");
    EXPECT_EQ(soundsSince(mark), Sounds{"putPlace"});
    run("tap GOLV10fr1");
    run("expect frame LV10fr2");
    run("tap GOLV10fr12");
    run("tap LV10asi3");
    mark = soundMark();
    run("tap GOLV10fr13");
    EXPECT_EQ(soundsSince(mark), (Sounds{"putPlace", "blockMove"}));
    run("tap GOLV10fr1");
    run("expect frame LV10fr3");
}

// The used states and the empty one take no tap; the held states select and deselect.
TEST_F(Level10Test, OnlyTheHeldStatesCanBeSelected) {
    struct Slot {
        int slot, state;
        bool selectable;
    };
    const Slot cases[] = {{1, 2, true},  {1, 4, false}, {2, 2, true},  {2, 3, false}, {2, 4, true},
                          {2, 5, false}, {3, 2, true},  {3, 3, false}, {3, 4, true},  {3, 5, false},
                          {4, 2, true},  {4, 4, false}, {5, 2, true},  {5, 4, false}, {4, 1, false}};
    for (const Slot& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " at " << c.state);
        bar().setState(c.slot, c.state);
        run("tap " + bar().slotName(c.slot));
        EXPECT_EQ(bar().lit(c.slot), c.selectable);
        if (c.selectable) {
            run("tap " + bar().slotName(c.slot));
            EXPECT_FALSE(bar().lit(c.slot));
            run("expect sound valikItemBC");
        }
        bar().setState(c.slot, 1);
    }
}

// Both exits of the door-open view: `levComp` once, one full-screen request, the level
// uninstalled and level 11 entered.
TEST_F(Level10Test, BothExitsOfTheDoorOpenViewLeaveForLevel11) {
    for (const char* exit : {"GOLV10fr23", "GOLV10fr27"}) {
        SCOPED_TRACE(exit);
        run("tap GOLV10fr27");
        bar().setState(1, 2);
        run("tap LV10asi1");
        run("tap GOLV10fr28");
        run("expect frame 213");
        run("tap GOLV10fr1");
        run("expect frame LV10fr4");
        rt::LogCapture log;
        const size_t mark = soundMark();
        run(std::string("tap ") + exit);
        run("expect frame lefkalv11");
        EXPECT_EQ(soundsSince(mark), Sounds{"levComp"});
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const std::string& l) { return l.find("ad_fullscreen_show_handler") != std::string::npos; }),
                  1);
        EXPECT_FALSE(level().kasInstallitud);
        EXPECT_TRUE(game().level(11).kasInstallitud);
        run("tap optionsBut");
        run("tap valikud.levInside");
        run("tap levels.lv10");
        run("expect frame lefkalv10");
    }
}

}  // namespace
}  // namespace game
