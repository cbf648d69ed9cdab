/*
 * These tests send key events to the stage and follow what KeyboardManager does with them. Back
 * opens a quit dialog through the dialog service, and only the answer given there leads to an exit
 * or a link. Menu toggles a monitor on the stage in debug builds. The last tests call the dialog
 * wrapper directly, to check how actions and texts are matched to buttons.
 */
#include "utils/keyboard_manager.h"

#include <gtest/gtest.h>

#include "debug/movie_monitor.h"
#include "model/my_dialog_for_ios_and_android.h"
#include "model/services_fixture.h"
#include "utils/ane_util.h"

namespace fw {
namespace {

class KeyboardManagerTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        KeyboardManager::getInstance().initialize();
    }
    // Sends a key as the device does, and returns whether its default action was prevented.
    bool key(int code) {
        rt::Event e(rt::events::KeyDown, true);
        e.keyCode = code;
        // Handlers work on this same event object, so the flag they set can be read back from it
        // after the frame.
        runtime->stage().dispatchEvent(e);
        runtime->runFrame();
        return e.isDefaultPrevented();
    }
    // Answers the open dialog with button n (1 = first) and delivers the answer.
    void answer(int n) {
        // The result of press tests false when the dialog took the answer.
        ASSERT_FALSE(dialogs().press(n));
        runtime->runFrame();
        runtime->runFrame();
    }
};

TEST_F(KeyboardManagerTest, BackShowsTheQuitDialogAndNeverEndsTheAppItself) {
    EXPECT_TRUE(key(rt::keys::Back));
    const rt::Dialog* d = dialogs().current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title, "Quit Game");
    EXPECT_EQ(d->message, "Are you sure you want quit the game?");
    ASSERT_EQ(d->buttons.size(), 3u);
    EXPECT_EQ(d->buttons[0].label, "More Games");
    EXPECT_EQ(d->buttons[1].label, "Yes");
    EXPECT_EQ(d->buttons[2].label, "No");
    // An unanswered dialog must not end the app, however long it stays open.
    runtime->advance(10000);
    EXPECT_FALSE(runtime->exitRequested());
}

TEST_F(KeyboardManagerTest, TheQuitDialogsAnswers) {
    struct Case {
        int button;
        bool exits;
        size_t linksOpened;
    };
    // Button numbers start at 1 while the buttons list starts at 0, so 2 is "Yes", the only answer
    // that exits.
    for (const Case& c : {Case{1, false, 1}, Case{2, true, 0}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.button);
        // Starts over for each answer, so an exit or a link from one case cannot count in the
        // next. The manager must then be initialised again to hear keys.
        startOn("android", "en");
        KeyboardManager::getInstance().initialize();
        key(rt::keys::Back);
        answer(c.button);
        EXPECT_EQ(runtime->exitRequested(), c.exits);
        EXPECT_EQ(opened(), c.linksOpened);
        if (c.linksOpened) {
            EXPECT_EQ(lastLink(), manifest().url_allgame);
        }
        EXPECT_EQ(dialogs().current(), nullptr);
    }
}

TEST_F(KeyboardManagerTest, EachBackShowsTheDialogAnewAndEachAnswerRunsItsOwnDialogsAction) {
    key(rt::keys::Back);
    key(rt::keys::Back);
    // The first dialog is on show, so only the second one counts as waiting. Answering "No" to the
    // first brings up the second, whose "More Games" opens the single link.
    EXPECT_EQ(dialogs().waiting(), 1u);
    answer(3);
    EXPECT_NE(dialogs().current(), nullptr);
    answer(1);
    EXPECT_EQ(opened(), 1u);
    EXPECT_FALSE(runtime->exitRequested());
}

TEST_F(KeyboardManagerTest, OtherKeysDoNothing) {
    EXPECT_FALSE(key(rt::keys::Menu));
    EXPECT_FALSE(key(65));
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_EQ(KeyboardManager::getInstance().monitor(), nullptr);
}

TEST_F(KeyboardManagerTest, InADebugBuildMenuTogglesTheMonitorOnTop) {
    // Set after initialize has already run, so the flag has to be looked up when the key arrives.
    LibConsts.isDebug = true;
    key(rt::keys::Menu);
    MovieMonitor* monitor = KeyboardManager::getInstance().monitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->visible);
    // The last child is drawn on top of the others.
    EXPECT_EQ(&runtime->stage().getChildAt(runtime->stage().numChildren() - 1), monitor);
    key(rt::keys::Menu);
    EXPECT_FALSE(monitor->visible);
    // Covers the hidden monitor with a newer child, so the next press has to raise it as well as
    // show it.
    runtime->stage().addChild(std::make_shared<rt::Container>());
    key(rt::keys::Menu);
    EXPECT_TRUE(monitor->visible);
    EXPECT_EQ(&runtime->stage().getChildAt(runtime->stage().numChildren() - 1), monitor);
    EXPECT_EQ(KeyboardManager::getInstance().monitor(), monitor);
}

using DialogTest = testing::ServicesTest;

TEST_F(DialogTest, AnAnswerWithoutAnActionRunsNothing) {
    int ran = 0;
    auto& dialog = MyDialogForIosAndAndroid::getInstance();
    // Three buttons but one action, so the second button has nothing to run.
    dialog.showAlert("T", "M", {"A", "B", "C"}, {[&] { ++ran; }});
    dialog.showAlert("T", "M", {"A", "B"});
    dialog.showAlert("T", "M", {"A"}, {[&] { ran += 10; }});
    // Each press answers the dialog on show, which moves the next one up, so these two go to
    // different dialogs.
    ASSERT_FALSE(dialogs().press(2));
    ASSERT_FALSE(dialogs().press(1));
    runtime->runFrame();
    ASSERT_FALSE(dialogs().press(1));
    runtime->runFrame();
    runtime->runFrame();
    // The actions add 1 and 10, so the sum tells which of them ran: only that of the third dialog.
    EXPECT_EQ(ran, 10);
}

TEST_F(DialogTest, TheExtensionGetsTheMessageBeforeTheTitle) {
    MyDialogForIosAndAndroid::getInstance().showAlert("Title", "Message", {"OK"});
    ASSERT_NE(dialogs().current(), nullptr);
    EXPECT_EQ(dialogs().current()->title, "Title");
    EXPECT_EQ(dialogs().current()->message, "Message");
}

}  // namespace
}  // namespace fw
