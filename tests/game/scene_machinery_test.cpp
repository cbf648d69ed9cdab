// The scene machinery in the whole game, over a synthetic level standing in the place of one of
// the twelve: the install once per entry, leaving through the options panel mid-puzzle, back
// buttons, the three ways of a frame checker, toggle pairs and saved clip frames, the level exit's
// order of effects, and the play-script probe of the slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game_fixture.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "runtime/log.h"
#include "synthetic_level.h"

namespace game {
namespace {

using testing::SyntheticLevel;

class SceneMachineryTest : public testing::GameTest {
protected:
    SyntheticLevel* level = nullptr;

    // Starts on the main menu with the synthetic level, its content and its unit, in the place of
    // level n, and the unlock count given.
    void startWith(int n, int count = 13) {
        const auto assets = folder.path / "assets";
        std::filesystem::copy(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets", assets,
                              std::filesystem::copy_options::recursive);
        char file[16];
        std::snprintf(file, sizeof file, "level%02d.json", n);
        std::ofstream(assets / "stage" / file) << rt::writeJson(SyntheticLevel::content(n));
        device.assetDir = assets;
        rootFactory = [this, n](rt::Runtime& runtime) -> std::shared_ptr<rt::MovieClip> {
            return GameTimeline::create(runtime, [this, n](GameTimeline& g, int k) -> std::unique_ptr<Level> {
                if (k != n) return GameTimeline::makeLevel(g, k);
                auto l = std::make_unique<SyntheticLevel>(g, k);
                level = l.get();
                return l;
            });
        };
        seedCount(count);
        startOnMainMenu();
    }
    void enterFromLevelSelect() {
        run("tap levButton");
        run("tap levels.lv" + std::to_string(level->number()));
        run("expect frame " + label(1));
    }
    std::string label(int scene) { return level->label(scene); }
    void expectScene(int scene) { run("expect frame " + label(scene)); }

