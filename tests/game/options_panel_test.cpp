// The options panel in its two forms, its ways out of a level, and the paths that reach
// instances no longer on the stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"
#include "runtime/log.h"

namespace game {
namespace {

using testing::GameTest;

// Each test plays script lines through run and then reads the display tree directly. Panel
// position and child visibility are separate state here, so a test that cares about both has to
// check panelY and expectShown.
class PanelTest : public GameTest {
protected:
    // Starts on the main menu and enters level 1 through Play.
    void startInLevelOne() {
        // The tap on Play lands in level 1 when no unlock count has been seeded. A test that calls
        // seedCount first lands elsewhere: with 13, the same tap enters lefkalv12.
        startOnMainMenu();
        run("tap playBut");
        run("expect frame lefkalv1");
    }
    // Looks only at the visible flag of the panel's direct children, so it can pass while the
    // panel is closed. The streamed name tells which child failed, since one call checks several.
    void expectShown(std::initializer_list<const char*> children, bool shown) {
        for (const char* c : children) EXPECT_EQ(at(std::string("valikud.") + c).visible, shown) << c;
    }
};

TEST_F(PanelTest, TheInLevelButtonOpensAndClosesThePanel) {
    startInLevelOne();
    run("tap optionsBut");
    EXPECT_EQ(panelY(), GameTimeline::kPanelOpenY);
    run("expect sound selectah");
    expectShown({"goTo", "levInside", "klose", "mySoundButton", "mySoundFX", "howTo", "moreEsc"}, true);
    expectShown({"uusGoTo", "boxOfHelp", "backster"}, false);
    run("tap optionsBut");
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
    run("tap optionsBut");
    run("tap valikud.klose");
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
}

// The in-level button asks for the options interstitial a second after every tap; the manifest's
// defaults name Chartboost for it.
TEST_F(PanelTest, EveryTapOfTheInLevelButtonAsksForAnInterstitialASecondLater) {
    rt::LogCapture log;
    startInLevelOne();
    // The comparison is for whole lines, so the tab and the trailing space have to match exactly.
    // The lambda reads the log at each call and gives a running total since the last clear.
    const auto requests = [&] {
        return std::count(log.lines().begin(), log.lines().end(), "[chartboost]\tshowInterstitial ");
    };
    log.clear();
    run("tap optionsBut");
    // The two waits bracket the 1000 ms mark: no request after 990 ms, one after 1010 ms.
    wait(990);
    EXPECT_EQ(requests(), 0);
    wait(20);
    EXPECT_EQ(requests(), 1);
    // These taps close the panel and open it again, and the closing tap counts too: 1 earlier
    // request plus 2 makes 3. The panel ends up open, which gives the close button below something
    // to close.
    run("tap optionsBut");
    run("tap optionsBut");
    wait(1010);
    EXPECT_EQ(requests(), 3) << "two taps within the second give two requests";
    // The interstitial shown covers the game until it is closed.
    run("ad close");
    run("tap valikud.klose");
    // Waits past the full second, so that a delayed request from the close button would have shown
    // up in the count.
    wait(1010);
    EXPECT_EQ(requests(), 3) << "the panel's own close button asks for none";
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
}

TEST_F(PanelTest, APanelAtAnyOtherPositionIsNotToggled) {
    startInLevelOne();
    // A position that is neither the open nor the closed one, as if the panel were caught between
    // them. The effect channel is compared before and after to show that the refused tap starts no
    // sound either.
    at("valikud").y = 100;
    const auto before = game().sound.myFXChan;
    run("tap optionsBut");
    EXPECT_EQ(panelY(), 100);
    EXPECT_EQ(game().sound.myFXChan, before);
}

TEST_F(PanelTest, TheMainMenuFormHasItsOwnCloseButtonAndNoWayOutOfALevel) {
    startOnMainMenu();
    run("tap optButton");
    EXPECT_EQ(panelY(), GameTimeline::kPanelOpenY);
    run("expect sound selectah");
    expectShown({"uusGoTo", "mySoundButton", "mySoundFX", "howTo", "moreEsc"}, true);
    expectShown({"levInside", "goTo", "klose"}, false);
    run("expect hidden optButton");
    run("expect hidden levButton");

    // The help box takes the place of the panel's other controls, the close button uusGoTo
    // included, so backster is the way back. It must restore this form's own set: levInside stays
    // hidden here, though the same button brings it back inside a level.
    run("tap valikud.howTo");
    expectShown({"boxOfHelp", "backster"}, true);
    expectShown({"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "uusGoTo"}, false);
    run("tap valikud.backster");
    expectShown({"moreEsc", "mySoundFX", "mySoundButton", "howTo", "uusGoTo"}, true);
    expectShown({"levInside", "boxOfHelp", "backster"}, false);

    run("tap valikud.uusGoTo");
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
    run("expect visible optButton");
    run("expect visible levButton");
    // Closing the main-menu form puts the in-level children back, ready for an opening inside a
    // level. Its close button must also lose its press listener, leaving a count of 0.
    expectShown({"levInside", "goTo", "klose"}, true);
    EXPECT_EQ(at("valikud.uusGoTo").listenerCount(rt::events::MouseDown), 0u);
}

TEST_F(PanelTest, WhileTheMainMenuFormIsOpenTheMenuKeepsItsListeners) {
    startOnMainMenu();
    run("tap optButton");
    // Exactly one listener each: none was taken off when the panel opened, and none was added
    // twice. Play therefore still works with the panel open.
    for (const char* name : {"playBut", "moreGamesBut", "sys_store", "sys_star"})
        EXPECT_EQ(at(name).listenerCount(rt::events::MouseDown), 1u) << name;
    run("tap playBut");
    run("expect frame lefkalv1");
}

TEST_F(PanelTest, TheHowToBoxInALevelKeepsTheCloseButtonAndShowsAgainOnTheNextOpening) {
    startInLevelOne();
    run("tap optionsBut");
    run("tap valikud.howTo");
    expectShown({"boxOfHelp", "backster", "klose"}, true);
    expectShown({"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "goTo"}, false);
    // Closing does not reset the help box, so the next opening shows it where it was left. Only
    // backster switches back to the ordinary controls.
    run("tap valikud.klose");
    run("tap optionsBut");
    expectShown({"boxOfHelp", "backster"}, true);
    run("tap valikud.backster");
    expectShown({"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "goTo"}, true);
    expectShown({"boxOfHelp", "backster", "uusGoTo"}, false);
}

TEST_F(PanelTest, HomeAndLevelSelectLeaveTheLevelWithThePanelClosed) {
    for (const auto& [button, label] : std::vector<std::pair<std::string, std::string>>{
             {"valikud.goTo", "menuScreen"}, {"valikud.levInside", "selectScreen"}}) {
        startInLevelOne();
        // The hooks below capture these counters by reference, so they must outlive the running
        // game. The stop at the end of each pass ends it while they are still in scope, and lets
        // the second button start afresh.
        int teardowns = 0, uninstalls = 0;
        game().hetkePuhastus = [&] { ++teardowns; };
        game().hetkeUninstall = [&] {
            EXPECT_EQ(teardowns, 1) << "the scene's teardown runs before the level's uninstall";
            ++uninstalls;
        };
        run("tap optionsBut");
        run("tap " + button);
        run("expect frame " + label);
        run("expect sound selectah");
        run("expect hidden optionsBut");
        EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
        EXPECT_EQ(teardowns, 1);
        EXPECT_EQ(uninstalls, 1);
        stop();
    }
}

TEST_F(PanelTest, LeavingALevelThatSetNoHooksStillReachesTheMenu) {
    // No hook is assigned by this test, unlike the one above. It checks only that the way home
    // still ends on the menu.
    startInLevelOne();
    run("tap optionsBut");
    run("tap valikud.goTo");
    run("expect frame menuScreen");
}

// The main-menu form carried into a level by Play: its close button shows the main menu's
// buttons, which are not on the stage there.
TEST_F(PanelTest, TheMainMenuFormCarriedIntoALevelClosesWithLoggedNoOps) {
    rt::LogCapture log;
    startOnMainMenu();
    run("tap optButton");
    run("tap playBut");
    run("expect frame lefkalv1");
    // Cleared once the level is reached, so the messages checked below can only come from closing
    // the panel.
    log.clear();
    run("tap valikud.uusGoTo");
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
    EXPECT_TRUE(log.contains("[runtime]"));
    EXPECT_TRUE(log.contains("optButton"));
    run("expect frame lefkalv1");
    // Opening again with the level's own button must give the in-level form, with no trace of the
    // main-menu one. Going home must then show the two menu buttons that opening the main-menu
    // form had hidden.
    run("tap optionsBut");
    expectShown({"goTo", "levInside", "klose"}, true);
    run("tap valikud.goTo");
    run("expect frame menuScreen");
    run("expect visible optButton");
    run("expect visible levButton");
}

// A level exit leaves the panel as it was; on a screen past the levels its buttons still work, and
// hooks that reach the finished level's instances touch nothing that is there.
TEST_F(PanelTest, ThePanelLeftOpenPastTheLastLevelStillLeavesForTheMenu) {
    rt::LogCapture log;
    seedCount(13);
    startOnMainMenu();
    run("tap playBut");
    run("expect frame lefkalv12");
    run("tap optionsBut");
    game().hetkePuhastus = [this] { at("GOLV12fr19").removeEventListener(rt::events::MouseDown, "exit"); };
    game().hetkeUninstall = [this] { at("LV12asi1").removeEventListener(rt::events::MouseDown, "LV12inv1"); };
    // Jumps straight to the end screen without the level exit, so both hooks stay assigned and the
    // panel stays open. The instances the hooks name belong to level 12 and are gone by the time
    // goTo runs them.
    game().gotoAndStop("l6pp");
    run("tap valikud.howTo");
    expectShown({"boxOfHelp", "backster"}, true);
    run("tap valikud.backster");
    log.clear();
    run("tap valikud.goTo");
    run("expect frame menuScreen");
    // The name in the freshly cleared log shows that the uninstall hook did run and that its
    // lookup was reported, without stopping the move to the menu.
    EXPECT_TRUE(log.contains("LV12asi1"));
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
}

TEST_F(PanelTest, MoreGamesInThePanelPlaysNoSound) {
    rt::LogCapture log;
    startInLevelOne();
    run("tap optionsBut");
    // Taken after the panel has opened, because opening plays selectah itself.
    const auto before = game().sound.myFXChan;
    log.clear();
    run("tap valikud.moreEsc");
    EXPECT_EQ(game().sound.myFXChan, before);
    EXPECT_TRUE(log.contains("[link]"));
}

}  // namespace
}  // namespace game
