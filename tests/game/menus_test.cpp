// The main menu and the level select: Play at the highest unlocked level, the enabled level
// buttons, the store and rate buttons on simplified-Chinese devices.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "runtime/log.h"

namespace game {
namespace {

using testing::GameTest;

// Counting shows both a listener left behind and one added twice, which a plain tap could hide.
size_t taps(rt::DisplayObject& o) {
    return o.listenerCount(rt::events::MouseDown);
}

// A stored count of n opens level n - 1, so 5 leads to lefkalv4. Counts outside 2 to 13 are held
// to that range first: 40 acts as 13 and gives level 12, 0 acts as 2 and gives level 1. Each case
// is a run of its own, seeded before the game starts.
TEST_F(GameTest, PlayEntersTheHighestUnlockedLevel) {
    for (const auto& [stored, label] : std::vector<std::pair<rt::Json, std::string>>{
             {2, "lefkalv1"}, {5, "lefkalv4"}, {13, "lefkalv12"}, {40, "lefkalv12"}, {0, "lefkalv1"}}) {
        seedCount(stored);
        startOnMainMenu();
        run("tap playBut");
        run("expect frame " + label);
        run("expect sound selectah");
        run("expect visible optionsBut");
        stop();
    }
}

// The main menu is drawn beneath the splash from the start, but nothing of it can be touched
// until the splash has gone.
TEST_F(GameTest, TapsDuringTheSplashReachNothingBeneathIt) {
    // Plain start() leaves the splash up, where the other tests begin with startOnMainMenu().
    start();
    wait(4900);
    run("expect frame menuScreen");
    const double panel = panelY();
    for (const char* name : {"playBut", "levButton", "optButton"}) {
        const rt::Rect r = at(name).stageBounds();
        const std::string x = std::to_string(r.x + r.width / 2), y = std::to_string(r.y + r.height / 2);
        // The same spot is tried in two ways. A tap by coordinates is accepted and must simply
        // change nothing, while a tap by name is refused with the name of the object that covers
        // the button.
        run("tap-at " + x + " " + y);
        run("expect frame menuScreen");
        EXPECT_EQ(panelY(), panel) << name;

        // Parsed and run by hand, because the text of the error is what is being compared;
        // parseLine gives a false result when the line is good.
        std::optional<headless::Command> c;
        ASSERT_FALSE(headless::parseLine(std::string("tap ") + name, 1, c));
        const auto err = headless::runCommand(*host, *c);
        ASSERT_TRUE(err) << name;
        EXPECT_EQ(*err, "line 1: instance \"" + std::string(name) + "\" cannot be touched: covered by \"splash\"");
    }
    // Brings the time to 5100 ms, by which the splash is gone and the same button answers.
    wait(200);
    run("tap playBut");
    run("expect frame lefkalv1");
}

// The menu is shown a second time here. If leaving it did not take its listeners off, or coming
// back added to them, a count would differ from 1.
TEST_F(GameTest, EachVisitOfTheMainMenuGivesItsButtonsOneListenerEach) {
    startOnMainMenu();
    run("tap levButton");
    run("expect frame selectScreen");
    run("tap backsButton");
    run("expect frame menuScreen");
    for (const char* name : {"playBut", "levButton", "optButton", "moreGamesBut", "sys_more", "sys_store", "sys_star"})
        EXPECT_EQ(taps(at(name)), 1u) << name;
}

TEST_F(GameTest, TheLevelSelectEnablesExactlyTheUnlockedLevelsWithOneListenerEachAfterManyVisits) {
    // A count of 5 unlocks levels 1 to 4; lv5 is the first one that stays dimmed.
    seedCount(5);
    startOnMainMenu();
    // Six round trips, so that listeners piling up from visit to visit would show in the counts
    // below.
    for (int visit = 0; visit < 6; ++visit) {
        run("tap levButton");
        run("tap backsButton");
    }
    run("tap levButton");
    run("expect visible levels");
    run("expect var i 5");
    for (int n = 1; n <= 12; ++n) {
        auto& button = at("levels.lv" + std::to_string(n));
        const bool unlocked = n < 5;
        EXPECT_EQ(button.alpha, unlocked ? 1 : 0.5) << n;
        EXPECT_EQ(button.mouseEnabled, unlocked) << n;
        EXPECT_EQ(taps(button), unlocked ? 1u : 0u) << n;
    }
    EXPECT_EQ(taps(at("backsButton")), 1u);
    EXPECT_TRUE(fails("tap levels.lv5")) << "a locked level's button takes no taps";
    run("tap levels.lv4");
    run("expect frame lefkalv4");
    run("expect hidden levels");
    run("expect visible optionsBut");
    // Only these four buttons had a listener, and entering a level must take it off each of them.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(taps(at("levels.lv" + std::to_string(n))), 0u) << n;
}

// One run goes through all twelve levels, so each pass also depends on the one before having left
// the menu, the select screen and the panel in working order. The back button is tried last, after
// the twelve level buttons.
TEST_F(GameTest, WithEveryLevelUnlockedTheBackAndEveryLevelButtonStillLeave) {
    seedCount(13);
    startOnMainMenu();
    for (int n = 1; n <= 12; ++n) {
        run("tap levButton");
        run("tap levels.lv" + std::to_string(n));
        run("expect frame lefkalv" + std::to_string(n));
        run("tap optionsBut");
        run("tap valikud.goTo");
        run("expect frame menuScreen");
    }
    run("tap levButton");
    run("tap backsButton");
    run("expect frame menuScreen");
    run("expect hidden levels");
}

// The count is held to 13, so that enabling the buttons below it ends at lv12. The log would name
// lv13 if a thirteenth button had been looked up.
TEST_F(GameTest, AStoredCountAboveThirteenEnablesNoMoreThanTheTwelveButtons) {
    rt::LogCapture log;
    seedCount(99);
    startOnMainMenu();
    run("tap levButton");
    run("expect var i 13");
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(taps(at("levels.lv" + std::to_string(n))), 1u) << n;
    EXPECT_FALSE(log.contains("lv13"));
}

// Only zh-CN ties the two buttons to the count: hidden at 2, shown from 3. zh-TW and en show them
// at 2 already, and sys_more does not depend on either.
TEST_F(GameTest, ASimplifiedChineseDeviceShowsTheStoreAndRateButtonsFromThreeOn) {
    struct Case {
        const char* lang;
        int stored;
        bool shown;
    };
    for (const auto& [lang, stored, shown] : {Case{"zh-CN", 2, false}, Case{"zh-CN", 3, true}, Case{"zh-CN", 9, true},
                                              Case{"zh-TW", 2, true}, Case{"en", 2, true}}) {
        device.lang = lang;
        seedCount(stored);
        startOnMainMenu();
        EXPECT_EQ(at("sys_store").visible, shown) << lang << " " << stored;
        EXPECT_EQ(at("sys_star").visible, shown) << lang << " " << stored;
        EXPECT_TRUE(at("sys_more").visible);
        stop();
    }
}

// Raises the count from 2 to 3 by calling the unlock check directly while the select screen is up.
// The buttons must then appear without a restart, so the menu has to decide on them anew at each
// visit.
TEST_F(GameTest, OnASimplifiedChineseDeviceEnteringLevelTwoShowsTheButtonsOnTheNextMenuVisit) {
    device.lang = "zh-CN";
    seedCount(2);
    startOnMainMenu();
    run("expect hidden sys_store");
    run("tap levButton");
    game().progress.kontrolliCH(2);
    run("tap backsButton");
    run("expect visible sys_store");
    run("expect visible sys_star");
}

TEST_F(GameTest, TheSystemButtonsAndMoreGamesGoThroughTheContentGateAndTheMenuStays) {
    rt::LogCapture log;
    startOnMainMenu();
    for (const char* name : {"sys_more", "sys_store", "sys_star", "moreGamesBut"}) {
        // Cleared for each button, so that the link line found must come from this tap.
        log.clear();
        run(std::string("tap ") + name);
        run("expect frame menuScreen");
        EXPECT_TRUE(log.contains("[link]")) << name;
    }
}

}  // namespace
}  // namespace game
