#include "platform/sdl/ad_overlay.h"

#include <algorithm>
#include <string>

#include "platform/headless/sim/adcolony_network.h"
#include "platform/sdl/letterbox.h"

namespace sdl {
namespace {

using headless::sim::AdKind;
using headless::sim::ShownAd;

std::string title(const ShownAd& ad) {
    switch (ad.kind) {
        case AdKind::Banner:
            return ad.network + " banner ad";
        case AdKind::Interstitial:
            return ad.network + " interstitial ad";
        case AdKind::MoreApps:
            return ad.network + " more games page";
        case AdKind::Video:
            return ad.network + " video ad";
    }
    return ad.network;
}

void button(Painter& painter, const rt::Rect& r, const std::string& label) {
    painter.fill(r, {}, palette::ButtonFill);
    painter.frame(r, {}, 2, palette::ButtonBorder);
    painter.text(label, r, TextSize::Heading, TextPlace::Centre, palette::ButtonText);
}

}  // namespace

AdOverlay::AdOverlay(headless::sim::SimulatedAds& ads) : ads_(ads) {
    ads_.setDisplay(this);
}

AdOverlay::~AdOverlay() {
    ads_.setDisplay(nullptr);
}

// A press that went down on one ad does not close the next one.
void AdOverlay::adShown(const ShownAd&) {
    pressed_.reset();
}

void AdOverlay::adClosed(const ShownAd&) {
    pressed_.reset();
}

rt::Rect AdOverlay::bannerBox(const ShownAd& ad) {
    const double w = std::min<double>(ad.width > 0 ? ad.width : 320, kDesignWidth);
    const double h = std::min<double>(ad.height > 0 ? ad.height : 50, kDesignHeight);
    double x = ad.x, y = ad.y;
    if (ad.anchor >= 1 && ad.anchor <= 9) {
        const int col = (ad.anchor - 1) % 3, row = (ad.anchor - 1) / 3;
        x = col * (kDesignWidth - w) / 2;
        y = row * (kDesignHeight - h) / 2;
    }
    return {std::clamp(x, 0.0, kDesignWidth - w), std::clamp(y, 0.0, kDesignHeight - h), w, h};
}

rt::Rect AdOverlay::closeButton() {
    return {kDesignWidth / 2.0 - 170, kDesignHeight - 110, 150, 50};
}

rt::Rect AdOverlay::watchedButton() {
    return {kDesignWidth / 2.0 + 20, kDesignHeight - 110, 150, 50};
}

bool AdOverlay::onBanner(rt::Point p) const {
    for (const auto& net : ads_.networks())
        if (const auto& b = net->shown(AdKind::Banner); b && bannerBox(*b).contains(p)) return true;
    return false;
}

void AdOverlay::draw(Painter& painter) const {
    for (const auto& net : ads_.networks()) {
        const auto& b = net->shown(AdKind::Banner);
        if (!b) continue;
        const rt::Rect r = bannerBox(*b);
        painter.fill(r, {}, palette::AdFill);
        painter.frame(r, {}, 2, palette::AdBorder);
        painter.text(title(*b), r, TextSize::Caption, TextPlace::Centre, palette::AdText);
    }
    if (!fullScreen()) return;
    const ShownAd& ad = ads_.fullScreenShown().back();
    const rt::Rect screen{0, 0, kDesignWidth, kDesignHeight};
    painter.fill(screen, {}, palette::AdScreen);
    painter.frame(screen, {}, 4, palette::AdBorder);
    painter.text(title(ad), {0, 150, kDesignWidth, 60}, TextSize::Heading, TextPlace::Centre,
                 palette::AdText);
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
    if (!pressed || answerAt(p) != pressed) return;
    const ShownAd ad = ads_.fullScreenShown().back();
    auto* video = dynamic_cast<headless::sim::AdColonyNetwork*>(ads_.network(ad.network));
    if (*pressed == Answer::Watched && video)
        video->finishVideo(true);
    else
        ads_.closeAd(ad);
}

}  // namespace sdl
