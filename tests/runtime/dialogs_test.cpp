/*
 * Checks the queue of dialogs: one is open at a time, later ones wait, and pressing a button runs
 * its action, closes the dialog and lets the next one show. Buttons are numbered from 1, and press
 * answers with an error text, or with nothing when the press was accepted. The tests stand in for
 * the user by calling press, and watch the log, the backend callback and the list of shown
 * dialogs.
 */
#include "runtime/dialogs.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "runtime/log.h"

namespace rt {
namespace {

using testing::RuntimeTest;

class DialogsTest : public RuntimeTest {
  protected:
    Dialogs& dialogs() { return runtime->service<Dialogs>(); }
    // Needs an open dialog, as current() is null when none is open and is not checked here.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& b : dialogs().current()->buttons) out.push_back(b.label);
        return out;
    }
};

TEST_F(DialogsTest, AlertRunsOnlyThePressedButtonsActionOnceAndCloses) {
    // Both passes use the same service, so the second also depends on the first dialog having
    // closed completely.
    for (int pressed : {1, 2}) {
        std::string ran;
        dialogs().alert("Next Game", "Continue!", {"No", [&] { ran += "no"; }},
                        {"Yes", [&] { ran += "yes"; }});
        ASSERT_NE(dialogs().current(), nullptr);
        EXPECT_EQ(dialogs().current()->title, "Next Game");
        EXPECT_EQ(dialogs().current()->message, "Continue!");
        EXPECT_EQ(labels(), (std::vector<std::string>{"No", "Yes"}));
        EXPECT_FALSE(dialogs().press(pressed));
        EXPECT_EQ(ran, pressed == 1 ? "no" : "yes");
        EXPECT_EQ(dialogs().current(), nullptr);
        // A late second press finds nothing open and must not run the action again.
        EXPECT_EQ(dialogs().press(pressed), "no dialog is open");
        EXPECT_EQ(ran, pressed == 1 ? "no" : "yes");
    }
}

TEST_F(DialogsTest, ListDialogPairsActionsWithLabelsAndRefusesMissingButtons) {
    std::string ran;
    // Actions pair with labels by position, so "No", the third label, has none.
    dialogs().showList("Quit Game", "Are you sure?", {"More Games", "Yes", "No"},
                       {[&] { ran += "more"; }, [&] { ran += "yes"; }});
    EXPECT_EQ(labels(), (std::vector<std::string>{"More Games", "Yes", "No"}));
    EXPECT_EQ(dialogs().press(0), "the dialog \"Quit Game\" has 3 buttons, found button 0");
    EXPECT_EQ(dialogs().press(4), "the dialog \"Quit Game\" has 3 buttons, found button 4");
    ASSERT_NE(dialogs().current(), nullptr);  // a wrong press leaves it open
    EXPECT_FALSE(dialogs().press(3));         // a label without an action only closes
    EXPECT_EQ(ran, "");
    EXPECT_EQ(dialogs().current(), nullptr);

    dialogs().showList("Quit Game", "Are you sure?", {"More Games", "Yes", "No"});
    EXPECT_FALSE(dialogs().press(1));
    EXPECT_EQ(ran, "");
}

TEST_F(DialogsTest, DialogWithoutButtonsIsRefused) {
    LogCapture log;
    // Such a dialog could not be answered, so it is logged and dropped instead of being queued.
    dialogs().showList("Empty", "nothing to press", {});
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_TRUE(log.contains("[runtime] refused to show dialog \"Empty\""));
    dialogs().alert("A", "a", {"1", nullptr}, {"2", nullptr});
    EXPECT_EQ(dialogs().current()->title, "A");  // the refused one held nothing up
}

TEST_F(DialogsTest, SecondDialogWaitsItsTurnAndActionsQueueBehindWaitingOnes) {
    LogCapture log;
    std::vector<std::string> backend;
    // The backend is told of each dialog as it shows and gets null once none is left, recorded
    // here as "-".
    dialogs().setBackend([&](const Dialog* d) { backend.push_back(d ? d->title : "-"); });
    std::string ran;
    dialogs().alert("First", "1",
                    {"No",
                     [&] {
                         ran += "first;";
                         // Asked for from inside an answer: after the one waiting.
                         dialogs().alert("Third", "3", {"No", nullptr}, {"Yes", nullptr});
                     }},
                    {"Yes", nullptr});
    dialogs().showList("Second", "2", {"OK"}, {[&] { ran += "second;"; }});

    EXPECT_EQ(dialogs().current()->title, "First");
    // The count leaves out the open dialog.
    EXPECT_EQ(dialogs().waiting(), 1u);
    EXPECT_TRUE(log.contains("[dialog] \"First\": 1 [No | Yes]"));
    EXPECT_FALSE(log.contains("\"Second\""));  // traced when it shows, not when asked for

    EXPECT_FALSE(dialogs().press(1));
    EXPECT_EQ(dialogs().current()->title, "Second");
    EXPECT_TRUE(log.contains("[dialog] \"Second\": 2 [OK]"));
    // The waiting one is now "Third": the first answer's action queued it behind "Second", which
    // then moved up to be shown.
    EXPECT_EQ(dialogs().waiting(), 1u);
    EXPECT_FALSE(dialogs().press(1));
    EXPECT_EQ(dialogs().current()->title, "Third");
    EXPECT_FALSE(dialogs().press(2));
    EXPECT_EQ(dialogs().current(), nullptr);

    EXPECT_EQ(ran, "first;second;");
    // There is a single "-" at the end, so between dialogs the backend goes straight from one to
    // the next.
    EXPECT_EQ(backend, (std::vector<std::string>{"First", "Second", "Third", "-"}));
    ASSERT_EQ(dialogs().shown().size(), 3u);
    EXPECT_EQ(dialogs().shown()[1].labels, std::vector<std::string>{"OK"});
}

}  // namespace
}  // namespace rt
