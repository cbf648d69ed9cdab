// Level 2 in the slot states its one chain of items never brings about in play (several items held
// at once, the wrong one selected), the sounds heard twice, the pump spot's frame across visits,
// the screw plate left between its last screw and the next frame, and what the exit leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/level02.h"
#include "level_fixture.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

class Level02Test : public testing::LevelTest<Level02, 2> {
protected:
    void SetUp() override {
        seedCount(3);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv2");
    }
};

struct WrongItem {
    const char* what;
    const char* goButton;  // from hub view 1
    const char* place;
    const char* hotspot;   // the hotspot that wants an item
    int lit;
};

TEST_F(Level02Test, EachItemUseTakesOnlyItsOwnLitSlot) {
    const std::vector<WrongItem> cases = {
        {"tub, key selected", "GOLV2fr4", "LV2fr4", "GOLV2fr5", 1},
        {"tub, tap handle held but not selected", "GOLV2fr4", "LV2fr4", "GOLV2fr5", 0},
        {"door, tap handle selected", "GOLV2fr7", "LV2fr7", "GOLV2fr8", 2},
        {"pump spot, screwdriver selected", "GOLV2fr9", "LV2fr9", "GOLV2fr10", 3},
        {"floor plate, pump selected", "GOLV2fr17", "LV2fr17", "GOLV2fr18", 5},
        {"screw, item 4 selected", "GOLV2fr14", "LV2fr14", "LV2kr1", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(std::string("tap ") + c.goButton);
        run(std::string("expect frame ") + c.place);
        holdAll(c.lit);
        run(std::string("tap ") + c.hotspot);
        wait(100);
        run(std::string("expect frame ") + c.place);
        run("expect sound walkPast");
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(bar().state(k), 2) << "slot " << k;
            EXPECT_EQ(bar().lit(k), k == c.lit) << "slot " << k;
        }
        EXPECT_FALSE(level().LV2kraan);
        EXPECT_FALSE(level().LV2votiSees);
        EXPECT_FALSE(level().LV2pumbatud);
        EXPECT_FALSE(level().LV2plaatMaas);
        EXPECT_FALSE(level().LV2k1);
        run("tap GOLV2fr1");
        run("expect frame lefkalv2");
    }
}

TEST_F(Level02Test, FittingTheTapHandleAndLeveringThePlateSoundTwiceAScrewOnce) {
    holdAll(2);
    run("tap GOLV2fr4");
    run("tap GOLV2fr5");
    run("expect frame LV2fr5");
    run("expect sound putPlace");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);
    run("tap GOLV2fr1");
    run("expect frame LV2fr2");

    bar().setLit(4, true);
    run("tap GOLV2fr17");
    run("tap GOLV2fr18");
    run("expect frame LV2fr18");
    run("expect sound liiguta_midagi");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);
    run("tap GOLV2fr1");

    bar().setLit(3, true);
    run("tap GOLV2fr14");
    for (int i = 0; i < 4; ++i) run("tap LV2kr2");
    EXPECT_EQ(timesStarted("kruviK"), 1u);
    EXPECT_EQ(clipAt("LV2kr2").currentFrame(), 2);
    EXPECT_EQ(clipAt("LV2kr1").currentFrame(), 1);
}

TEST_F(Level02Test, ThePumpSpotStaysPumpedDryAcrossVisitsUntilTheLevelStartsOver) {
    run("tap GOLV2fr9");
    EXPECT_EQ(clipAt("GOLV2fr10").currentFrame(), 1);
    bar().setState(5, 2);
    run("tap LV2asi5");
    run("tap GOLV2fr10");
    EXPECT_EQ(clipAt("GOLV2fr10").currentFrame(), 2);
    run("tap GOLV2fr1");
    run("tap GOLV2fr9");
    run("expect frame LV2fr9");
    EXPECT_EQ(clipAt("GOLV2fr10").currentFrame(), 2);

    run("tap optionsBut");
    run("tap valikud.goTo");
    run("tap playBut");
    run("expect frame lefkalv2");
    run("tap GOLV2fr9");
    EXPECT_EQ(clipAt("GOLV2fr10").currentFrame(), 1);
    EXPECT_FALSE(level().LV2pumbatud);
}

// The fourth screw out and the back button taken before the next frame: the cover is still on, so
// the hub view sends the player to the plate again, whose checker opens it on its first frame.
TEST_F(Level02Test, ThePlateLeftBeforeItsCheckerRanOpensOnTheNextVisit) {
    bar().setState(3, 2);
    run("tap GOLV2fr14");
    run("tap LV2asi3");
    for (const char* screw : {"LV2kr1", "LV2kr2", "LV2kr3", "LV2kr4"}) run(std::string("tap ") + screw);
    run("tap GOLV2fr1");
    run("expect frame lefkalv2");
    EXPECT_TRUE(level().LV2k4);
    EXPECT_FALSE(level().LV2vetsuKaas);
    EXPECT_EQ(bar().state(3), 2);

    run("tap GOLV2fr14");
    run("expect frame LV2fr14");
    for (const char* screw : {"LV2kr1", "LV2kr2", "LV2kr3", "LV2kr4"}) EXPECT_EQ(clipAt(screw).currentFrame(), 2);
    wait(50);
    run("expect frame LV2fr15");
    run("expect sound concrMove");
    EXPECT_TRUE(level().LV2vetsuKaas);
    EXPECT_EQ(bar().state(3), 4);
    EXPECT_FALSE(bar().lit(3));
}

TEST_F(Level02Test, TheExitTakesOffTheSlotHandlers) {
    const std::vector<std::shared_ptr<rt::DisplayObject>> slots = {
        at("LV2asi1").shared_from_this(), at("LV2asi3").shared_from_this(), at("LV2asi5").shared_from_this()};
    for (const auto& s : slots) EXPECT_EQ(s->listenerCount(rt::events::MouseDown), 1u);
    level().LV2kraan = true;
    level().LV2votiSees = true;
    run("tap GOLV2fr7");
    run("tap GOLV2fr1");
    run("expect frame LV2fr3");
    run("tap GOLV2fr7");
    run("expect frame lefkalv3");
    EXPECT_FALSE(game().level(2).kasInstallitud);
    for (const auto& s : slots) EXPECT_EQ(s->listenerCount(rt::events::MouseDown), 0u);
}

}  // namespace
}  // namespace game
