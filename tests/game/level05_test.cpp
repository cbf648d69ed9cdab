// Level 5's pour frame by frame on the virtual clock, the hub views' restores in each state of
// the pouring place and the chest, and the item uses in slot states that play does not reach in
// the room's order (wrong items selected where another is wanted).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level05.h"
#include "level_fixture.h"

namespace game {
namespace {

class Level05Test : public testing::LevelTest<Level05, 5> {
protected:
    void SetUp() override {
        seedCount(6);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv5");
    }
    rt::MovieClip& pour() { return clipAt("LV5valamine"); }
    // Runs n frames of the stage's frame rate.
    void frames(int n) {
        for (int i = 0; i < n; ++i) wait(1000.0 / runtime().stage().frameRate());
    }
    // The wine held and selected, at the pouring place.
    void atThePourWithTheWine() {
        run("tap GOLV5fr12");
        run("expect frame LV5fr12");
        bar().setState(2, 2);
        bar().setLit(2, true);
    }
    // A move as a handler makes it: the scene's teardown, then the label.
    void show(const std::string& label) {
        game().hetkePuhastus();
        game().gotoAndStop(label);
    }
};

TEST_F(Level05Test, ThePourRunsFrame2To40AtTheStageRateAndStopsOnTheKey) {
    atThePourWithTheWine();
    EXPECT_EQ(pour().currentFrame(), 1);
    EXPECT_FALSE(pour().isPlaying());
    frames(5);
    EXPECT_EQ(pour().currentFrame(), 1) << "the clip stays put until the wine is poured";

    run("tap LV5valamine");
    EXPECT_EQ(pour().currentFrame(), Level05::kPourStart);
    for (int f = Level05::kPourStart + 1; f <= Level05::kPoured; ++f) {
        frames(1);
        ASSERT_EQ(pour().currentFrame(), f) << "one frame per frame of the stage";
        if (f == Level05::kPoured) break;
        run("tap LV5valamine");
        ASSERT_FALSE(level().LV5item5) << "a tap during the pour takes nothing, at frame " << f;
    }
    frames(60);
    EXPECT_EQ(pour().currentFrame(), Level05::kPoured);
    EXPECT_FALSE(pour().isPlaying());
    EXPECT_EQ(bar().state(5), 1);

    run("tap LV5valamine");
    EXPECT_TRUE(level().LV5item5);
    EXPECT_EQ(bar().state(5), 2);
    EXPECT_EQ(pour().currentFrame(), Level05::kKeyTaken);
    frames(5);
    EXPECT_EQ(pour().currentFrame(), Level05::kKeyTaken);
    run("tap LV5valamine");
    EXPECT_EQ(pour().currentFrame(), Level05::kKeyTaken);
}

TEST_F(Level05Test, LeavingDuringThePourFindsItRunAndTheKeyThere) {
    atThePourWithTheWine();
    run("tap LV5valamine");
    frames(10);
    run("tap GOLV5fr1");
    EXPECT_EQ(clipAt("LV5valamine_big").currentFrame(), Level05::kPoured);
    run("tap GOLV5fr12");
    EXPECT_EQ(pour().currentFrame(), Level05::kPoured);
    EXPECT_FALSE(pour().isPlaying());
    run("tap LV5valamine");
    run("expect sound collectItem");
    EXPECT_TRUE(level().LV5item5);
    EXPECT_EQ(pour().currentFrame(), Level05::kKeyTaken);
}

struct HubState {
    const char* what;
    bool valatud, item5, lahendatud;
    int mirror;  // the pouring place seen from the room
    int chest;   // the chest's contents on hub views 2 and 3
};

TEST_F(Level05Test, EveryHubViewShowsThePouringPlaceAndTheChestAsTheFlagsLeaveThem) {
    const std::vector<HubState> cases = {
        {"before the pour", false, false, false, 1, 1},
        {"the key lying there", true, false, false, Level05::kPoured, 1},
        {"the key taken, the lock solved", true, true, true, Level05::kKeyTaken, 2},
    };
    for (const auto& c : cases) {
        level().LV5valatud = c.valatud;
        level().LV5item5 = c.item5;
        level().LV5lahendatud = c.lahendatud;
        for (const char* hub : {"lefkalv5", "LV5fr1", "LV5fr2"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + hub);
            show("LV5fr11");
            show(hub);
            EXPECT_EQ(clipAt("LV5valamine_big").currentFrame(), c.mirror);
            const bool first = std::string(hub) == "lefkalv5";
            EXPECT_EQ(at("LV5chestSisu").visible, !first);
            if (!first) {
                EXPECT_EQ(clipAt("LV5chestSisu").currentFrame(), c.chest);
            }
        }
    }
}

struct WrongItem {
    const char* what;
    std::vector<const char*> way;  // the taps from hub view 1
    const char* place;
    const char* hotspot;
    int lit;            // the slot selected (0: none)
    const char* sound;  // the effect heard after the tap
};

TEST_F(Level05Test, EachPlaceTakesOnlyItsOwnItemAndTheChestSaysLocked) {
    // Every item held at once, the torch not yet lit.
    const std::vector<WrongItem> cases = {
        {"chest, nothing selected", {"GOLV5fr3"}, "LV5fr3", "GOLV5fr4", 0, "locked"},
        {"chest, door key selected", {"GOLV5fr3"}, "LV5fr3", "GOLV5fr4", 1, "locked"},
        {"chest, torch selected", {"GOLV5fr3"}, "LV5fr3", "GOLV5fr4", 4, "locked"},
        {"burn spot, torch not lit", {"GOLV5fr5"}, "LV5fr5", "GOLV5fr6", 4, "walkPast"},
        {"burn spot, chest key selected", {"GOLV5fr5"}, "LV5fr5", "GOLV5fr6", 5, "walkPast"},
        {"fire, wine selected", {"GOLV5fr11"}, "LV5fr11", "LV5tuld", 2, "walkPast"},
        {"fire, nothing selected", {"GOLV5fr11"}, "LV5fr11", "LV5tuld", 0, "walkPast"},
        {"socket, wine selected", {"GOLV5fr13", "GOLV5fr14"}, "LV5fr14", "GOLV5fr15", 2, "liiguta_midagi"},
        {"door, door key not selected", {"GOLV5fr18"}, "LV5fr18", "GOLV5fr19", 0, "walkPast"},
        {"door, chest key selected", {"GOLV5fr18"}, "LV5fr18", "GOLV5fr19", 5, "walkPast"},
        {"pouring place, diamond selected", {"GOLV5fr12"}, "LV5fr12", "LV5valamine", 3, "walkPast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* step : c.way) run(std::string("tap ") + step);
        run(std::string("expect frame ") + c.place);
        for (int k = 1; k <= 5; ++k) {
            bar().setState(k, 2);
            bar().setLit(k, k == c.lit);
        }
        run(std::string("tap ") + c.hotspot);
        run(std::string("expect frame ") + c.place);
        run(std::string("expect sound ") + c.sound);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(bar().state(k), 2) << "slot " << k;
            EXPECT_EQ(bar().lit(k), k == c.lit) << "slot " << k;
        }
        EXPECT_FALSE(level().LV5chestAvatud || level().LV5polenud || level().LV5teemantPaigas || level().LV5valatud);
        run("tap GOLV5fr1");
        run("expect frame lefkalv5");
    }
}

}  // namespace
}  // namespace game
