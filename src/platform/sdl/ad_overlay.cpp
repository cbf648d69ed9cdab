/*
 * Paints the simulated ads over the stage and turns clicks on them into closes. What is on the
 * screen is read from SimulatedAds at each draw and click; the overlay itself remembers just the
 * answer under the last press. A release on the same answer closes the newest full-screen ad
 * through its network, whose report comes back as adClosed and clears any press.
 */
#include "platform/sdl/ad_overlay.h"

#include <string>

#include "platform/headless/sim/adcolony_network.h"

namespace sdl {
namespace {

using headless::sim::AdKind;
using headless::sim::adTitle;
using headless::sim::ShownAd;

void button(Painter& painter, const rt::Rect& r, const std::string& label) {
    painter.fill(r, {}, palette::ButtonFill);
    painter.frame(r, {}, 2, palette::ButtonBorder);
    painter.text(label, r, TextSize::Heading, TextPlace::Centre, palette::ButtonText);
}

}  // namespace

AdOverlay::AdOverlay(headless::sim::SimulatedAds& ads, bool playerCloses) : ads_(ads), playerCloses_(playerCloses) {
    // Calls back into playerCloses at once if a full-screen ad is showing in automatic mode, so
    // playerCloses_ must be set by then, as the initialiser list does.
    ads_.setDisplay(this);
}

AdOverlay::~AdOverlay() {
    // Without a display, full-screen ads still showing in automatic mode get their closing timers
    // back. The SimulatedAds must outlive the overlay.
    ads_.setDisplay(nullptr);
}

// A press that went down on one ad does not close the next one.
void AdOverlay::adShown(const ShownAd&) {
    pressed_.reset();
}

void AdOverlay::adClosed(const ShownAd&) {
    pressed_.reset();
}

rt::Rect AdOverlay::closeButton() {
    // Spans 170 to 20 left of the centre; the other button mirrors it from 20 to 170 on the right,
    // leaving a gap of 40.
    return {kDesignWidth / 2.0 - 170, kDesignHeight - 110, 150, 50};
}

rt::Rect AdOverlay::watchedButton() {
    return {kDesignWidth / 2.0 + 20, kDesignHeight - 110, 150, 50};
}

void AdOverlay::draw(Painter& painter) const {
    for (const auto& net : ads_.networks()) {
        const auto& b = net->shown(AdKind::Banner);
        if (!b) continue;
        const rt::Rect r = headless::sim::bannerBox(*b, kDesignWidth, kDesignHeight);
        painter.fill(r, {}, palette::AdFill);
        painter.frame(r, {}, 2, palette::AdBorder);
        painter.text(adTitle(*b), r, TextSize::Caption, TextPlace::Centre, palette::AdText);
    }
    if (!fullScreen()) return;
    // Only the newest ad is painted, and answerAt judges clicks by the same one, so a click never
    // reaches an ad hidden beneath.
    const ShownAd& ad = ads_.fullScreenShown().back();
    const rt::Rect screen{0, 0, kDesignWidth, kDesignHeight};
    painter.fill(screen, {}, palette::AdScreen);
    painter.frame(screen, {}, 4, palette::AdBorder);
    painter.text(adTitle(ad), {0, 150, kDesignWidth, 60}, TextSize::Heading, TextPlace::Centre, palette::AdText);
    if (ad.kind == AdKind::Video) {
        button(painter, closeButton(), "Close");
        button(painter, watchedButton(), "Watched");
    } else {
        painter.text("Click to close", {0, 230, kDesignWidth, 40}, TextSize::Caption,
                     TextPlace::Centre, palette::AdText);
    }
}

std::optional<AdOverlay::Answer> AdOverlay::answerAt(rt::Point p) const {
    if (!fullScreen()) return std::nullopt;
    if (ads_.fullScreenShown().back().kind != AdKind::Video) return Answer::Close;
    if (closeButton().contains(p)) return Answer::Close;
    if (watchedButton().contains(p)) return Answer::Watched;
    return std::nullopt;
}

void AdOverlay::press(rt::Point p) {
    pressed_ = answerAt(p);
}

void AdOverlay::release(rt::Point p) {
    const auto pressed = pressed_;
    pressed_.reset();
    // Sliding off a button before letting go cancels the click. Equality with a set answer also
    // proves that a full-screen ad is up, which back() below needs.
    if (!pressed || answerAt(p) != pressed) return;
    // A copy, because closing removes the element from the list.
    const ShownAd ad = ads_.fullScreenShown().back();
    // Null for a network of another type, whose ad then takes the plain close below.
    auto* video = dynamic_cast<headless::sim::AdColonyNetwork*>(ads_.network(ad.network));
    if (*pressed == Answer::Watched && video)
        video->finishVideo(true);
    else
        ads_.closeAd(ad);
}

}  // namespace sdl
