// The game from its constructor to the main menu: the framework's configuration, the start-up
// script's state, the progress store on a first run and with stored counts.
#include <gtest/gtest.h>

#include "game/levels/level04.h"
#include "game/levels/level06.h"
#include "game/timeline_layout.h"
#include "game_fixture.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/settings.h"
#include "runtime/sound_mixer.h"

namespace game {
namespace {

using testing::GameTest;

// Only start() is called, without going on to the menu, so the values checked are those in place
// by the time the game has started.
TEST_F(GameTest, TheConstructorConfiguresTheFrameworkBeforeItStarts) {
    start();
    const auto& c = fw::LibConsts;
    EXPECT_EQ(c.SHARED_OBJECT_NAME, "Vornet2_pramo_so");
    EXPECT_EQ(c.targetAppStore, "google");
    EXPECT_EQ(c.root, &game());
    EXPECT_EQ(c.stage, &runtime().stage());
    ASSERT_TRUE(c.statistics);
    EXPECT_EQ(c.WIDTH_DESIGN, 800);
    EXPECT_EQ(c.HEIGHT_DESIGN, 480);
    EXPECT_EQ(c.APP_NAME_EN, "Vornet 2?");
    EXPECT_EQ(c.APP_NAME_CN, "Vornet 2");
    EXPECT_EQ(c.SPLASH_TIME, 5000);
    EXPECT_EQ(c.FLURRY_API_KEY_ANDROID, fw::settings().analyticsKeyAndroid);
    // The comparison above would also pass if both sides were empty, so this line rules that out.
    EXPECT_FALSE(c.FLURRY_API_KEY_ANDROID.empty());
    EXPECT_EQ(fw::GameURLs::PLAY_APP_ID, "air.com.pramo.apps.Vornet2");
    EXPECT_EQ(GameTimeline::s_stage, &runtime().stage());
    // The store is opened under the same name as SHARED_OBJECT_NAME. Finding a key in it shows
    // that the counters were set up during the start, before any play.
    EXPECT_TRUE(runtime().stores().open("Vornet2_pramo_so").has("hands")) << "the counters load at once";
}

// The quality is chosen while the game starts, so each case sets the device first, starts, checks
// and stops. Without the stop, the next case would not begin from a fresh start.
TEST_F(GameTest, TheStageQualityIsLowOnAndroidAndOnOlderAppleDevices) {
    struct Case {
        const char* os;
        const char* model;
        rt::StageQuality quality;
    };
    for (const auto& [os, model, quality] :
         {Case{"android", "", rt::StageQuality::Low}, Case{"ios", "iPhone3,1", rt::StageQuality::Low},
          Case{"ios", "iPhone6,1", rt::StageQuality::High}}) {
        device.os = os;
        device.model = model;
        start();
        EXPECT_EQ(runtime().stage().quality, quality) << os << " " << model;
        stop();
    }
}

// On a first run the count of 2 exists in the store's data but has not been flushed, so a player
// who quits here leaves no levelsUnlocked behind.
TEST_F(GameTest, AFirstRunGoesOnToTheMainMenuWithTwoUnlockedInMemoryOnly) {
    startOnMainMenu();
    run("expect frame menuScreen");
    EXPECT_FALSE(game().isPlaying());
    EXPECT_EQ(game().progress.numberOfButtons, 2);
    // data() shows what the game has set so far and flushed() what has been written out. The two
    // differ here, and that difference is the point of the test.
    auto& store = runtime().stores().open(std::string(ProgressStore::soName));
    EXPECT_EQ(store.data().at("levelsUnlocked"), 2);
    EXPECT_FALSE(store.flushed().contains("levelsUnlocked"));
    // The script command looks at the stored value, so it has to fail. fails() turns that expected
    // failure into a true result.
    EXPECT_TRUE(fails("expect stored progress levelsUnlocked 2"));
}

TEST_F(GameTest, AStoredElevenIsTwelveAfterStartUpAndTwelveAndThirteenStay) {
    // Only 11 is raised, to 12. The cases 12 and 13 guard against a start-up that adds one to
    // every high count.
    for (const auto& [stored, after] : std::vector<std::pair<int, int>>{{11, 12}, {12, 12}, {13, 13}}) {
        seedCount(stored);
        startOnMainMenu();
        EXPECT_EQ(game().progress.numberOfButtons, after);
        // Unlike the first run's 2, the raised count must also be in the stored progress, not just
        // in memory.
        run("expect stored progress levelsUnlocked " + std::to_string(after));
        stop();
    }
}

// Every member the start-up script sets, at its start value; everything else of the levels false.
TEST_F(GameTest, TheStartUpScriptPutsEveryMemberAtItsStartValue) {
    startOnMainMenu();
    // Only the exceptions are listed. A checked member that is missing from this map is expected
    // to be false, so a new level flag with another start value needs an entry here.
    const std::map<std::string, rt::Json> notFalse = {
        {"LV6pinnasNumber", 1}, {"LV8tvnumber1", 0},      {"LV8tvnumber2", 0}, {"LV8tvnumber3", 0},
        {"LV8misVolume", 63},   {"LV10silm", 1},          {"vastus", ""},      {"LV8vastus", ""},
        {"LV10stringCH21", ""}, {"myFXChanLV4", nullptr},
    };
    for (const auto& name : game().members().names()) {
        // Keeps names that begin with LV, plus three members without that prefix which the script
        // also sets. Other registered members are skipped, and some of them are checked by name
        // below.
        if (name.rfind("LV", 0) != 0 && name != "vastus" && name != "erased" && name != "myFXChanLV4") continue;
        auto it = notFalse.find(name);
        EXPECT_EQ(*game().members().value(name), it == notFalse.end() ? rt::Json(false) : it->second) << name;
    }
    // Each of the twelve starts one above its own number: kontrollerCH1 at 2, kontrollerCH12 at
    // 13.
    for (int n = 1; n <= 12; ++n) run("expect var kontrollerCH" + std::to_string(n) + " " + std::to_string(n + 1));
    run("expect var FXOn true");
    run("expect var soundOn true");
    run("expect var rateSoovitus false");
    run("expect var hetkePuhastus null");
    run("expect var hetkeUninstall null");
    run("expect var myMusic TitleMusic");
    run("expect var myFXTransform null");
    EXPECT_FALSE(runtime().stage().showDefaultContextMenu);
}

TEST_F(GameTest, TheStartUpScriptHidesTheInLevelPartsAndStartsTheMusic) {
    startOnMainMenu();
    for (const char* hidden : {"levels", "optionsBut", "valikud.uusGoTo", "valikud.boxOfHelp", "valikud.backster"})
        run(std::string("expect hidden ") + hidden);
    EXPECT_EQ(panelY(), GameTimeline::kPanelClosedY);
    const auto& plays = runtime().service<rt::SoundMixer>().plays();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front()->soundName(), "TitleMusic");
    EXPECT_EQ(plays.front()->loops(), 1000);
    // The game must still hold the channel of that first play, since the music switch works
    // through myChannel.
    EXPECT_EQ(game().sound.myChannel, plays.front());
}

// Values are changed by hand and then reset, to show which members resetFlags() covers and which
// it leaves for other code.
TEST_F(GameTest, AStartUpFlagOfALevelIsBackAtItsStartValueOnTheNextStart) {
    startOnMainMenu();
    auto& six = game().levelUnit<Level06>(6);
    six.LV6pinnasNumber = 12;
    six.LV6seierid = true;
    six.kasInstallitud = true;
    six.resetFlags();
    EXPECT_EQ(six.LV6pinnasNumber, 1);
    EXPECT_FALSE(six.LV6seierid);
    EXPECT_TRUE(six.kasInstallitud) << "the installed flag is the guard's, not the install's";
    auto& four = game().levelUnit<Level04>(4);
    // Kept for comparison: resetFlags() has to leave this very channel in place, while
    // setStartValues() has to put a different one there.
    auto channel = four.myFXChanLV4;
    four.resetFlags();
    EXPECT_EQ(four.myFXChanLV4, channel) << "only the start-up script makes the fire loop's channel";
    four.setStartValues();
    EXPECT_NE(four.myFXChanLV4, channel);
}

// The timeline's layout as the code holds it against the authored frames.
TEST_F(GameTest, EveryLevelStartsAtItsLabelAndTheLevelsFillTheTimeline) {
    start();
    // next is the frame where the coming level must begin. Each level is checked against it and
    // then moves it past its own last frame, so a gap or an overlap fails at the level where it
    // occurs.
    int next = kLevelSelectFrame + 1;
    for (int n = 1; n <= 12; ++n) {
        const auto& f = framesOfLevel(n);
        // The end screen sits between levels 10 and 11 and takes two frames, so the count has to
        // reach it exactly and then step over both.
        if (n == 11) {
            EXPECT_EQ(next, kEndScreenFrame);
            next = kEndScreenFrame + 2;
        }
        EXPECT_EQ(f.first, next) << n;
        EXPECT_EQ(game().frameOfLabel("lefkalv" + std::to_string(n)), f.first);
        next = f.last() + 1;
    }
    // Frames are numbered from 1, so after level 12 the next free frame is one past the total.
    EXPECT_EQ(next, kFrameCount + 1);
    EXPECT_EQ(game().totalFrames(), kFrameCount);
    EXPECT_EQ(game().frameOfLabel("l6pp"), kEndScreenFrame);
    // Compared as whole lists, so the order of the frames counts as well as their numbers.
    EXPECT_EQ(runtime().stageData().scriptless(), std::vector<int>(kScriptlessFrames.begin(), kScriptlessFrames.end()));
}

}  // namespace
}  // namespace game
