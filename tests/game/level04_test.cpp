// Level 4's edge cases that its play scripts do not reach: the fire loop over every way out of the
// fire's close-up, the item combination and the light in slot states the room's one chain never
// brings about, the lock with any other item selected, and the rate suggestion's buttons and
// listeners over a departure from hub view 1 while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/level04.h"
#include "level_fixture.h"
#include "runtime/links.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

class Level04Test : public testing::LevelTest<Level04, 4> {
protected:
    void SetUp() override {
        seedCount(5);
        startOnMainMenu();
        enter();
    }
    // Play resumes at level 4 with this count.
    void enter() {
        run("tap playBut");
        run("expect frame lefkalv4");
    }
    void answer() { run("tap continueGame"); }
    // How many starts of the sound play now.
    int playing(const std::string& sound) {
        int n = 0;
        for (const auto& c : mixer().playing()) n += c->soundName() == sound;
        return n;
    }
    size_t linksOpened() { return runtime().service<rt::LinkOpener>().history().size(); }
    size_t taps(const std::string& path) { return at(path).listenerCount(rt::events::MouseDown); }
};

struct WayOut {
    const char* what;
    std::vector<const char*> steps;
    const char* lands;
};

TEST_F(Level04Test, TheFireLoopSoundsOnlyWhileTheBurningFireIsShown) {
    answer();
    const std::vector<WayOut> ways = {
        {"back button", {"tap GOLV4fr1"}, "lefkalv4"},
        {"options panel, home", {"tap optionsBut", "tap valikud.goTo"}, "menuScreen"},
        {"options panel, level select", {"tap optionsBut", "tap valikud.levInside"}, "selectScreen"},
    };
    size_t starts = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        if (!game().levelShown()) {
            run("tap levButton");
            run("tap levels.lv4");
        }
        run("tap GOLV4fr17");
        EXPECT_EQ(timesStarted("burning"), ++starts) << "one start per visit";
        EXPECT_EQ(playing("burning"), 1);
        EXPECT_EQ(level().myFXChanLV4->loops(), 10000);
        for (const char* step : w.steps) run(step);
        run(std::string("expect frame ") + w.lands);
        EXPECT_EQ(playing("burning"), 0);
        run("expect var myFXChanLV4 burning");
    }
}

TEST_F(Level04Test, TheLoopStopsWhenTheFireGoesOutAndLaterVisitsStartNone) {
    answer();
    hold({1, 1, 1, 1, 3}, 0);
    run("tap GOLV4fr17");
    // Neither nothing selected nor the empty glass puts it out.
    run("tap LV4tuli");
    bar().setState(5, 2);
    bar().setLit(5, true);
    run("tap LV4tuli");
    EXPECT_EQ(clipAt("LV4tuli").currentFrame(), 1);
    EXPECT_FALSE(level().LV4kustutatud);
    EXPECT_EQ(playing("burning"), 1);
    bar().setState(5, 3);
    run("tap LV4tuli");
    EXPECT_EQ(playing("burning"), 0);
    EXPECT_TRUE(level().LV4kustutatud);
    EXPECT_EQ(clipAt("LV4tuli").currentFrame(), 2);
    // Later visits start no loop and show the ashes as the item left them.
    for (int ashes : {2, 3}) {
        run("tap GOLV4fr1");
        level().LV4item3 = ashes == 3;
        run("tap GOLV4fr17");
        EXPECT_EQ(clipAt("LV4tuli").currentFrame(), ashes);
        EXPECT_EQ(timesStarted("burning"), 1u);
    }
}

struct Combine {
    const char* what;
    int tapped;
    std::vector<int> states;
    int lit;
    // What follows: the slots 2 and 4 and the lit slot afterwards.
    int matches;
    int stick;
    int litAfter;
};

// Mended: the effects switch reaches the fire loop both ways, though it plays on a channel of
// its own; the activation rules still do not.
TEST_F(Level04Test, TheEffectsSwitchSilencesTheBurningFireAndMakesItHeardAgain) {
    answer();
    run("tap GOLV4fr17");
    auto& fire = *level().myFXChanLV4;
    run("tap optionsBut");
    run("tap valikud.mySoundFX");
    run("expect var FXOn false");
    EXPECT_TRUE(fire.playing());
    EXPECT_EQ(fire.effectiveVolume(), 0) << "off silences the running loop";
    run("tap valikud.mySoundFX");
    EXPECT_EQ(fire.effectiveVolume(), 1) << "on makes it heard again";
    EXPECT_EQ(timesStarted("burning"), 1u) << "the same loop, not a new one";

    // Entered with effects off, the loop starts silent; the switch makes it heard.
    run("tap valikud.mySoundFX");
    run("tap valikud.klose");
    run("tap GOLV4fr1");
    run("tap GOLV4fr17");
    auto& again = *level().myFXChanLV4;
    EXPECT_EQ(again.effectiveVolume(), 0);
    run("deactivate");
    run("activate");
    EXPECT_EQ(again.effectiveVolume(), 0) << "an activation does not reach it";
    run("tap optionsBut");
    run("tap valikud.mySoundFX");
    run("tap valikud.mySoundFX");
    EXPECT_EQ(again.effectiveVolume(), 1);
    EXPECT_TRUE(again.playing());
}

