#include "platform/sdl/input.h"

namespace sdl {
namespace {

rt::Input pointer(rt::Input::Type type, rt::Point p) {
    return {type, p.x, p.y, 0};
}

rt::Input key(int code) {
    rt::Input in{rt::Input::Type::Key};
    in.keyCode = code;
    return in;
}

}  // namespace

std::optional<rt::Input> InputTranslator::activeState(bool active) {
    if (active == active_) return std::nullopt;
    active_ = active;
    return rt::Input{active ? rt::Input::Type::Activate : rt::Input::Type::Deactivate};
}

std::optional<rt::Input> InputTranslator::translate(const SDL_Event& e, const ExactFit& fit) {
    using T = rt::Input::Type;
    switch (e.type) {
        // SDL also reports touches as mouse events; the finger events below already stand for them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::Press : T::Release,
                           fit.toDesign(e.button.x, e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return pointer(T::Move, fit.toDesign(e.motion.x, e.motion.y));
        // Finger positions are fractions of the window, which exact fit maps straight onto the
        // stage.
        case SDL_FINGERDOWN:
            if (finger_) return std::nullopt;
            finger_ = e.tfinger.fingerId;
            return pointer(T::Press, {e.tfinger.x * kDesignWidth, e.tfinger.y * kDesignHeight});
        case SDL_FINGERMOTION:
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            return pointer(T::Move, {e.tfinger.x * kDesignWidth, e.tfinger.y * kDesignHeight});
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            finger_.reset();
            return pointer(T::Release, {e.tfinger.x * kDesignWidth, e.tfinger.y * kDesignHeight});
        case SDL_KEYDOWN:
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
                    SDL_GetMouseState(&x, &y);
                    return pointer(T::Enter, fit.toDesign(x, y));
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

}  // namespace sdl
