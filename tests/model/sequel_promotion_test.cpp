/*
 * Checks the dialogs that offer the sequel, one at the start and one in the game: their texts,
 * what an answer opens, and when they are asked again. The tests set switches on the shared
 * manifest, call the loader's tryPromotion() or tryPromotion_gameing(), press a button and read
 * the last opened link. Time is moved by hand to reach the delayed second question. Tests that
 * loop over cases replace the loader and the manifest around each restart(), so no switch or open
 * dialog carries over.
 */
#include <gtest/gtest.h>

#include "model/ad_manifest.h"
#include "model/framework_fixture.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "model/sequel_texts.h"
#include "runtime/dialogs.h"
#include "runtime/links.h"

namespace fw::testing {
namespace {

constexpr const char* kPlayPage = "https://play.google.com/store/apps/details?id=";

class SequelPromotionTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Some names end in "?" and the two Chinese ones do not, so a text built with the name of
        // the wrong group is noticed.
        LibConsts.APP_NAME_EN = "Vornet 2?";
        LibConsts.APP_NAME_CN = "Vornet 2";
        LibConsts.APP_NAME_TW = "Vornet 2";
        LibConsts.APP_NAME_RU = "Vornet 2?";
        LibConsts.APP_NAME_IT = "Vornet 2?";
        LibConsts.manifest = std::make_shared<AdManifest>();
        loader = std::make_unique<ManifestUtil_IOS>();
    }
    void TearDown() override {
        // The loader goes before the base fixture ends the run it was made in.
        loader.reset();
        FrameworkTest::TearDown();
    }

    rt::Dialogs& dialogs() { return runtime->service<rt::Dialogs>(); }
    // An empty result means that no link has been opened in this run.
    std::string opened() {
        const rt::OpenedLink* last = runtime->service<rt::LinkOpener>().last();
        return last ? last->url : "";
    }
    AdManifest& m() { return *LibConsts.manifest; }

    std::unique_ptr<ManifestUtil_IOS> loader;
};

struct TextCase {
    const char* language;
    SequelDialog dialog;
    const char* title;
    const char* message;
};

TEST_F(SequelPromotionTest, TextsByLanguage) {
    const char* en = "Continue to challenge the second part! <<Vornet 2?>>";
    const char* cn = "来继续挑战第二部吧! <<Vornet 2>>";
    const char* tw = "來繼續挑戰第二部吧! <<Vornet 2>>";
    const char* ru = "Чтобы продолжать оспаривать вторую часть этого! <<Vornet 2?>>";
    const char* it = "Per continuare a sfidare la seconda parte! <<Vornet 2?>>";
    // Only the full tags zh-CN and zh-TW select Chinese; plain "zh" and a language without texts,
    // such as "fr", fall back to English. The message is the same in both dialogs. The title
    // differs between them in English and Chinese, but not in Russian and Italian.
    const TextCase cases[] = {
        {"en", SequelDialog::Start, "Next Vornet 2?", en},
        {"en", SequelDialog::InGame, "Try Our New Game !", en},
        {"fr", SequelDialog::Start, "Next Vornet 2?", en},
        {"zh", SequelDialog::InGame, "Try Our New Game !", en},
        {"zh-CN", SequelDialog::Start, "Vornet 2\t续集", cn},
        {"zh-CN", SequelDialog::InGame, "来继续挑战第二部吧! ", cn},
        {"zh-TW", SequelDialog::Start, "Vornet 2\t續集", tw},
        {"zh-TW", SequelDialog::InGame, "來繼續挑戰第二部吧! ", tw},
        {"ru", SequelDialog::Start, "новый Vornet 2?", ru},
        {"ru", SequelDialog::InGame, "новый Vornet 2?", ru},
        {"it", SequelDialog::Start, "Next Vornet 2?", it},
        {"it", SequelDialog::InGame, "Next Vornet 2?", it},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const SequelTexts t = sequelTexts(c.dialog, c.language);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.message, c.message);
    }
}

// One answer to one dialog, with the manifest's keys for that dialog.
struct AnswerCase {
    const char* name;
    bool inGame;
    bool show;
    bool force;
    bool both;
    int button;  // 1 "No", 2 "Yes"
    std::string opened;
    bool askedAgain;
};