TEST_F(Level04Test, TheTorchLandsInTheTappedSlotOnlyWithTheOtherSelectedAndHeld) {
    answer();
    const std::vector<Combine> cases = {
        {"matches tapped, stick selected", 2, {1, 2, 1, 2, 1}, 4, 3, 4, 0},
        {"stick tapped, matches selected", 4, {1, 2, 1, 2, 1}, 2, 4, 3, 0},
        {"matches tapped, a third slot selected", 2, {1, 2, 2, 2, 1}, 3, 2, 2, 2},
        {"stick tapped, nothing selected", 4, {1, 2, 1, 2, 1}, 0, 2, 2, 4},
        {"matches tapped, the torch selected in the stick's slot", 2, {1, 4, 1, 3, 1}, 4, 4, 3, 4},
        {"stick tapped, the torch selected in the matches' slot", 4, {1, 3, 1, 2, 1}, 2, 3, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.states, c.lit);
        run("tap LV4asi" + std::to_string(c.tapped));
        EXPECT_EQ(bar().state(2), c.matches);
        EXPECT_EQ(bar().state(4), c.stick);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(bar().lit(k), k == c.litAfter) << "slot " << k;
    }
}

struct Light {
    const char* what;
    int matches;
    int stick;
    int lit;
    bool lights;
};

TEST_F(Level04Test, TheCompartmentIsLitByTheTorchFromEitherSlotOnly) {
    answer();
    const std::vector<Light> cases = {
        {"torch in the matches' slot", 3, 4, 2, true},
        {"torch in the stick's slot", 4, 3, 4, true},
        {"matches alone", 2, 2, 2, false},
        {"stick alone", 2, 2, 4, false},
        {"torch held, not selected", 3, 4, 0, false},
        {"torch held, the glass selected", 3, 4, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        level().LV4lukkAvatud = true;
        level().LV4valgustatud = false;
        run("tap GOLV4fr4");
        run("tap GOLV4fr5");
        run("tap GOLV4fr7");
        run("expect frame LV4fr7");
        hold({1, c.matches, 1, c.stick, 2}, c.lit);
        const size_t torches = timesStarted("torch");
        run("tap GOLV4fr8");
        run(std::string("expect frame ") + (c.lights ? "LV4fr8" : "LV4fr7"));
        EXPECT_EQ(level().LV4valgustatud, c.lights);
        EXPECT_EQ(timesStarted("torch"), torches + (c.lights ? 1 : 0));
        EXPECT_EQ(bar().state(2), c.lights ? 4 : c.matches);
        EXPECT_EQ(bar().state(4), c.lights ? 4 : c.stick);
        run("tap GOLV4fr1");
    }
}

TEST_F(Level04Test, TheLockRattlesWithAnythingButItsKeySelected) {
    answer();
    run("tap GOLV4fr4");
    run("tap GOLV4fr5");
    run("expect frame LV4fr5");
    for (int lit : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(lit);
        hold({2, 2, 2, 2, 2}, lit);
        const size_t rattles = timesStarted("locked");
        run("tap GOLV4fr6");
        run("expect frame LV4fr5");
        EXPECT_EQ(timesStarted("locked"), rattles + 1);
        EXPECT_FALSE(level().LV4lukkAvatud);
        EXPECT_EQ(bar().state(3), 2);
    }
}

TEST_F(Level04Test, TheRateSuggestionCoversTheRoomButNotTheOptionsButton) {
    for (const char* hotspot : {"GOLV4fr3", "GOLV4fr4", "GOLV4fr10", "GOLV4fr12", "GOLV4fr15", "GOLV4fr17", "LV4tikud"})
        EXPECT_TRUE(fails(std::string("tap ") + hotspot)) << hotspot;
    run("expect frame lefkalv4");
    EXPECT_FALSE(level().LV4item2);
    run("tap optionsBut");
    run("tap valikud.goTo");
    run("expect frame menuScreen");
}

struct Answer {
    const char* button;
    size_t links;
};

// The buttons' listeners are the overlay's, not hub view 1's: its teardown leaves them, and they
// go with the buttons when the frame is left.
TEST_F(Level04Test, LeftWhileOpenTheSuggestionComesBackAndEitherButtonAnswersItOnce) {
    const std::vector<Answer> answers = {{"rateButton", 1}, {"continueGame", 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        if (!host) {
            startOnMainMenu();
            enter();
        }
        std::weak_ptr<rt::DisplayObject> first = at(a.button).weak_from_this();
        EXPECT_EQ(taps(a.button), 1U);
        run("tap optionsBut");
        run("tap valikud.goTo");
        EXPECT_TRUE(first.expired()) << "the button and its listener are gone with the frame";
        enter();
        run("expect var rateSoovitus false");
        run(std::string("expect visible ") + a.button);
        EXPECT_EQ(taps("rateButton"), 1U);
        EXPECT_EQ(taps("continueGame"), 1U);
        const size_t links = linksOpened();
        const size_t selects = timesStarted("selectah");
        run(std::string("tap ") + a.button);
        EXPECT_EQ(linksOpened(), links + a.links);
        EXPECT_EQ(timesStarted("selectah"), selects + 1);
        run("expect var rateSoovitus true");
        for (const char* part : {"rateTaust", "rateButton", "continueGame"}) run(std::string("expect hidden ") + part);
        EXPECT_EQ(taps("rateButton"), 0U);
        EXPECT_EQ(taps("continueGame"), 0U);
        // The room beneath takes taps now, and the suggestion stays away on later showings.
        run("tap GOLV4fr3");
        run("tap GOLV4fr1");
        run("expect frame lefkalv4");
        run("expect hidden rateTaust");
        EXPECT_EQ(taps("rateButton"), 0U);
        stop();
    }
}

}  // namespace
}  // namespace game
