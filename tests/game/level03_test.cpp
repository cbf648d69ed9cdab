// Level 3's codes against what its dials and clues show, the combinations and item uses in slot
// states the play script does not bring about, the dirt's wiping lost on leaving, and the locks'
// panels and dials on later visits.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/level03.h"
#include "game/mechanisms/dial_lock.h"
#include "level_fixture.h"
#include "runtime/bitmap.h"

namespace game {
namespace {

class Level03Test : public testing::LevelTest<Level03, 3> {
protected:
    void SetUp() override {
        seedCount(4);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv3");
    }
    std::string captionAt(const std::string& path, int frame) {
        clipAt(path).gotoAndStop(frame);
        return clipAt(path).frameCaption();
    }
};

// The codes as written are read as digits: on dials of ten frames a 43 or a 0 is no frame at all,
// so those answers are refused outright; the dials show the digit f - 1 on frame f, and the clue and
// the computer's screen give the codes the locks are built with.
TEST_F(Level03Test, TheLocksTakeTheDigitsTheirCluesShow) {
    SceneListeners listeners;
    for (const std::vector<int>& written : {std::vector<int>{43, 1, 7, 4}, std::vector<int>{6, 0, 6, 1}}) {
        mechanisms::DialLock::Config config;
        config.frames = 10;
        config.answer = written;
        EXPECT_THROW(mechanisms::DialLock(config, listeners), std::invalid_argument);
    }

    std::string computerCode, boxCode;
    for (int d : Level03::kComputerCode) computerCode += std::to_string(d);
    for (int d : Level03::kBoxCode) boxCode += std::to_string(d);
    EXPECT_EQ(computerCode, "4317");
    EXPECT_EQ(boxCode, "6061");

    level().LV3item5 = true;
    run("tap GOLV3fr9");
    EXPECT_NE(at("lv3clue").caption.find(computerCode), std::string::npos);
    run("tap GOLV3fr1");
    run("tap GOLV3fr7");
    EXPECT_NE(captionAt("LV3arvuti", 2).find(boxCode), std::string::npos);
    for (const char* dial : {"LV3Num1", "LV3Num4"})
        for (int f = 1; f <= 10; ++f) EXPECT_EQ(captionAt(dial, f), std::to_string(f - 1)) << dial;
    run("tap GOLV3fr1");
    run("tap GOLV3fr15");
    for (const char* dial : {"LV3nu1", "LV3nu3_dup"})
        for (int f = 1; f <= 10; ++f) EXPECT_EQ(captionAt(dial, f), std::to_string(f - 1)) << dial;
}

struct Combining {
    const char* what;
    std::vector<int> before;
    int lit;
    const char* tapped;
    std::vector<int> after;
    int litAfter;
};

TEST_F(Level03Test, EitherSlotOfAPairCombinesOnlyWithItsLitPartner) {
    const std::vector<Combining> cases = {
        {"cleaner selected, rag tapped", {1, 2, 1, 2, 1}, 2, "LV3asi4", {1, 4, 1, 3, 1}, 0},
        {"rag selected, cleaner tapped", {1, 2, 1, 2, 1}, 4, "LV3asi2", {1, 3, 1, 4, 1}, 0},
        {"head selected, handle tapped", {1, 1, 2, 1, 2}, 5, "LV3asi3", {1, 1, 3, 1, 4}, 0},
        {"partner selected, tapped slot empty", {1, 2, 1, 1, 1}, 2, "LV3asi4", {1, 2, 1, 1, 1}, 2},
        {"another pair's item selected", {1, 2, 2, 1, 2}, 2, "LV3asi3", {1, 2, 2, 1, 2}, 3},
        {"the key selected", {2, 2, 1, 2, 1}, 1, "LV3asi4", {2, 2, 1, 2, 1}, 4},
        {"the tapped slot itself selected", {1, 2, 1, 2, 1}, 4, "LV3asi4", {1, 2, 1, 2, 1}, 0},
        {"the combined item selects", {1, 3, 1, 4, 1}, 0, "LV3asi2", {1, 3, 1, 4, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.before, c.lit);
        run(std::string("tap ") + c.tapped);
        EXPECT_EQ(states(), c.after);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(bar().lit(k), k == c.litAfter) << "slot " << k;
    }
}

struct ItemUse {
    const char* what;
    const char* goButton;  // from a hub view
    const char* hotspot;
    std::vector<int> before;
    int lit;
    const char* placeAfter;
    std::vector<int> after;
};

TEST_F(Level03Test, TheGlassAndTheDoorTakeOnlyTheirOwnItems) {
    const std::vector<ItemUse> cases = {
        {"glass, the handle alone", "GOLV3fr10", "GOLV3fr11", {1, 1, 2, 1, 2}, 3, "LV3fr10", {1, 1, 2, 1, 2}},
        {"glass, the soaked rag", "GOLV3fr10", "GOLV3fr11", {1, 3, 2, 4, 2}, 2, "LV3fr10", {1, 3, 2, 4, 2}},
        {"door, the hammer", "GOLV3fr5", "GOLV3fr6", {2, 1, 3, 1, 4}, 3, "LV3fr5", {2, 1, 3, 1, 4}},
        {"glass, the hammer in the handle's slot", "GOLV3fr10", "GOLV3fr11", {1, 1, 3, 1, 4}, 3, "LV3fr11",
         {1, 1, 4, 1, 4}},
    };
    level().LV3item5 = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(std::string("tap ") + c.goButton);
        hold(c.before, c.lit);
        run(std::string("tap ") + c.hotspot);
        run(std::string("expect frame ") + c.placeAfter);
        EXPECT_EQ(states(), c.after);
        EXPECT_EQ(level().LV3klaasKatki, std::string(c.placeAfter) == "LV3fr11");
        run("tap GOLV3fr1");
    }
}

TEST_F(Level03Test, WipingLeftUnfinishedIsLostAndTheRagWipesFromEitherSlot) {
    level().LV3item5 = true;
    hold({1, 4, 1, 3, 1}, 4);
    run("tap GOLV3fr9");
    const rt::Point wiped = {272, 245};
    EXPECT_EQ(rt::maskAlphaAt(*at("maskee").mask, wiped), 1);
    run("press 250 245");
    run("move 300 245");
    run("release 300 245");
    run("expect sound cleaning");
    EXPECT_EQ(rt::maskAlphaAt(*at("maskee").mask, wiped), 0);
    run("tap GOLV3fr1");
    run("tap GOLV3fr9");
    EXPECT_EQ(rt::maskAlphaAt(*at("maskee").mask, wiped), 1);
    EXPECT_FALSE(level().erased);

    run("rub maskee");
    run("expect hidden maskee");
    EXPECT_TRUE(level().LV3puhastatud);
    EXPECT_EQ(states(), (std::vector<int>{1, 4, 1, 4, 1}));
    run("tap GOLV3fr1");
    EXPECT_EQ(clipAt("LV3plekk").currentFrame(), 2);
}

TEST_F(Level03Test, TheLocksOnLaterVisits) {
    level().LV3item5 = true;
    level().LV3puhastatud = true;
    run("tap GOLV3fr7");
    EXPECT_EQ(clipAt("LV3arvuti").currentFrame(), 1);
    run("tap LV3arvuti");
    const int code[] = {5, 4, 2, 8};
    for (int i = 0; i < 4; ++i) tapTimes("LV3Num" + std::to_string(i + 1), code[i] - 1);
    wait(50);
    EXPECT_TRUE(level().LV3arvutiKood);
    EXPECT_EQ(clipAt("LV3arvuti").currentFrame(), 2);
    // The desk again: the screen still shows the box's code and the computer takes no more taps.
    run("tap GOLV3fr1");
    run("tap GOLV3fr7");
    EXPECT_EQ(clipAt("LV3arvuti").currentFrame(), 2);
    run("tap LV3arvuti");
    run("expect hidden LV3Num1");
    run("tap GOLV3fr1");

    // The box left with its panel open: shut again with every dial at 0. Its mirrors follow, also
    // on the wrap from 9 to 0.
    run("tap GOLV3fr15");
    run("tap LV3kastike");
    tapTimes("LV3nu2", 3);
    EXPECT_EQ(clipAt("LV3nu2_dup").currentFrame(), 4);
    tapTimes("LV3nu2", 7);
    EXPECT_EQ(clipAt("LV3nu2").currentFrame(), 1);
    EXPECT_EQ(clipAt("LV3nu2_dup").currentFrame(), 1);
    tapTimes("LV3nu1", 4);
    run("tap GOLV3fr1");
    run("tap GOLV3fr15");
    run("expect hidden LV3nu1");
    run("expect hidden LV3putNumber2");
    EXPECT_EQ(clipAt("LV3nu1").currentFrame(), 1);
    EXPECT_EQ(clipAt("LV3nu1_dup").currentFrame(), 1);
    run("expect frame LV3fr15");
}

}  // namespace
}  // namespace game
