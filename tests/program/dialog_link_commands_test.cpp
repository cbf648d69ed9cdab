/*
 * Drives the answer, expect dialog and expect opened commands against a host running the shipped
 * assets. Tests open dialogs and links directly through the runtime's services, then run single
 * script lines and compare the text that comes back. An empty text means that the line held. Lines
 * in one test share the same host, so what is open or was opened last carries over to the next
 * line.
 */
#include <gtest/gtest.h>

#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/script.h"
#include "runtime/dialogs.h"
#include "runtime/fixture.h"
#include "runtime/links.h"

namespace headless {
namespace {

// The host is declared after the folder and so is destroyed first, while its data folder still
// exists.
class DialogLinkCommandsTest : public ::testing::Test {
  protected:
    rt::testing::TempFolder folder;
    std::unique_ptr<AppHost> host;

    void SetUp() override {
        registerAllCommands();
        rt::RuntimeOptions o;
        o.dataDir = folder.path;
        o.assetDir = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets";
        host = std::make_unique<AppHost>(o, makeTimelineRoot);
        auto err = host->start();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use host
        // without checking it.
        ASSERT_FALSE(err) << *err;
    }
    // Runs one script line; what went wrong, or empty when it held.
    std::string run(const std::string& line) {
        std::optional<Command> c;
        if (auto err = parseLine(line, 7, c)) return *err;
        auto r = runCommand(*host, *c);
        return r ? *r : "";
    }
    rt::Dialogs& dialogs() { return host->runtime().service<rt::Dialogs>(); }
    rt::LinkOpener& links() { return host->runtime().service<rt::LinkOpener>(); }
};

TEST_F(DialogLinkCommandsTest, AnswerNeedsAnOpenDialogAndAButtonItHas) {
    EXPECT_EQ(run("answer 1"),
              "line 7: expected a dialog to answer with button 1, found no dialog open");
    // No dialog is open here either, yet the complaint is about the number: its form is checked
    // before a dialog is looked for.
    EXPECT_EQ(run("answer 0"), "line 7: answer takes a button number from 1, found \"0\"");
    EXPECT_EQ(run("answer one"), "line 7: answer takes a button number from 1, found \"one\"");

    std::string ran;
    dialogs().alert(
        "Next Game", "Continue!", {"No", [&] { ran += "no"; }},
        {"Yes", [&] { links().open("https://play.google.com/store/apps/details?id=air.x"); }});
    // A refused answer leaves the dialog open, so the next line can still answer it.
    EXPECT_EQ(run("answer 3"),
              "line 7: cannot answer 3: the dialog \"Next Game\" has 2 buttons, found button 3");
    // Buttons count from 1, so 2 runs the "Yes" callback, which opens the link checked below. The
    // text in ran stays empty because the "No" callback is not run.
    EXPECT_EQ(run("answer 2"), "");
    EXPECT_EQ(ran, "");
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_EQ(run("expect opened details?id=air.x"), "");
}

TEST_F(DialogLinkCommandsTest, ExpectDialogReadsTitleOrMessageToTheEndOfTheLine) {
    EXPECT_EQ(run("expect dialog Quit Game"),
              "line 7: expected a dialog showing \"Quit Game\", found no dialog open");
    dialogs().showList("Quit Game", "Are you sure you want quit the game?",
                       {"More Games", "Yes", "No"});
    // The second dialog waits behind the first. "Rate" is not found until answer 3 has closed
    // "Quit Game".
    dialogs().alert("Rate", "Give us 5 star rate", {"No", nullptr}, {"Yes", nullptr});
    EXPECT_EQ(run("expect dialog Quit Game"), "");
    // Part of the message is enough, and the trailing comment is not taken as part of the text
    // sought.
    EXPECT_EQ(run("expect dialog you want quit  # a comment"), "");
    EXPECT_EQ(run("expect dialog Rate"),
              "line 7: expected a dialog showing \"Rate\", found dialog \"Quit Game\": \"Are you "
              "sure you want quit the game?\"");
    EXPECT_EQ(run("answer 3"), "");
    EXPECT_EQ(run("expect dialog 5 star rate"), "");
}

TEST_F(DialogLinkCommandsTest, ExpectOpenedSeesTheLastLinkOrShare) {
    EXPECT_EQ(
        run("expect opened play.google"),
        "line 7: expected the last opened link to contain \"play.google\", found nothing opened");
    links().open("samsungapps://ProductDetail/air.x");
    EXPECT_EQ(run("expect opened ProductDetail/air.x"), "");
    links().open("javascript:alert(1)");  // refused: not what was opened last
    EXPECT_EQ(run("expect opened samsungapps://"), "");
    links().share("Game?", "Try to beat my Highscore in: #Game?# for android @ https://x.example/y",
                  "Share");
    EXPECT_EQ(run("expect opened for android @ https://x.example/y"), "");
    // A share takes the place of the link opened before it, so the old link no longer matches. The
    // title and the text are reported joined by a colon.
    EXPECT_EQ(run("expect opened samsungapps"),
              "line 7: expected the last opened link to contain \"samsungapps\", found the share "
              "sheet with "
              "\"Game?: Try to beat my Highscore in: #Game?# for android @ https://x.example/y\"");
}

}  // namespace
}  // namespace headless
