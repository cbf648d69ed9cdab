/*
 * Drives the simulated analytics, rating prompt, dialog and share extensions through calls by
 * function name, and checks what they leave behind: recorded calls, log lines, the open dialog,
 * the last opened link. A test opens an extension on the fixture's runtime, calls it, then asks
 * services of that same runtime for the effect. Services belong to one runtime, so they are
 * fetched again after a relaunch, while the rating prompt's launch count and the user's answer
 * have to outlive it.
 */
#include <gtest/gtest.h>

#include "platform/headless/device_setup.h"
#include "platform/headless/sim/analytics.h"
#include "platform/headless/sim/rating_prompt.h"
#include "runtime/dialogs.h"
#include "runtime/fixture.h"
#include "runtime/links.h"
#include "runtime/log.h"
#include "runtime/service_extensions.h"

namespace headless::sim {
namespace {

namespace ids = rt::service_extensions;
using rt::Json;

// A runtime with the simulated device; relaunch() ends it and starts another on the same data,
// as a restart of the app would.
class SimulatedServicesTest : public rt::testing::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        setUpSimulatedDevice(*runtime);
    }
    void relaunch(const std::string& os = "android") {
        // The options are copied because the old runtime is destroyed before the new one is built
        // from them. It is shut down and released first, so two runtimes never stand over the same
        // data at once. The os is set on every call, so a plain relaunch() after an iOS one goes
        // back to Android.
        rt::RuntimeOptions o = runtime->options();
        o.os = os;
        runtime->shutdown();
        runtime.reset();
        runtime = std::make_unique<rt::Runtime>(o);
        setUpSimulatedDevice(*runtime);
    }
    std::shared_ptr<rt::ExtensionContext> open(const char* id) {
        auto c = rt::ExtensionContext::createExtensionContext(id);
        EXPECT_NE(c, nullptr) << id;
        return c;
    }
    rt::Dialogs& dialogs() { return runtime->service<rt::Dialogs>(); }
};

TEST_F(SimulatedServicesTest, AnalyticsKeepsTheSessionItsSettingsAndEveryCall) {
    rt::LogCapture log;
    auto a = open(ids::AnalyticsId);
    EXPECT_EQ(a->call(ids::IsSupported), true);
    a->call("setAppVersion", {"1.0.0"});
    a->call("eventLoggingEnabled", {true});
    a->call("sessionContinueSeconds", {100});
    a->call("startSession", {"ABCDEFGHIJ0123456789"});
    a->call("logEvent", {"Game started", Json{{"width", 1280}, {"height", 720}}});

    const auto& sim = runtime->service<SimulatedAnalytics>();
    // The support query counts as a call too, so the list is isSupported, three settings,
    // startSession at index 4 and logEvent at index 5. This is checked before the read of
    // sessionContinueSeconds below, and it is an ASSERT because the next lines index into the
    // list.
    ASSERT_EQ(sim.calls().size(), 6u);
    EXPECT_EQ(sim.calls()[4].function, "startSession");
    EXPECT_EQ(sim.calls()[4].args, std::vector<Json>{"ABCDEFGHIJ0123456789"});
    EXPECT_EQ(sim.calls()[5].args[1], (Json{{"width", 1280}, {"height", 720}}));
    // Called without arguments, the same function reads the setting back instead of changing it.
    EXPECT_EQ(a->call("sessionContinueSeconds"), 100);
    EXPECT_EQ(sim.appVersion(), "1.0.0");
    EXPECT_TRUE(sim.sessionOpen());
    EXPECT_EQ(sim.sessionKey(), "ABCDEFGHIJ0123456789");
    // The key is kept whole but shown masked.
    EXPECT_TRUE(log.contains("[analytics] startSession [\"\u2026" "6789\"]"));
    // Looks through everything captured, so the whole key may not slip out in some other line
    // either.
    EXPECT_FALSE(log.contains("ABCDEFGHIJ0123456789"));
    ASSERT_EQ(sim.events().size(), 1u);
    EXPECT_EQ(sim.events()[0].name, "Game started");

    // With logging off an event is still accepted as a call but not counted. sim refers to the
    // live service, so its list can be checked again and must still hold the one earlier event.
    a->call("eventLoggingEnabled", {false});
    a->call("logEvent", {"Not counted", nullptr});
    EXPECT_EQ(sim.events().size(), 1u);
}

