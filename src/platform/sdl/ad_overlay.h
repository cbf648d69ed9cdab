#pragma once
// The simulated networks' ads as a person sees them: banners as strips over the stage where the
// app placed them, full-screen ads (interstitial, more-games page, video) over everything,
// labelled with their network. A click closes a full-screen ad; a video offers "Close" (not
// watched) and "Watched" (to the end). While a person plays the window, the networks leave closing
// to the player instead of closing by themselves after a few seconds; a play script's close as
// its ad mode says.
#include <optional>

#include "platform/headless/sim/simulated_ads.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/painter.h"

namespace sdl {

class AdOverlay final : public headless::sim::AdDisplay {
public:
    AdOverlay(headless::sim::SimulatedAds& ads, bool playerCloses);
    ~AdOverlay() override;
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void adShown(const headless::sim::ShownAd& ad) override;
    void adClosed(const headless::sim::ShownAd& ad) override;
    bool playerCloses() const override { return playerCloses_; }

    // A full-screen ad is up: it takes every click.
    bool fullScreen() const { return !ads_.fullScreenShown().empty(); }
    // Whether p is on a banner, which takes the click instead of what lies beneath.
    bool onBanner(rt::Point p) const { return ads_.bannerAt(p, kDesignWidth, kDesignHeight) != nullptr; }
    void draw(Painter& painter) const;
    void press(rt::Point p);
    void release(rt::Point p);

    // The buttons of a video.
    static rt::Rect closeButton();
    static rt::Rect watchedButton();

private:
    enum class Answer { Close, Watched };
    // What a click at p on the newest full-screen ad does, if anything.
    std::optional<Answer> answerAt(rt::Point p) const;

    headless::sim::SimulatedAds& ads_;
    const bool playerCloses_;
    std::optional<Answer> pressed_;
};

}  // namespace sdl
