// The end screen after level 12's exit: its three controls, the options button hidden, and each
// control wired once however often the game is finished.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "runtime/links.h"

namespace game {
namespace {

using testing::GameTest;

class EndScreenTest : public GameTest {
protected:
    // From the main menu into level 12, then its exit.
    void finishTheGame() {
        run("tap playBut");
        run("expect frame lefkalv12");
        game().level(12).levelExit();
        run("expect frame l6pp");
    }
    size_t opened() { return runtime().service<rt::LinkOpener>().history().size(); }
    size_t taps(const char* name) { return at(name).listenerCount(rt::events::MouseDown); }
};

TEST_F(EndScreenTest, RateAndMoreGamesOpenTheirLinksEachTimeAndBackGoesToTheMenu) {
    seedCount(13);
    startOnMainMenu();
    for (int finish = 0; finish < 2; ++finish) {
        finishTheGame();
        run("expect hidden optionsBut");
        for (const char* name : {"backsButton3", "rateButtonEnd", "needToLink"}) EXPECT_EQ(taps(name), 1u) << name;

        const size_t before = opened();
        for (int i = 0; i < 3; ++i) {
            run("tap rateButtonEnd");
            run("expect sound selectah");
            run("tap needToLink");
        }
        EXPECT_EQ(opened() - before, 6u);
        run("expect frame l6pp");

        run("tap backsButton3");
        run("expect frame menuScreen");
        run("expect sound selectah");
        run("expect hidden optionsBut");
        run("expect stored progress levelsUnlocked 13");
    }
}

}  // namespace
}  // namespace game
