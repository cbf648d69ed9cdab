/*
 * Turns one SDL event at a time into at most one runtime input. Mouse and finger events go through
 * a shared path that maps them with the letterbox given in that call, while focus and minimise
 * events go through another that drops repeated notices. The dropped press, the followed finger
 * and the last active state last between calls, so events must be passed in the order they arrive.
 * The two shortcut tests at the end keep no state and stand apart from the translator, which gives
 * nothing for F11, Enter or L.
 */
#include "platform/sdl/input.h"

namespace sdl {
namespace {

rt::Input key(int code) {
    rt::Input in{rt::Input::Type::Key};
    in.keyCode = code;
    return in;
}

}  // namespace

// For a person, focus lost and then minimised gives one Deactivate, as the second notice finds
// active_ already false. Since active_ starts true, a first focus gain gives nothing.
std::optional<rt::Input> InputTranslator::activeState(bool active) {
    if (active == active_ && player_ == Player::Person) return std::nullopt;
    active_ = active;
    return rt::Input{active ? rt::Input::Type::Activate : rt::Input::Type::Deactivate};
}

std::optional<rt::Input> InputTranslator::pointer(rt::Input::Type type, const Letterbox& fit,
                                                  double x, double y) {
    using T = rt::Input::Type;
    const rt::Point p = fit.toDesign(x, y);
    if (type == T::Press) {
        // Set afresh by every press, so a dropped press whose release never came cannot swallow
        // the release of a later press on the stage.
        pressDropped_ = !Letterbox::onStage(p);
        if (pressDropped_) return std::nullopt;
    } else if (type == T::Release && pressDropped_) {
        pressDropped_ = false;
        return std::nullopt;
    }
    const rt::Point q = Letterbox::clamp(p);
    return rt::Input{type, q.x, q.y, 0};
}

std::optional<rt::Input> InputTranslator::translate(const SDL_Event& e, const Letterbox& fit) {
    using T = rt::Input::Type;
    switch (e.type) {
        // SDL also reports touches as mouse events; the finger events below already stand for them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::Press : T::Release, fit,
                           e.button.x, e.button.y);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return pointer(T::Move, fit, e.motion.x, e.motion.y);
        // Finger positions are fractions of the window.
        case SDL_FINGERDOWN:
            if (finger_) return std::nullopt;
            finger_ = e.tfinger.fingerId;
            return pointer(T::Press, fit, e.tfinger.x * fit.width, e.tfinger.y * fit.height);
        case SDL_FINGERMOTION:
            // An empty finger_ differs from every id, so motion is also ignored when no finger is
            // being followed.
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            return pointer(T::Move, fit, e.tfinger.x * fit.width, e.tfinger.y * fit.height);
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            finger_.reset();
            return pointer(T::Release, fit, e.tfinger.x * fit.width, e.tfinger.y * fit.height);
        case SDL_KEYDOWN:
            // Holding a key down gives one Back or Menu, not a stream of them.
            if (e.key.repeat) return std::nullopt;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    return key(rt::keys::Back);
                case SDLK_F1:
                case SDLK_MENU:
                    return key(rt::keys::Menu);
                default:
                    return std::nullopt;
            }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                    return rt::Input{T::Leave};
                case SDL_WINDOWEVENT_ENTER: {
                    int x = 0, y = 0;
                    // The enter event carries no position, so the mouse is asked for its own.
                    SDL_GetMouseState(&x, &y);
                    const rt::Point p = Letterbox::clamp(fit.toDesign(x, y));
                    return rt::Input{T::Enter, p.x, p.y, 0};
                }
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return activeState(false);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return activeState(true);
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) return true;
    // KMOD_ALT holds the bits of both Alt keys, so either one will do.
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
           (key.keysym.mod & KMOD_ALT) != 0;
}

bool isLabelToggle(const SDL_KeyboardEvent& key) {
    // Shift and Caps Lock do not matter here.
    return key.keysym.sym == SDLK_l && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
}

}  // namespace sdl