TEST_F(SequelPromotionTest, Answers) {
    const std::string sequel = std::string(kPlayPage) + "air.com.pramo.apps.Vornet1";
    // "Yes" opens the link. For "No" the switches are tried in order: with show off nothing
    // follows, whatever the others say; with force on the question comes back and no link opens;
    // with only both on "No" opens the link as well; otherwise nothing happens.
    const AnswerCase cases[] = {
        {"yes", false, true, false, false, 2, sequel, false},
        {"no", false, true, false, false, 1, "", false},
        {"no, asked again", false, true, true, false, 1, "", true},
        {"no counts as yes", false, true, false, true, 1, sequel, false},
        {"force wins over both", false, true, true, true, 1, "", true},
        {"switched off after it was shown", false, false, true, true, 1, "", false},
        {"in game: yes", true, true, false, false, 2, sequel, false},
        {"in game: no", true, true, false, false, 1, "", false},
        {"in game: no, asked again", true, true, true, false, 1, "", true},
        {"in game: no counts as yes", true, true, false, true, 1, sequel, false},
        {"in game: force wins over both", true, true, true, true, 1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old loader is released before the restart, and the new one is built after the new
        // manifest is in place, so each case begins with default switches.
        loader.reset();
        restart();
        LibConsts.manifest = std::make_shared<AdManifest>();
        loader = std::make_unique<ManifestUtil_IOS>();
        if (c.inGame) {
            // The in-game dialog opens only while this switch is on, so it is turned on to get the
            // dialog up and then given the case's own value.
            m().is_show_promotion_on_gameing = true;
            loader->tryPromotion_gameing(true);
            m().is_show_promotion_on_gameing = c.show;
            m().is_force_user_promotion_gameing = c.force;
            m().is_yes_no_both_promotion_gameing = c.both;
        } else {
            loader->tryPromotion(false);
            // These are set while the dialog is already open, so the cases pass only if the
            // switches are read when the answer comes, not when the question is put. The start
            // dialog needs no switch to open here.
            m().is_show_promotion_on_start = c.show;
            m().is_force_user_promotion = c.force;
            m().is_yes_no_both_promotion = c.both;
        }
        ASSERT_TRUE(dialogs().current());
        EXPECT_EQ(dialogs().current()->buttons[0].label, "No");
        EXPECT_EQ(dialogs().current()->buttons[1].label, "Yes");
        // Buttons are pressed by numbers from 1, while the buttons array counts from 0: press(1)
        // is buttons[0], "No".
        ASSERT_FALSE(dialogs().press(c.button));
        EXPECT_EQ(opened(), c.opened);
        // 499 ms is one short of the delay, so nothing may be open yet; the single millisecond
        // after it completes the 500.
        runtime->advance(499);
        EXPECT_FALSE(dialogs().current());
        runtime->advance(1);
        EXPECT_EQ(dialogs().current() != nullptr, c.askedAgain);
    }
}

// The forced re-ask comes 500 ms after "No" to the millisecond, whatever the phase of the frame
// in which the answer came.
TEST_F(SequelPromotionTest, TheForcedReAskComesHalfASecondAfterNoFromAnyPhaseOfAFrame) {
    for (bool inGame : {false, true})
        for (double phase : {0.0, 1.0, 16.0, 33.0}) {
            SCOPED_TRACE(std::string(inGame ? "in game, " : "at the start, ") + std::to_string(phase) + " ms");
            loader.reset();
            restart();
            // At 30 frames a second a frame lasts about 33.3 ms, so 500 ms are exactly 15 frames.
            // Answered at 1016 ms, the question is due at 1516 ms, between the frames at 1500 and
            // 1533.3. A delay rounded to frames would miss one of the two checks below.
            runtime->stage().setFrameRate(30);
            LibConsts.manifest = std::make_shared<AdManifest>();
            loader = std::make_unique<ManifestUtil_IOS>();
            m().is_show_promotion_on_start = true;
            m().is_force_user_promotion = true;
            m().is_show_promotion_on_gameing = true;
            m().is_force_user_promotion_gameing = true;
            if (inGame) loader->tryPromotion_gameing(true);
            else loader->tryPromotion(false);
            runtime->advance(1000 + phase);
            ASSERT_TRUE(dialogs().current());
            ASSERT_FALSE(dialogs().press(1));
            runtime->advance(499);
            EXPECT_FALSE(dialogs().current());
            runtime->advance(1);
            EXPECT_TRUE(dialogs().current());
        }
}

TEST_F(SequelPromotionTest, YesOpensThePerLanguageTargetFirst) {
    const struct {
        const char* target;
        std::string opened;
    } cases[] = {
        {"air.com.pramo.apps.Vornet3", std::string(kPlayPage) + "air.com.pramo.apps.Vornet3"},
        {"https://example.com/sequel", "https://example.com/sequel"},
        // Not a plain store id, so no store link is made of it.
        {"air.x/../../y", ""},
        // A link the device's opener does not take.
        {"javascript:alert(1)", ""},
        // An empty target names nothing: the manifest's app stands.
        {"", std::string(kPlayPage) + "air.com.pramo.apps.Vornet1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        loader.reset();
        restart();
        LibConsts.manifest = std::make_shared<AdManifest>();
        loader = std::make_unique<ManifestUtil_IOS>();
        m().is_show_promotion_on_gameing = true;
        // A static member, not part of the loader, so each case gives it a value of its own and
        // inherits none from the case before.
        ManifestUtil_IOS::cur_promotion_app_by_country = c.target;
        loader->tryPromotion(true);
        // The first dialog is answered before the second is asked for, so each press reaches the
        // intended one.
        dialogs().press(2);
        loader->tryPromotion_gameing(true);
        // Read before the second press, because opened() knows only the latest link.
        const std::string first = opened();
        dialogs().press(2);
        EXPECT_EQ(first, c.opened);
        EXPECT_EQ(opened(), c.opened);
    }
}

TEST_F(SequelPromotionTest, OnAChineseDeviceTheStorePageIsTheSequelLink) {
    // With this language the answer opens sequel_app exactly as the manifest gives it, instead of
    // a store page built from an app id.
    runtime->device().language = "zh-CN";
    m().sequel_app = "http://app.example.cn/details?id=sequel";
    loader->tryPromotion(false);
    dialogs().press(2);
    EXPECT_EQ(opened(), "http://app.example.cn/details?id=sequel");
}

TEST_F(SequelPromotionTest, StartDialogOncePerRunUnlessForced) {
    loader->tryPromotion(false);
    // The dialog has already been put in this run, so an unforced call adds nothing.
    loader->tryPromotion(false);
    EXPECT_EQ(dialogs().shown().size(), 1u);
    loader->tryPromotion(true);
    // The forced call adds a second dialog while the first is still unanswered. Shown and waiting
    // are added up, so the total is 2 whether or not it is already on the screen.
    EXPECT_EQ(dialogs().shown().size() + dialogs().waiting(), 2u);
}

TEST_F(SequelPromotionTest, InGameDialogOnlyWhileEnabled) {
    // Force does not override the switch: while it is off, even a forced call opens nothing.
    loader->tryPromotion_gameing(true);
    EXPECT_FALSE(dialogs().current());
    m().is_show_promotion_on_gameing = true;
    loader->tryPromotion_gameing(false);
    loader->tryPromotion_gameing(false);
    EXPECT_EQ(dialogs().shown().size(), 1u);
    // The level exits force it: every exit asks.
    loader->tryPromotion_gameing(true);
    // The first dialog is still open, so the forced one queues behind it.
    EXPECT_EQ(dialogs().waiting(), 1u);
}

TEST_F(SequelPromotionTest, AnAnswerAfterTheLoaderHasGoneDoesNothing) {
    m().is_show_promotion_on_start = true;
    m().is_force_user_promotion = true;
    loader->tryPromotion(false);
    // The dialog outlives the loader here. Its answer must not reach the destroyed object, so
    // neither a link nor a timer may come of it.
    loader.reset();
    dialogs().press(1);
    // Twice the 500 ms delay, so a forced question that was still scheduled would have appeared by
    // now.
    runtime->advance(1000);
    EXPECT_FALSE(dialogs().current());
    EXPECT_EQ(opened(), "");
}

}  // namespace
}  // namespace fw::testing
