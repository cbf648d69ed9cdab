/*
 * Tests play scripts at two levels: commands parsed and run in this process against a small
 * made-up game, and the built program run through a shell for its exit codes and messages. Fixture
 * writes the stage description to a temporary folder, starts an AppHost on it and offers run(),
 * which turns a script into the text of its first failure. Most expectations therefore compare
 * that text with an empty string or a message. The start-up check builds a host of its own, and
 * the value tests call the conversion functions directly.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "program/shell.h"
#include "runtime/dialogs.h"
#include "runtime/fixture.h"
#include "runtime/log.h"
#include "runtime/native_extension.h"

namespace headless {
namespace {

// A three-frame game: a hub with a door and a key that lives on frames 1-2, a close-up, and
// an exit. Tapping the key counts and moves to the close-up; the door moves to the exit.
const char* kStage = R"({
  "frameCount": 3,
  "frames": [{"frame": 1, "label": "hub", "caption": "hub"}, {"frame": 2, "label": "close", "caption": "close-up"},
             {"frame": 3, "label": "exit", "caption": "exit"}],
  "instances": [
    {"name": "key", "kind": "button", "frames": [1, 2], "rect": [10, 10, 50, 50], "caption": "a key"},
    {"name": "cover", "kind": "button", "frames": 2, "rect": [0, 0, 800, 480], "caption": "a cover over all"},
    {"name": "door", "kind": "button", "frames": 1, "rect": [100, 100, 100, 200], "caption": "door"},
    {"name": "panel", "kind": "clip", "frames": [1, 3], "rect": [600, 0, 200, 100],
     "clip": {"children": [{"name": "knob", "kind": "button", "rect": [0, 0, 20, 20]}]}},
    {"name": "latch", "kind": "button", "frames": 3, "rect": [300, 300, 40, 40], "caption": "a latch"},
    {"name": "shade", "kind": "shape", "frames": 3, "rect": [290, 290, 100, 100], "caption": "art over the latch"},
    {"name": "above", "kind": "clip", "frames": 1, "rect": [0, -160, 800, 150],
     "clip": {"children": [{"name": "back", "kind": "button", "rect": [20, 15, 160, 55]}]}},
    {"name": "edge", "kind": "button", "frames": 1, "rect": [-80, 300, 100, 40]}
  ]
})";

// GoogleTest makes a new Fixture for each test, so the data folder, the host and the tap count
// start fresh. The listeners set up below hold pointers into this object and into the stage root.
struct Fixture : ::testing::Test {
    rt::testing::TempFolder folder;
    // Copied from folder, so folder has to be declared before it.
    const std::filesystem::path dir = folder.path;
    int keyTaps = 0;
    std::unique_ptr<AppHost> host;

    void SetUp() override {
        std::filesystem::create_directories(dir / "assets/stage");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the host reads it.
        std::ofstream(dir / "assets/stage/timeline.json") << kStage;
        registerAllCommands();
        rt::RuntimeOptions o;
        o.dataDir = dir / "data";
        o.assetDir = dir / "assets";
        // Only the stage is made up; the settings are the ones in the source tree.
        o.settings = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/settings.json";
        // The host calls this to build the game. The root is handed over by the return, so the
        // listeners keep a plain pointer to it rather than a share in it.
        host = std::make_unique<AppHost>(o, [this](rt::Runtime& rt) {
            auto root = makeTimelineRoot(rt);
            // The key and door listeners are added by frame 1's script, so a test has to let that
            // script run, usually with "wait 100", before tapping either.
            root->addFrameScript(1, [this, r = root.get()] {
                r->get("key").addEventListener(rt::events::MouseDown, "key", [this, r](rt::Event&) {
                    ++keyTaps;
                    r->gotoAndStop("close");
                });
                r->get("door").addEventListener(rt::events::MouseDown, "door", [r](rt::Event&) { r->gotoAndStop(3); });
            });
            // Added once, outside any frame script: panel spans frames 1 to 3, so its knob leads
            // back to the hub from each of them.
            root->get("panel.knob").addEventListener(rt::events::MouseDown, "knob", [r = root.get()](rt::Event&) {
                r->gotoAndStop(1);
            });
            return root;
        });
        // start() gives back an error or nothing. A fatal failure in SetUp keeps the test's body
        // from running on a host that did not start.
        ASSERT_FALSE(host->start());
    }
    // The host goes first, while the folder its data and assets lie in still exists.
    void TearDown() override { host.reset(); }

    // Runs script lines; the first failure's text, or empty.
    std::string run(const std::string& script) {
        std::vector<Command> commands;
        // The whole script is parsed before any of it runs, so a mistake on the last line stops
        // the first one too. With no file name given, errors begin with "line N".
        if (auto err = parseScript(script, commands)) return *err;
        for (const auto& c : commands)
            if (auto err = runCommand(*host, c)) return *err;
        return {};
    }
};

// Later entries in kStage lie above earlier ones. On frame 2 cover therefore hides key, which
// stands before it, but not panel, which comes after it, and the knob can still be tapped there.
TEST_F(Fixture, ASyntheticPlayThroughExercisesSpansListenersAndTaps) {
    EXPECT_EQ(run(R"(
        wait 100            # the first frame runs frame 1's script
        expect frame hub
        expect visible key
        expect hidden cover
        tap key
        expect frame close
        expect frame 2
        expect visible cover
        tap panel.knob      # a listener on an instance that spans every frame outlives the moves
        expect frame hub
        tap door
        expect frame exit
        expect hidden key
        tap panel.knob
        tap key
    )"), "");
    // Frame 1 is entered three times, at the start and after each tap on the knob, and its script
    // adds the key's listener under the same name. A listener that piled up would count more than
    // one for the last tap.
    EXPECT_EQ(keyTaps, 2);
}

// Positions in messages are on the stage, not in the parent: above lies at y -160 and its child
// back at 15 inside it, so back begins at -145 and, 55 high, ends at -90.
TEST_F(Fixture, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 100\nexpect frame close", "line 2: expected frame \"close\", found \"hub\" (frame 1)"},
        {"expect frame 3", "line 1: expected frame 3, found \"hub\" (frame 1)"},
        {"expect frame nowhere", "line 1: no frame is labelled \"nowhere\""},
        {"tap ghost", "line 1: no instance \"ghost\" on the stage (frame 1, \"hub\")"},
        {"wait 100\ntap key\ntap key", "line 3: instance \"key\" cannot be touched: covered by \"cover\""},
        {"wait 100\ntap door\ntap latch", "line 3: instance \"latch\" cannot be touched: covered by \"shade\""},
        {"wait 100\ntap door\nexpect visible door", "line 3: expected \"door\" visible: no instance"},
        {"expect stored s k 1", "line 1: expected store \"s\" to hold k = 1, found no such key"},
        {"expect slot 1 2", "line 1: the game is not running"},
        {"wait soon", "line 1: wait takes milliseconds, found \"soon\""},
        {"wait 100\nwait 86400001", "line 2: wait takes at most a day (86400000 ms), found 86400001"},
        {"tap-at 10 ten", "line 1: a point is two numbers, found \"10 ten\""},
        // A panel kept above the stage until it slides in is not there to be touched.
        {"wait 100\ntap above.back",
         "line 2: instance \"above.back\" is outside the visible stage: it lies at (20, -145) to (180, -90), "
         "the stage at (0, 0) to (800, 480)"},
        {"key home", "line 1: key is back, menu or labels, found \"home\""},
        {"jump 3", "line 1: unknown command \"jump\""},
        {"tap", "line 1: tap takes 1 argument, found 0"},
        {"expect frame 1 2", "line 1: expect frame takes 1 argument, found 2"},
    };
    for (const auto& c : cases) {
        // Each case begins on the hub again, whatever frame the one before it ended on.
        ASSERT_FALSE(host->restart());
        // Only the beginning is compared, so a message may go on after the expected text. A result
        // shorter than that text still fails.
        EXPECT_EQ(run(c.script).substr(0, std::string(c.error).size()), c.error) << c.script;
    }
}

// Words that could never run are refused as the script is read, before anything has run.
TEST_F(Fixture, WordsThatCannotRunAreRefusedWhenTheScriptIsRead) {
    for (const char* script : {"wait 100\nwait abc", "wait 1e9", "wait -1", "key home", "press 1", "move a b"}) {
        std::vector<Command> commands;
        EXPECT_TRUE(parseScript(script, commands, "t.play")) << script;
    }
    std::vector<Command> commands;
    EXPECT_EQ(parseScript("wait 100\n\nwait abc\n", commands, "dir/t.play").value_or(""),
              "dir/t.play:3: wait takes milliseconds, found \"abc\"");
    // The limit itself is allowed, fractions are numbers, and a point off the stage is accepted by
    // the parser; where it lies matters only when the command runs.
    EXPECT_FALSE(parseScript("wait 86400000\nwait 0.5\ntap-at -5 3.5", commands, "t.play")) << "a day, at most";
}

// What the device shows over the game takes a touch or key before the game could, as the window's
// overlays take a click: the command fails, naming it, until the script closes it.
TEST_F(Fixture, WhatTheDeviceShowsOverTheGameCoversIt) {
    ASSERT_EQ(run("wait 100"), "");
    // Shown through the runtime's service, not by the game, so the test depends on no listener to
    // open it.
    host->runtime().service<rt::Dialogs>().showList("Quit Game", "Sure?", {"Yes", "No"});
    const std::string dialog = ": covered by the dialog \"Quit Game\"";
    const std::pair<const char*, std::string> refused[] = {
        {"tap door", "line 1: instance \"door\" cannot be touched" + dialog},
        {"tap-at 150 150", "line 1: the stage at (150, 150) cannot be touched" + dialog},
        {"press 150 150", "line 1: the stage at (150, 150) cannot be touched" + dialog},
        {"rub door", "line 1: instance \"door\" at (100, 100) cannot be touched" + dialog},
        {"key back", "line 1: key back cannot reach the game" + dialog},
    };
    // A refused command leaves the dialog open, so the same one covers the game for all five.
    for (const auto& [script, error] : refused) EXPECT_EQ(run(script), error);
    // Answers count from 1, so this picks "No". The same tap that was refused above now reaches
    // the door and moves the game to frame 3.
    EXPECT_EQ(run("answer 2\ntap door\nexpect frame exit"), "");

    // A touch that began on the game goes on there, under a dialog its press opened.
    int moves = 0, releases = 0;
    auto& stage = host->runtime().stage();
    // Stands in for a game that opens a dialog from a press: the dialog is up before the touch has
    // moved or been released.
    stage.addEventListener(rt::events::MouseDown, "opens", [this](rt::Event&) {
        host->runtime().service<rt::Dialogs>().showList("Asked", "", {"OK"});
    });
    stage.addEventListener(rt::events::MouseMove, "moves", [&](rt::Event&) { ++moves; });
    stage.addEventListener(rt::events::MouseUp, "releases", [&](rt::Event&) { ++releases; });
    // On frame 3 no instance lies at (500, 300), so the stage itself takes the press. The move and
    // the release must pass although a new touch would now be refused.
    EXPECT_EQ(run("press 500 300\nmove 510 300\nrelease 510 300\nexpect dialog Asked"), "");
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 1);
    ASSERT_EQ(run("answer 1"), "");
    // Left in place, it would open the dialog again on the next tap and cover what the ad checks
    // below are after.
    stage.removeEventListener(rt::events::MouseDown, "opens");

    // A banner covers where it stands; a full-screen ad everywhere, until it is closed.
    auto admob = rt::ExtensionContext::createExtensionContext("com.zelv.ane.ad.admob");
    ASSERT_TRUE(admob);
    admob->call("admobInitBanner", {320, 50, "unit"});
    admob->call("admobShowBanner", {8, ""});
    // The banner is 320 by 50, so it covers only part of the stage: (300, 450) lies under it,
    // while (235, 450) beside it and the back key still reach the game.
    EXPECT_EQ(run("tap-at 300 450"),
              "line 1: the stage at (300, 450) cannot be touched: covered by the admob banner ad");
    EXPECT_EQ(run("tap-at 235 450\nkey back"), "");
    admob->call("admobInitInterstitial", {"unit"});
    admob->call("admobCacheInterstitial", {""});
    // The script has the cached ad load before it is shown; the refusal below depends on the ad
    // being on the screen.
    ASSERT_EQ(run("ad mode scripted\nad load admob ok"), "");
    admob->call("admobShowInterstitial", {""});
    // Panel spans every frame, so the knob is there to be tapped and the ad alone is the reason
    // for the refusal.
    EXPECT_EQ(run("tap panel.knob"),
              "line 1: instance \"panel.knob\" cannot be touched: covered by the admob interstitial ad");
    EXPECT_EQ(run("ad close\ntap-at 700 200"), "");
}

// Part of an instance off the stage: the touch lands on the part a person can touch.
TEST_F(Fixture, ATapLandsOnThePartOfTheInstanceOnTheStage) {
    // The instance edge runs from x -80 to 20, so its middle, -30, is off the stage. The touch has
    // to land in the visible strip, from 0 up to 20.
    EXPECT_EQ(run("wait 100\ntap edge"), "");
    EXPECT_GE(host->runtime().stage().mouseX, 0);
    EXPECT_LT(host->runtime().stage().mouseX, 20);
    // A rub sweeps only what the screen shows: an instance reaching past the stage is refused.
    EXPECT_NE(run("rub edge").find("reaches beyond the visible stage"), std::string::npos);
}

// The restart sits between storing and expecting, so the later values come from what was kept. The
// count stored as 3 also matches 3.0, as numbers are compared by value.
TEST_F(Fixture, StoresKeepTheirValuesAcrossARestartAndTextsKeepTheirBlanks) {
    EXPECT_EQ(run(R"(
        store s count 3
        store s name two words here
        store s on true
        expect stored s count 3
        expect stored s name two words here
        restart
        expect stored s count 3.0
        expect stored s on true
    )"), "");
    // Shows that an expectation on a store can fail, without which the passes above would prove
    // little.
    EXPECT_NE(run("expect stored s count 4"), "");
    EXPECT_NE(run("expect stored s on false"), "");
}

// Fixture is not used here, because its SetUp demands a start without errors. The door covers
// (100, 100) to (200, 300) and the poster (80, 80) to (280, 380), so nothing of the door is left
// to touch on frame 2; on frame 1 there is no poster.
TEST(StartUpCheck, AHotspotThatArtDrawnAboveItCoversWhollyFailsTheStartAndSaysWhich) {
    rt::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path / "assets/stage");
    std::ofstream(folder.path / "assets/stage/timeline.json") << R"({"frameCount": 2, "instances": [
      {"name": "door", "kind": "button", "frames": [1, 2], "rect": [100, 100, 100, 200]},
      {"name": "poster", "kind": "shape", "frames": 2, "rect": [80, 80, 200, 300]}]})";
    rt::RuntimeOptions o;
    o.dataDir = folder.path / "data";
    o.assetDir = folder.path / "assets";
    o.settings = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/settings.json";
    AppHost host(o, [](rt::Runtime& rt) {
        // Declares that the game uses the door on frames 1 to 2, which is what the error on frame
        // 2 refers to.
        rt.instanceUses().require(1, 2, "door");
        return makeTimelineRoot(rt);
    });
    const auto err = host.start();
    // Fatal, because the next check reads through err.
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("\n  'door' is used on frame 2 but covered there by 'poster' drawn above it"), std::string::npos)
        << *err;
}

TEST(ScriptValues, NumbersBooleansAndTexts) {
    EXPECT_EQ(scriptValue("3"), 3);
    // Checked apart from the value, since equality with 3 does not show that it is held as an
    // integer.
    EXPECT_TRUE(scriptValue("3").is_number_integer());
    EXPECT_EQ(scriptValue("-2.5"), -2.5);
    EXPECT_EQ(scriptValue("true"), true);
    EXPECT_EQ(scriptValue("True"), "True");
    // A text counts as a number only when all of it is one; otherwise it stays as typed. Booleans
    // are taken in lower case only.
    EXPECT_EQ(scriptValue("3x"), "3x");
    EXPECT_TRUE(sameValue(rt::Json(2), scriptValue("2.0")));
    EXPECT_FALSE(sameValue(rt::Json("2"), scriptValue("3")));
    // A store may hold digits as text while the script's 2 is read as a number; the two still
    // count as the same.
    EXPECT_TRUE(sameValue(rt::Json("2"), scriptValue("2")));
}

// The program itself: exit codes for bad command lines and scripts.
int runProgram(const std::string& args, std::string* out = nullptr) {
    std::string text;
    const int status = programtest::runEscape(args, text);
    if (out) *out = text;
    return status;
}

// Status 0 is a run that passed. Status 1 is a script that failed while running, or settings that
// could not be read. Status 2 is a command line or script refused before anything ran.
TEST(Program, ExitCodesSayWhatWentWrong) {
    rt::testing::TempFolder folder;
    const auto& dir = folder.path;
    const std::string at = dir.string() + "/";
    // A folder under a script's name, for the case that expects it to be refused as one.
    std::filesystem::create_directories(dir / "folder.play");
    // The sizes sit just past the limits: wide.play's second line is 1 + 65536 = 65537 bytes. The
    // text of nul.play is given its length, 20, because a string built from a plain literal would
    // end at the NUL.
    struct Case {
        std::string file, text;
        int status;
        std::string message;
    } cases[] = {
        {"ok.play", "wait 100\n", 0, ""},
        {"fails.play", "wait 100\nexpect frame 267\n", 1, at + "fails.play:2: expected frame 267"},
        {"garbled.play", "wait 100\nfly away\n", 2, at + "garbled.play:2: unknown command \"fly\""},
        {"abc.play", "wait 100\nwait abc\n", 2, at + "abc.play:2: wait takes milliseconds, found \"abc\""},
        {"long.play", "wait 90000000\n", 2, at + "long.play:1: wait takes at most a day"},
        {"empty.play", "", 2, at + "empty.play: the script has no commands"},
        {"comments.play", "# only a comment\n\n", 2, at + "comments.play: the script has no commands"},
        {"folder.play", "", 2, "cannot read script " + at + "folder.play: it is a folder"},
        {"missing.play", "", 2, "cannot read script " + at + "missing.play: No such file or directory"},
        {"huge.play", std::string(5 * 1024 * 1024, '#'), 2,
         "cannot read script " + at + "huge.play: it is larger than 4194304 bytes"},
        {"wide.play", "wait 100\n#" + std::string(64 * 1024, ' ') + "\n", 2,
         at + "wide.play:2: the line is longer than 65536 bytes"},
        {"nul.play", std::string("wait 100\nwait 1\0 00\n", 20), 2, at + "nul.play:2: the line holds a NUL byte"},
        // A command that did nothing does not pass.
        {"key.play", "wait 100\nstore progress \xff 1\n", 1,
         at + "key.play:2: store \"progress\" refused the key: it is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        // One name is already taken by the folder made above, and missing.play must not exist.
        if (c.file != "missing.play" && c.file != "folder.play") std::ofstream(dir / c.file) << c.text;
        std::string out;
        EXPECT_EQ(runProgram("--headless --script " + (dir / c.file).string(), &out), c.status) << c.file << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
    std::string out;
    // Root reads whatever the permissions say.
    if (::geteuid() != 0) {
        std::ofstream(dir / "locked.play") << "wait 100\n";
        // Deleting a file needs rights on its folder, not on the file, so these permissions need
        // not be put back.
        std::filesystem::permissions(dir / "locked.play", std::filesystem::perms::none);
        EXPECT_EQ(runProgram("--headless --script " + (dir / "locked.play").string(), &out), 2);
        EXPECT_NE(out.find("locked.play: Permission denied"), std::string::npos) << out;
    }
    EXPECT_EQ(runProgram("--headless --bogus", &out), 2);
    EXPECT_NE(out.find("unknown option '--bogus'"), std::string::npos) << out;
    // A known option with a value it does not take, and next an option with its value left out,
    // end like an unknown option.
    EXPECT_EQ(runProgram("--headless --os windows", &out), 2);
    EXPECT_EQ(runProgram("--headless --script", &out), 2);
    // With no script named, commands are read from standard input. The redirection works because
    // the arguments pass through a shell.
    EXPECT_EQ(runProgram("--headless < " + (dir / "ok.play").string()), 0) << "commands from standard input";
    // The deployment settings are read at the start; without them the program does not start.
    EXPECT_EQ(runProgram("--headless --settings " + (dir / "none.json").string() + " --script " +
                             (dir / "ok.play").string(),
                         &out),
              1);
    EXPECT_NE(out.find("settings file"), std::string::npos) << out;
    // An endless device in their place is refused at once, not read on for ever.
    EXPECT_EQ(runProgram("--headless --settings /dev/zero --script " + (dir / "ok.play").string(), &out), 1);
    EXPECT_NE(out.find("settings file /dev/zero cannot be read: it is a device, not a file"), std::string::npos)
        << out;
}

}  // namespace
}  // namespace headless