    // From the hub: take the cupboard's item and come back to the hub.
    void takeTheItem() {
        run("tap TSTgoCupboard");
        run("tap TSTcupboard");
        run("tap TSTitem");
        run("tap TSTclose");
        run("tap TSTback");
        expectScene(1);
    }
    // From the hub, with the item taken: unlock the door.
    void openTheDoor() {
        run("tap " + level->inventory.slotName(1));
        run("tap TSTdoor");
        expectScene(2);
    }
    bool checkerOn(const char* name) {
        return runtime().stage().hasListener(rt::events::EnterFrame, rt::ListenerKey(name, level));
    }
    std::shared_ptr<rt::DisplayObject> held(const std::string& path) { return at(path).shared_from_this(); }
    bool tapListened(const std::shared_ptr<rt::DisplayObject>& o, const std::string& handler) {
        return o->hasListener(rt::events::MouseDown, rt::ListenerKey(handler, level));
    }
    static size_t countOf(const rt::LogCapture& log, std::string_view needle) {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
};

// The previous level's exit shows the first frame; back buttons show it again and again, but the
// install, with its unlock check, runs once for the entry.
TEST_F(SceneMachineryTest, TheInstallRunsOncePerEntryHoweverOftenTheFirstHubIsShown) {
    rt::LogCapture log;
    startWith(2, 2);
    game().gotoAndStop("lefkalv2");
    run("expect var LV2kasInstallitud true");
    run("expect var numberOfButtons 3");
    run("expect stored progress levelsUnlocked 3");
    run("expect var hetkeUninstall function");
    takeTheItem();
    for (int i = 0; i < 3; ++i) {
        run("tap TSTgoDial");
        run("tap TSTback");
        expectScene(1);
    }
    EXPECT_EQ(countOf(log, "LV2inventoryScript"), 1u);
    run("expect var numberOfButtons 3");
    run("expect var TSTitem1 true");
    run("expect slot 1 2");
}

TEST_F(SceneMachineryTest, LeavingThroughThePanelMidPuzzleTakesEveryListenerOffAndTheNextEntryStartsOver) {
    startWith(1, 2);
    run("tap playBut");
    expectScene(1);
    takeTheItem();
    run("tap LV1asi1");
    run("expect lit 1");
    run("tap TSTgoDial");
    run("tap TSTdial");
    run("tap TSTbadge");
    EXPECT_EQ(level->badgeTaps, 1) << "the badge's listener outlives the hub's scene";
    EXPECT_EQ(level->releases, 3) << "the go-button's own release already falls on the dial's scene";
    const auto badge = held("TSTbadge");
    const auto dial = held("TSTdial");
    const auto backButton = held("TSTback");
    const auto slot = held("LV1asi1");
    ASSERT_TRUE(tapListened(dial, "tst_dial") && tapListened(backButton, "tst_back3"));
    ASSERT_TRUE(checkerOn("tst_checkCH3"));
    ASSERT_TRUE(tapListened(slot, "LV1inv1"));

    run("tap optionsBut");
    run("tap valikud.goTo");
    run("expect frame menuScreen");
    EXPECT_FALSE(tapListened(dial, "tst_dial"));
    EXPECT_FALSE(tapListened(backButton, "tst_back3"));
    EXPECT_FALSE(checkerOn("tst_checkCH3"));
    EXPECT_FALSE(tapListened(slot, "LV1inv1"));
    EXPECT_FALSE(tapListened(badge, "tst_badge"));
    EXPECT_FALSE(runtime().stage().hasListener(rt::events::MouseUp, rt::ListenerKey("tst_releaseCH3", level)));
    run("expect var LV1kasInstallitud false");
    run("expect var TSTdialFrame 2");

    run("tap playBut");
    expectScene(1);
    for (const char* flag : {"TSTitem1", "TSTopen", "TSTcupboardOpen", "TSTlooked"}) run(std::string("expect var ") + flag + " false");
    run("expect var TSTdialFrame 1");
    for (int k = 1; k <= 5; ++k) {
        run("expect slot " + std::to_string(k) + " 1");
        run("expect unlit " + std::to_string(k));
    }
    EXPECT_EQ(clipAt("LV1kogum").numChildren(), 0u);
    run("tap TSTgoDial");
    EXPECT_EQ(clipAt("TSTdial").currentFrame(), 1);
}

TEST_F(SceneMachineryTest, ABackButtonWhoseConditionsAllFailDoesNothingAndPlaysNothing) {
    startWith(1);
    enterFromLevelSelect();
    run("tap TSTgoDial");
    run("expect sound walkPast");
    rt::LogCapture log;
    run("tap TSTback");
    expectScene(3);
    EXPECT_EQ(countOf(log, "sound"), 0u) << "no effect started";
    EXPECT_TRUE(tapListened(held("TSTback"), "tst_back3")) << "the scene was not torn down";
    // Once a condition holds the same button goes back, with walkBak.
    level->TSTitem1 = true;
    run("tap TSTback");
    expectScene(1);
    run("expect sound walkBak");
}

TEST_F(SceneMachineryTest, FrameCheckersActInTheirThreeWays) {
    startWith(1);
    enterFromLevelSelect();

    // Stays attached behind its done flag, inert on later frames and later visits.
    run("tap TSTgoCupboard");
    run("tap TSTcupboard");
    wait(500);
    EXPECT_EQ(level->looks, 1);
    EXPECT_TRUE(checkerOn("tst_lookCH5"));
    run("tap TSTclose");
    EXPECT_FALSE(checkerOn("tst_lookCH5"));
    run("tap TSTcupboard");
    wait(500);
    EXPECT_EQ(level->looks, 1);
    EXPECT_TRUE(checkerOn("tst_lookCH5"));

    // Holds when its scene is shown: acts on the scene's first frame and takes itself off.
    run("tap TSTitem");
    expectScene(6);
    EXPECT_EQ(level->firstFrameActs, 0);
    runtime().runFrame();
    EXPECT_EQ(level->firstFrameActs, 1);
    run("expect sound tick");
    EXPECT_FALSE(checkerOn("tst_firstCH6"));
    wait(500);
    EXPECT_EQ(level->firstFrameActs, 1);
    expectScene(6);
    EXPECT_TRUE(tapListened(held("TSTclose"), "tst_close6")) << "the scene stays with its hotspots";

    // Runs the teardown, which takes it off, and moves; the dial's last frame is its saved frame.
    run("tap TSTclose");
    run("tap TSTback");
    run("tap TSTgoDial");
    for (int i = 0; i < 3; ++i) run("tap TSTdial");
    EXPECT_TRUE(checkerOn("tst_checkCH3"));
    runtime().runFrame();
    expectScene(2);
    run("expect sound safeDoor");
    run("expect var TSTopen true");
    run("expect var TSTdialFrame 4");
    EXPECT_FALSE(checkerOn("tst_checkCH3"));
}

TEST_F(SceneMachineryTest, ToggleAndSavedClipFrame) {
    startWith(1);
    enterFromLevelSelect();
    run("tap TSTgoCupboard");
    for (int i = 0; i < 3; ++i) {
        run("tap TSTcupboard");
        expectScene(5);
        run("expect sound openChest");
        run("expect var TSTcupboardOpen true");
        run("tap TSTclose");
        expectScene(4);
        run("expect sound openChest");
        run("expect var TSTcupboardOpen false");
    }
    EXPECT_FALSE(checkerOn("tst_lookCH5"));
    // With the item taken, opening goes straight to the empty cupboard, and closing comes back.
    run("tap TSTcupboard");
    run("tap TSTitem");
    run("tap TSTclose");
    run("tap TSTcupboard");
    expectScene(6);
    run("tap TSTclose");
    expectScene(4);
    run("tap TSTback");

    // The dial keeps its frame from one visit to the next.
    run("tap TSTgoDial");
    run("tap TSTdial");
    run("tap TSTdial");
    run("tap TSTback");
    run("tap TSTgoDial");
    EXPECT_EQ(clipAt("TSTdial").currentFrame(), 3);
}

// A handler may tear down first and move last, with an effect of a loop count between; a control
// the restore puts out of reach takes no taps on later visits.
TEST_F(SceneMachineryTest, TeardownFirstLoopedEffectsAndUntappableControls) {
    startWith(1);
    enterFromLevelSelect();
    run("tap TSTgoCupboard");
    run("tap TSThandle");
    expectScene(1);
    run("expect sound putPlace");
    EXPECT_EQ(game().sound.myFXChan->loops(), 2);
    run("expect var TSThandleOn true");

    run("tap TSTgoCupboard");
    EXPECT_FALSE(at("TSThandle").mouseEnabled);
    const rt::Rect r = at("TSThandle").stageBounds();
    run("tap-at " + std::to_string(r.x + 10) + " " + std::to_string(r.y + 10));
    expectScene(4);
    run("expect sound walkPast");
}

struct ExitCase {
    int level;
    const char* next;
    bool promotion;
    bool share;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << "the exit of level " << c.level;
}

class LevelExitTest : public SceneMachineryTest, public ::testing::WithParamInterface<ExitCase> {};

// In order: the full-screen content event, levComp, the door-open view's teardown, the uninstall,
// the move; after levels 8 and 12 the promotion dialog, after 12 the share sheet; the interstitial
// is asked for a second later. The options panel, left open, stays open.
TEST_P(LevelExitTest, TheExitsEffectsComeInOrder) {
    const ExitCase c = GetParam();
    startWith(c.level);
    fw::LibConsts.manifest->is_show_promotion_on_gameing = true;
    enterFromLevelSelect();
    takeTheItem();
    openTheDoor();
    const auto slot = held(level->inventory.slotName(1));
    run("tap optionsBut");
    wait(1500);

    // Each line with the frame shown and the installed flag at the moment it was written.
    struct Line {
        std::string text;
        int frame;
        bool installed;
    };
    std::vector<Line> lines;
    const int target = game().frameOfLabel(c.next);
    auto previous = rt::setLogSink([&](std::string_view l) {
        lines.push_back({std::string(l), game().currentFrame(), level->kasInstallitud});
    });
    run("tap TSTexit");
    wait(999);
    const size_t beforeTheSecond = lines.size();
    wait(2);
    rt::setLogSink(previous);

    const auto index = [&](auto holds) {
        const auto it = std::find_if(lines.begin(), lines.end(), holds);
        return it == lines.end() ? std::string::npos : static_cast<size_t>(it - lines.begin());
    };
    const auto saying = [&](std::string_view needle) {
        return index([&](const Line& l) { return l.text.find(needle) != std::string::npos; });
    };
    const size_t adEvent = saying("ad_fullscreen_show_handler");
    const size_t levComp = saying("[sound] levComp");
    const size_t teardown = saying("the door-open view torn down");
    const size_t moved = index([&](const Line& l) { return l.frame == target; });
    ASSERT_NE(moved, std::string::npos);
    EXPECT_LT(adEvent, levComp);
    EXPECT_LT(levComp, teardown);
    EXPECT_LT(teardown, moved);
    EXPECT_TRUE(lines[teardown].installed);
    EXPECT_FALSE(lines[moved].installed) << "the uninstall comes before the move";
    EXPECT_FALSE(tapListened(slot, level->inventory.handlerName(1)));
    const size_t dialog = saying("[dialog]");
    const size_t share = saying("[link] share");
    if (c.promotion) {
        ASSERT_NE(dialog, std::string::npos);
        EXPECT_EQ(lines[dialog].frame, target) << "asked for once the move is made";
    } else {
        EXPECT_EQ(dialog, std::string::npos);
    }
    if (c.share) {
        EXPECT_LT(dialog, share);
        EXPECT_NE(share, std::string::npos);
    } else {
        EXPECT_EQ(share, std::string::npos);
    }
    const size_t interstitial = saying("showInterstitial");
    EXPECT_GE(interstitial, beforeTheSecond) << "the interstitial is asked for 1000 ms later";
    EXPECT_NE(interstitial, std::string::npos);

    run(std::string("expect frame ") + c.next);
    EXPECT_EQ(panelY(), GameTimeline::kPanelOpenY);
    // The end screen hides the options button; a level's first scene keeps it.
    run(c.level == 12 ? "expect hidden optionsBut" : "expect visible optionsBut");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelExitTest,
                         ::testing::Values(ExitCase{1, "lefkalv2", false, false}, ExitCase{8, "lefkalv9", true, false},
                                           ExitCase{12, "l6pp", true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(SceneMachineryTest, SlotProbesSayWhatTheyFound) {
    startWith(1);
    EXPECT_TRUE(fails("expect slot 1 1"));
    enterFromLevelSelect();
    takeTheItem();
    run("expect slot 1 2");
    run("expect unlit 1");
    run("tap LV1asi1");
    run("expect sound valikItem");
    run("expect lit 1");
    run("expect unlit 2");
    const auto failure = [this](const std::string& line) {
        std::optional<headless::Command> c;
        EXPECT_FALSE(headless::parseLine(line, 1, c));
        return headless::runCommand(*host, *c).value_or("");
    };
    EXPECT_EQ(failure("expect slot 1 4"), "line 1: expected LV1asi1 in state 4, found 2");
    EXPECT_EQ(failure("expect unlit 1"), "line 1: expected LV1asi1 unlit, found it lit");
    EXPECT_EQ(failure("expect lit 2"), "line 1: expected LV1asi2 lit, found it unlit");
    EXPECT_EQ(failure("expect slot 6 1"), "line 1: slot 6 is not one of 1 to 5");
    run("tap optionsBut");
    run("tap valikud.goTo");
    EXPECT_EQ(failure("expect lit 1"), "line 1: no level is being played (frame 2)");
}

// A level whose tables a test gives, to see what the machinery refuses.
class TableLevel final : public Level {
public:
    using Level::Hotspot;
    using Level::Scene;
    explicit TableLevel(GameTimeline& game) : Level(game, 1) {}
    void resetFlags() override {}
    void scenes(std::vector<Scene> table) { defineScenes(std::move(table)); }
    void hotspots(std::vector<Hotspot> table) { defineHotspots(std::move(table)); }

protected:
    void registerFlags(MemberRegistry&) override {}
};

TEST_F(SceneMachineryTest, TablesThatNameAPlaceTwiceOrOneTheLevelLacksAreRefused) {
    start();
    TableLevel level(game());
    const auto none = [] {};
    EXPECT_NO_THROW(level.scenes({{1, none}, {15, none}}));
    EXPECT_THROW(level.scenes({{2, none}, {2, none, none}}), std::invalid_argument);
    EXPECT_THROW(level.scenes({{16, none}}), std::invalid_argument) << "level 1 has 15 scenes";
    EXPECT_NO_THROW(level.hotspots({{"GOlv1fr4", {{1, "a"}, {2, "b"}}, none}, {2, "GOlv1fr8", "c", none}}));
    EXPECT_THROW(level.hotspots({{"GOlv1fr4", {{1, "a"}, {1, "b"}}, none}}), std::invalid_argument);
    EXPECT_THROW(level.hotspots({{0, "GOlv1fr4", "a", none}}), std::invalid_argument);
}

}  // namespace
}  // namespace game
