/*
 * Decides which layer a touch belongs to and draws the layers over the stage. A press picks its
 * target from the top down, dialog, then full-screen ad, then banner, and pressed_ holds that
 * choice until the release, so later events follow the press and not whatever is open by then. The
 * notice gets no pointer input here.
 */
#include "platform/sdl/overlays.h"

namespace sdl {

Overlays::Overlays(rt::Runtime& runtime, Player player)
    : dialog_(runtime.service<rt::Dialogs>()), notice_(runtime, runtime.service<rt::LinkOpener>()) {
    // Without simulated ads ads_ stays null, which is why its uses here test it first.
    if (auto* ads = runtime.findService<headless::sim::SimulatedAds>())
        ads_ = std::make_unique<AdOverlay>(*ads, player == Player::Person);
}

void Overlays::draw(Painter& painter) const {
    if (ads_) ads_->draw(painter);
    dialog_.draw(painter);
    notice_.draw(painter);
}

bool Overlays::covering() const {
    return dialog_.open() || (ads_ && ads_->fullScreen());
}

bool Overlays::take(const rt::Input& in) {
    using T = rt::Input::Type;
    const rt::Point p{in.x, in.y};
    switch (in.type) {
        case T::Press:
            if (dialog_.open()) {
                pressed_ = Target::Dialog;
                dialog_.press(p);
            } else if (ads_ && ads_->fullScreen()) {
                pressed_ = Target::Ad;
                ads_->press(p);
            } else if (ads_ && ads_->onBanner(p)) {
                pressed_ = Target::Banner;
            } else {
                pressed_ = Target::Stage;
                return false;
            }
            return true;
        case T::Move:
            // A touch that went down on the stage goes on there, as its release does.
            if (pressed_ == Target::Stage) return false;
            // With no press under way a move is taken only when something covers the stage, so
            // hovering over a banner still reaches the stage.
            return pressed_ != Target::None || covering();
        case T::Release: {
            const Target t = pressed_;
            // Cleared before dispatch, so a second release without a press falls to None.
            pressed_ = Target::None;
            switch (t) {
                // A press the stage took ends on the stage, even under a dialog that it opened.
                case Target::Stage:
                    return false;
                case Target::Dialog:
                    dialog_.release(p);
                    return true;
                case Target::Ad:
                    if (ads_) ads_->release(p);
                    return true;
                case Target::Banner:
                    return true;
                case Target::None:
                    return covering();
            }
            return true;
        }
        case T::Key:
            return covering();
        default:
            return false;
    }
}

}  // namespace sdl