TEST_F(SimulatedServicesTest, AnalyticsOpensNoSessionWithoutAKey) {
    rt::LogCapture log;
    auto a = open(ids::AnalyticsId);
    a->call("startSession", {""});
    a->call("logEvent", {"Game started", nullptr});
    a->call("noSuchFunction");
    const auto& sim = runtime->service<SimulatedAnalytics>();
    EXPECT_FALSE(sim.sessionOpen());
    EXPECT_TRUE(sim.events().empty());
    // The refused session, the event without a session and the unknown function make the three.
    EXPECT_EQ(sim.calls().size(), 3u);  // recorded all the same
    EXPECT_TRUE(log.contains("[runtime] analytics: no session without a key"));
    EXPECT_TRUE(log.contains("[runtime] analytics has no function \"noSuchFunction\""));
    EXPECT_TRUE(log.contains("[analytics] logEvent [\"Game started\",null]"));
}

// The creation call as the app makes it: remind before cancel, then the prompting rule.
std::vector<Json> creation(std::int64_t launches) {
    // The order is positional: store id, title, message, then the rate, remind and cancel labels,
    // then the three numbers of the rule. creation(3) therefore ends in 3, 0, 0.
    return {"air.a.b",
            "Game?",
            "Like our game?",
            "Rate Now",
            "Ask Me Later",
            "Don't ask again",
            launches,
            0,
            0};
}

TEST_F(SimulatedServicesTest, RatingPromptKeepsItsSettingsInOrder) {
    open(ids::RatingPromptId)->call(ids::RatingPromptCreate, creation(3));
    const auto& sim = runtime->service<SimulatedRatingPrompt>();
    ASSERT_TRUE(sim.settings());
    const auto& s = *sim.settings();
    EXPECT_EQ(s.storeId, "air.a.b");
    EXPECT_EQ(s.title, "Game?");
    EXPECT_EQ(s.message, "Like our game?");
    EXPECT_EQ(s.rateLabel, "Rate Now");
    EXPECT_EQ(s.remindLabel, "Ask Me Later");
    EXPECT_EQ(s.cancelLabel, "Don't ask again");
    EXPECT_EQ(s.rule, (std::vector<std::int64_t>{3, 0, 0}));
    ASSERT_EQ(sim.calls().size(), 1u);
    EXPECT_EQ(sim.calls()[0].args, creation(3));
}

TEST_F(SimulatedServicesTest, RatingPromptShowsOnTheLaunchItsRuleNamesAndRateOpensTheStore) {
    for (int launch = 1; launch <= 3; ++launch) {
        // The first launch uses the runtime from SetUp, so only launches 2 and 3 restart. Creating
        // the prompt again each time must not reset the count: with a rule of 3 there is no dialog
        // on launches 1 and 2, and one on launch 3, which stays open for the checks below.
        if (launch > 1) relaunch();
        auto prompt = open(ids::RatingPromptId);
        prompt->call(ids::RatingPromptCreate, creation(3));
        prompt->call(ids::RatingPromptOnLaunch);
        EXPECT_EQ(dialogs().current() != nullptr, launch == 3) << "launch " << launch;
    }
    const rt::Dialog* d = dialogs().current();
    EXPECT_EQ(d->title, "Game?");
    EXPECT_EQ(d->message, "Like our game?");
    ASSERT_EQ(d->buttons.size(), 3u);
    EXPECT_EQ(d->buttons[0].label, "Rate Now");
    EXPECT_EQ(d->buttons[1].label, "Ask Me Later");
    EXPECT_EQ(d->buttons[2].label, "Don't ask again");
    // Buttons are pressed by a number from 1, so this is buttons[0], the rate button. The dialog's
    // texts are all read before the press.
    EXPECT_FALSE(dialogs().press(1));
    ASSERT_NE(runtime->service<rt::LinkOpener>().last(), nullptr);
    EXPECT_EQ(runtime->service<rt::LinkOpener>().last()->url,
              "https://play.google.com/store/apps/details?id=air.a.b");

    for (int later = 0; later < 4; ++later) {  // rated: it never asks again
        relaunch();
        auto prompt = open(ids::RatingPromptId);
        // A rule of 1 would be due at the very first launch, so silence here comes from the stored
        // answer and not from a count still running.
        prompt->call(ids::RatingPromptCreate, creation(1));
        prompt->call(ids::RatingPromptOnLaunch);
        EXPECT_EQ(dialogs().current(), nullptr);
    }
}

