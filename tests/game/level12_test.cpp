// Level 12's cases that its play script cannot show: the solved dial lock and lights restored on a
// later visit (their controls out of reach, showing the answer), a crown that takes no item but a
// piece, and slots that a state without a use leaves inert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level12.h"
#include "level_fixture.h"

namespace game {
namespace {

class Level12Test : public testing::LevelTest<Level12, 12> {
protected:
    void SetUp() override {
        seedCount(13);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv12");
    }
    std::vector<int> frames(const std::string& name, int count) {
        std::vector<int> f;
        for (int i = 1; i <= count; ++i) f.push_back(clipAt(name + std::to_string(i)).currentFrame());
        return f;
    }
};

TEST_F(Level12Test, ASolvedDialLockAndLightsComeBackSolvedAndOutOfReach) {
    level().LV12puhastatud = true;
    run("tap GOLV12fr11");
    tapTimes("LV12uhu1", 3);
    tapTimes("LV12uhu2", 2);
    tapTimes("LV12uhu3", 3);
    tapTimes("LV12uhu4", 1);
    wait(100);
    ASSERT_TRUE(level().LV12koos);
    run("tap GOLV12fr1");
    run("tap GOLV12fr11");
    EXPECT_EQ(frames("LV12uhu", 4), (std::vector<int>{4, 3, 4, 2}));
    EXPECT_EQ(clipAt("LV12please").currentFrame(), 2);
    EXPECT_FALSE(at("LV12uhu1").mouseEnabled);
    run("tap LV12please");
    run("tap GOLV12fr1");
    run("tap GOLV12fr11");
    EXPECT_EQ(clipAt("LV12please").currentFrame(), 3);
    run("tap LV12please");
    EXPECT_EQ(bar().state(1), 4) << "the red piece is taken once";
    run("tap GOLV12fr1");

    run("tap GOLV12fr15");
    EXPECT_EQ(frames("LV12tuli", 4), (std::vector<int>{1, 1, 1, 1}));
    run("tap LV12tuli2");
    run("tap LV12tuli4");
    wait(100);
    ASSERT_TRUE(level().LV12lights);
    EXPECT_EQ(clipAt("LV12hall").currentFrame(), 2);
    run("tap GOLV12fr1");
    run("tap GOLV12fr15");
    EXPECT_EQ(frames("LV12tuli", 4), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(clipAt("LV12hall").currentFrame(), 2);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(at("LV12tuli" + std::to_string(i)).mouseEnabled) << i;
    run("tap LV12hall");
    run("tap GOLV12fr1");
    run("tap GOLV12fr15");
    EXPECT_EQ(clipAt("LV12hall").currentFrame(), 3);
}

// Only a lit piece goes into the crown; the rag, the box key, slot 3's item and the key do nothing.
TEST_F(Level12Test, TheCrownTakesOnlyALitPiece) {
    level().LV12kroon = true;
    run("tap GOLV12fr16");
    run("expect frame LV12fr17");
    struct Held {
        int slot, state;
    };
    for (const Held& h : {Held{1, 2}, Held{4, 2}, Held{3, 2}, Held{1, 6}}) {
        bar().setState(h.slot, h.state);
        bar().setLit(h.slot, true);
        run("tap LV12crown");
        EXPECT_EQ(bar().state(h.slot), h.state);
        EXPECT_TRUE(bar().lit(h.slot));
        run("expect sound walkPast");
        bar().setState(h.slot, 1);
        bar().setLit(h.slot, false);
    }
    bar().setState(3, 4);
    run("tap LV12crown");
    EXPECT_EQ(bar().state(3), 4) << "a piece held but not selected stays";
    EXPECT_FALSE(level().LV12rohOK);
}

// States without a use: slot 1 at 3, 5 and 7, slot 2 at 4, slot 3 at 5, slot 4 at 3 and 5,
// slot 5 at 3.
TEST_F(Level12Test, UsedStatesTakeNoTap) {
    struct Inert {
        int slot, state;
    };
    for (const Inert& c : {Inert{1, 3}, Inert{1, 5}, Inert{1, 7}, Inert{2, 4}, Inert{3, 5}, Inert{4, 3}, Inert{4, 5},
                           Inert{5, 3}}) {
        bar().setState(c.slot, c.state);
        run("tap " + bar().slotName(c.slot));
        EXPECT_FALSE(bar().lit(c.slot)) << c.slot << " at " << c.state;
        run("expect sound selectah");
        bar().setState(c.slot, 1);
    }
}

}  // namespace
}  // namespace game
