/*
 * Checks what the window lays over the stage (dialogs, full-screen ads, banners and link notices)
 * both by the pixels drawn and by who gets the input. Each test raises something through the
 * runtime's services or an ad extension, draws one frame over a plain background and samples
 * colours. It then feeds presses, moves, releases and keys to the overlays, where true means the
 * overlay kept the input and false means it is left to the stage. Time passes only when a test
 * advances the runtime, so load delays and closing times are exact.
 */
#include "platform/sdl/overlays.h"

#include <gtest/gtest.h>

#include "platform/headless/sim/banner_network.h"
#include "platform/headless/sim/simulated_ads.h"
#include "platform/sdl/software_stage.h"

namespace sdl {
namespace {

using headless::sim::SimulatedAds;
using T = rt::Input::Type;

rt::Point centre(const rt::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class OverlaysTest : public testing::SoftwareStageTest {
protected:
    SimulatedAds* ads = nullptr;
    std::unique_ptr<Overlays> overlays;
    std::shared_ptr<rt::ExtensionContext> admob;

    void SetUp() override {
        SoftwareStageTest::SetUp();
        ads = &SimulatedAds::install(*runtime);
        overlays = std::make_unique<Overlays>(*runtime);
    }
    void TearDown() override {
        // The overlays were built on the runtime and the extension context comes from it, so both
        // go before the base class tears down.
        overlays.reset();
        admob.reset();
        SoftwareStageTest::TearDown();
    }
    void draw() {
        // Every frame starts from the plain background, so a pixel that no overlay painted reads
        // back as exactly that colour.
        painter->clear(palette::Background);
        overlays->draw(*painter);
        readBack();
    }
    void showInterstitial() {
        admob = rt::ExtensionContext::createExtensionContext("com.zelv.ane.ad.admob");
        // A failed assertion here leaves only this helper, not the test; the callers stop at their
        // own check that one ad is shown.
        ASSERT_TRUE(admob);
        admob->call("admobInitInterstitial", {"unit"});
        admob->call("admobCacheInterstitial", {""});
        // The cached ad needs its load delay to pass on the runtime's clock before it can be
        // shown.
        runtime->advance(SimulatedAds::kLoadDelayMs + 100);
        admob->call("admobShowInterstitial", {""});
    }
    // Whether the overlays kept a press and release at p from the stage.
    bool click(rt::Point p) {
        const bool down = overlays->take({T::Press, p.x, p.y});
        const bool up = overlays->take({T::Release, p.x, p.y});
        // Press and release must have the same owner, or the stage would see half a click.
        EXPECT_EQ(down, up);
        return down && up;
    }
};

TEST_F(OverlaysTest, ADialogIsDrawnOverADimmedStageAndAClickPressesTheButtonUnderIt) {
    std::vector<int> pressed;
    // The number is copied because the handler runs long after this call has returned; the list is
    // shared by reference so that all three handlers write to it.
    auto note = [&](int n) { return [&pressed, n] { pressed.push_back(n); }; };
    runtime->service<rt::Dialogs>().showList("Rate the game", "Do you like it?",
                                             {"Rate", "Later", "Never"},
                                             {note(1), note(2), note(3)});
    // The count must match the three buttons shown above, since the geometry is worked out from it
    // alone.
    const auto layout = DialogOverlay::layout(3);
    draw();
    EXPECT_TRUE(colourAt(10, 10, over({0, 0, 0}, palette::Dim.a, palette::Background)));
    EXPECT_TRUE(colourAt(layout.panel.x + 4, layout.panel.y + layout.panel.height / 2,
                         palette::PanelFill));
    for (const auto& b : layout.buttons)
        EXPECT_TRUE(colourAt(b.x + 4, b.y + b.height / 2, palette::ButtonFill));
    if (painter->hasText()) {
        EXPECT_TRUE(marked(layout.title, palette::PanelFill));
        EXPECT_TRUE(marked(layout.message, palette::PanelFill));
    }

    // Down on one button and up on another presses neither; the stage hears nothing meanwhile.
    const rt::Point first = centre(layout.buttons[0]), second = centre(layout.buttons[1]);
    EXPECT_TRUE(overlays->take({T::Press, first.x, first.y}));
    EXPECT_TRUE(overlays->take({T::Move, 10, 10}));
    EXPECT_TRUE(overlays->take({T::Release, second.x, second.y}));
    // A click outside the panel and the Back key are both swallowed, and neither dismisses the
    // dialog nor presses a button.
    EXPECT_TRUE(click({10, 10}));
    EXPECT_TRUE(overlays->take({T::Key, 0, 0, rt::keys::Back}));
    EXPECT_TRUE(pressed.empty());

    EXPECT_TRUE(click(centre(layout.buttons[1])));
    // The second button has index 1 and carries note(2), so the list holds a single 2: one click,
    // one call.
    EXPECT_EQ(pressed, std::vector<int>{2});
    EXPECT_EQ(runtime->service<rt::Dialogs>().current(), nullptr);
    EXPECT_FALSE(click({10, 10})) << "with the dialog gone the stage has its input back";
    draw();
    EXPECT_TRUE(colourAt(10, 10, palette::Background));
}

// However many buttons a dialog has, each can be clicked: inside the panel, on the stage, apart.
TEST(DialogLayout, EveryButtonIsOnThePanelAndApartFromTheOthers) {
    for (size_t n : {1, 2, 3, 4, 7, 40}) {
        const auto l = DialogOverlay::layout(n);
        ASSERT_EQ(l.buttons.size(), n);
        EXPECT_GE(l.panel.y, 0) << n;
        EXPECT_LE(l.panel.y + l.panel.height, kDesignHeight) << n;
        for (size_t i = 0; i < n; ++i) {
            const rt::Rect& b = l.buttons[i];
            EXPECT_GE(b.width, 8) << n;
            EXPECT_GE(b.height, 20) << n;
            // The far corner is taken one point inside, so a button flush with the panel's edge
            // still counts as on it.
            EXPECT_TRUE(l.panel.contains({b.x, b.y}) &&
                        l.panel.contains({b.x + b.width - 1, b.y + b.height - 1}))
                << n << " buttons, button " << i + 1;
            // Each pair is tried once, the later button's centre against the earlier button: for
            // three buttons 2-1, 3-1 and 3-2.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(l.buttons[j].contains(centre(b)))
                    << n << ": " << j + 1 << ", " << i + 1;
        }
    }
}

// The owner of a gesture is settled at its press: the stage took this one, so its move and release
// pass through the dialog. Once it is released, even a bare move belongs to the dialog.
TEST_F(OverlaysTest, APressTheStageTookGoesOnAndEndsOnTheStageUnderADialogItOpened) {
    EXPECT_FALSE(overlays->take({T::Press, 100, 100}));
    runtime->service<rt::Dialogs>().showList("Title", "Message", {"OK"});
    EXPECT_FALSE(overlays->take({T::Move, 120, 100}));
    EXPECT_FALSE(overlays->take({T::Release, 120, 100}));
    EXPECT_TRUE(overlays->take({T::Move, 130, 100}));
    EXPECT_TRUE(overlays->take({T::Press, 100, 100}));
}

TEST_F(OverlaysTest, AShownInterstitialCoversTheStageUntilAClickClosesIt) {
    showInterstitial();
    // With the window showing it, the ad stays up until the player closes it.
    runtime->advance(SimulatedAds::kAutoCloseMs + 100);
    ASSERT_EQ(ads->fullScreenShown().size(), 1u);
    draw();
    EXPECT_TRUE(colourAt(20, 400, palette::AdScreen));
    EXPECT_TRUE(colourAt(1, 1, palette::AdBorder));
    if (painter->hasText()) {
        EXPECT_TRUE(marked({0, 150, kDesignWidth, 60}, palette::AdScreen));
    }
    EXPECT_TRUE(overlays->take({T::Key, 0, 0, rt::keys::Menu}));

    // No button is needed here: a click in the open area closes the ad, and is itself kept from
    // the stage.
    EXPECT_TRUE(click({400, 400}));
    EXPECT_TRUE(ads->fullScreenShown().empty());
    draw();
    EXPECT_TRUE(colourAt(20, 400, palette::Background));
    EXPECT_FALSE(click({400, 400}));
}

// A play script's interstitial closes by itself in automatic mode, as headless.
TEST_F(OverlaysTest, AScriptsInterstitialClosesAsItsAdModeSays) {
    // The new overlays are built before the assignment destroys the fixture's own, so for a moment
    // two stand on the same runtime.
    overlays = std::make_unique<Overlays>(*runtime, Player::Script);
    showInterstitial();
    runtime->advance(SimulatedAds::kAutoCloseMs - 100);
    ASSERT_EQ(ads->fullScreenShown().size(), 1u);
    EXPECT_TRUE(overlays->take({T::Press, 400, 400})) << "it covers the stage meanwhile";
    // The ad was shown after the helper's wait, so this brings its time on screen to 100 ms past
    // the automatic close.
    runtime->advance(200);
    EXPECT_TRUE(ads->fullScreenShown().empty());
}

TEST_F(OverlaysTest, AVideoIsClosedOrWatchedByItsTwoButtons) {
    auto adcolony = rt::ExtensionContext::createExtensionContext("sim.ane.adcolony");
    ASSERT_TRUE(adcolony);
    std::vector<std::string> codes;
    adcolony->addEventListener(rt::events::Status, {"test"},
                               [&](rt::Event& e) { codes.push_back(e.code); });
    adcolony->call("configure", {"1.0", "app", "zone"});
    // The order of the buttons gives the order of the results below: closing reports false,
    // watching to the end reports true.
    for (const rt::Rect& button : {AdOverlay::closeButton(), AdOverlay::watchedButton()}) {
        runtime->advance(SimulatedAds::kLoadDelayMs + 100);
        adcolony->call("showVideo", {"zone"});
        ASSERT_EQ(ads->fullScreenShown().size(), 1u);
        EXPECT_TRUE(click({400, 20})) << "a click beside the buttons does nothing";
        ASSERT_EQ(ads->fullScreenShown().size(), 1u);
        EXPECT_TRUE(click(centre(button)));
        EXPECT_TRUE(ads->fullScreenShown().empty());
    }
    // One more frame lets status events still waiting be delivered before the codes are read; then
    // only those that begin with AdFinished are kept.
    runtime->runFrame();
    std::erase_if(codes, [](const std::string& c) { return c.rfind("AdFinished", 0) != 0; });
    EXPECT_EQ(codes, (std::vector<std::string>{"AdFinished|false", "AdFinished|true"}));
}

TEST_F(OverlaysTest, ABannerStandsAtItsAnchorAndTakesTheClicksOnIt) {
    admob = rt::ExtensionContext::createExtensionContext("com.zelv.ane.ad.admob");
    ASSERT_TRUE(admob);
    admob->call("admobInitBanner", {320, 50, "unit"});
    admob->call("admobShowBanner", {8, ""});
    const rt::Rect box =
        headless::sim::bannerBox(*ads->admob().shown(headless::sim::AdKind::Banner), kDesignWidth, kDesignHeight);
    // Centred at the foot of the 800x480 stage: (800 - 320) / 2 = 240 and 480 - 50 = 430. The
    // samples below lie 5 points either side of the left edge, at 245 and 235.
    EXPECT_DOUBLE_EQ(box.x, 240);
    EXPECT_DOUBLE_EQ(box.y, 430);
    draw();
    EXPECT_TRUE(colourAt(245, 460, palette::AdFill));
    EXPECT_TRUE(colourAt(235, 460, palette::Background));
    EXPECT_TRUE(click({245, 460}));
    EXPECT_FALSE(click({235, 460}));
    EXPECT_FALSE(overlays->take({T::Key, 0, 0, rt::keys::Back})) << "a banner is not modal";
}

TEST_F(OverlaysTest, AnOpenedLinkIsShownForAFewSeconds) {
    runtime->service<rt::LinkOpener>().open("https://example.com/game");
    draw();
    const rt::Rect box = LinkNotice::box();
    // The notice is translucent, so the expected colour is black blended over the background at
    // the notice's own alpha.
    const Colour notice = over({0, 0, 0}, palette::Notice.a, palette::Background);
    EXPECT_TRUE(colourAt(box.x + 2, box.y + 2, notice));
    if (painter->hasText()) {
        EXPECT_TRUE(marked(box, notice));
    }
    EXPECT_FALSE(click({box.x + 2, box.y + 2})) << "the notice is no obstacle";
    runtime->advance(LinkNotice::kShowMs + 100);
    draw();
    EXPECT_TRUE(colourAt(box.x + 2, box.y + 2, palette::Background));
}

}  // namespace
}  // namespace sdl