TEST_F(SimulatedServicesTest, RatingPromptRemindCountsAgainAndCancelEndsIt) {
    auto launch = [&](const std::string& os = "android") {
        // Restarts before every launch, the first included. The runtime from SetUp is never told
        // of a launch, so it adds nothing to the count.
        relaunch(os);
        auto prompt = open(ids::RatingPromptId);
        prompt->call(ids::RatingPromptCreate, creation(2));
        prompt->call(ids::RatingPromptOnLaunch);
        return dialogs().current() != nullptr;
    };
    EXPECT_FALSE(launch());
    EXPECT_TRUE(launch());
    EXPECT_FALSE(dialogs().press(2));  // remind
    // After the reminder the count begins anew: this is launch 1 of 2, and the next is 2 of 2.
    // That one runs as iOS, so the count also carries across a change of os.
    EXPECT_FALSE(launch());
    EXPECT_TRUE(launch("ios"));
    EXPECT_FALSE(dialogs().press(3));  // cancel
    EXPECT_EQ(runtime->service<rt::LinkOpener>().last(), nullptr);
    EXPECT_FALSE(launch());
    // Two launches are needed here, since a count merely begun again would stay silent on the
    // first and ask on the second.
    EXPECT_FALSE(launch());
}

TEST_F(SimulatedServicesTest, RatingPromptIgnoresALaunchBeforeItsCreation) {
    rt::LogCapture log;
    open(ids::RatingPromptId)->call(ids::RatingPromptOnLaunch);
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_TRUE(log.contains("told of a launch before it was created"));
    // The early launch must leave no stored count, or it would bring a later prompt forward.
    EXPECT_FALSE(runtime->stores().open(SimulatedRatingPrompt::StoreName).has("launches"));
}

TEST_F(SimulatedServicesTest, DialogExtensionTakesMessageFirstAndReportsTheIndexNextFrame) {
    auto ext = open(ids::DialogId);
    std::vector<std::string> answers;
    ext->addEventListener(rt::events::Status, "t",
                          [&](rt::Event& e) { answers.push_back(e.code + " " + e.level); });
    EXPECT_EQ(
        ext->call(ids::DialogShow, {"Are you sure?", "Quit Game", Json{"More Games", "Yes", "No"}}),
        true);
    ASSERT_NE(dialogs().current(), nullptr);
    EXPECT_EQ(dialogs().current()->title, "Quit Game");
    EXPECT_EQ(dialogs().current()->message, "Are you sure?");
    // Presses count from 1 but the extension reports from 0, so pressing the second button, "Yes",
    // arrives as "answered 1" once a frame has run.
    EXPECT_FALSE(dialogs().press(2));
    EXPECT_TRUE(answers.empty());  // never inside the press
    runtime->runFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"answered 1"});

    rt::LogCapture log;
    // Without a list of buttons the call is refused with false and a log line, and opens nothing.
    EXPECT_EQ(ext->call(ids::DialogShow, {"Are you sure?", "Quit Game"}), false);
    EXPECT_EQ(dialogs().current(), nullptr);
    EXPECT_TRUE(log.contains("[runtime] dialog extension"));
}

TEST_F(SimulatedServicesTest, ShareSheetIsOnAndroidOnly) {
    open(ids::ShareId)
        ->call(ids::ShareText, {"Game?", "Try #Game?# for android @ https://x.example", "Share"});
    const rt::OpenedLink* last = runtime->service<rt::LinkOpener>().last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, rt::OpenedLink::Kind::Share);
    EXPECT_EQ(last->title, "Game?");
    EXPECT_EQ(last->text, "Try #Game?# for android @ https://x.example");
    EXPECT_EQ(last->chooserTitle, "Share");

    relaunch("ios");
    // Asks for the context directly because open() expects one to exist. The dialog extension
    // still opens on iOS, which shows that only the share one is withheld.
    EXPECT_EQ(rt::ExtensionContext::createExtensionContext(ids::ShareId), nullptr);
    EXPECT_NE(rt::ExtensionContext::createExtensionContext(ids::DialogId), nullptr);
}

}  // namespace
}  // namespace headless::sim
