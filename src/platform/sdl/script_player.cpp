/*
 * Plays a script's commands through the window: inputs become SDL events handed to the session,
 * and the app's clock is advanced in step with the real one. The player is headless's script
 * driver for as long as it lives, and run passes each command to headless::runCommand. Time passes
 * in runTo, which goes frame by frame and has pace wait for each one's moment while window events
 * are handled. Closing the window sets closed_, which ends the waiting and makes wait() fail.
 * anchorUs_ and anchorReal_ tie app time to real time, so a restart has to set them anew.
 */
#include "platform/sdl/script_player.h"

#include <cmath>
#include <iostream>

#include "platform/sdl/dialog_overlay.h"
#include "runtime/dialogs.h"

namespace sdl {
namespace {

constexpr const char* kClosed = "the window was closed";
// A run further behind the real clock than this starts its pacing afresh rather than hurry.
constexpr std::int64_t kMaxBehindUs = 100'000;
// About a screen's refresh.
constexpr std::chrono::microseconds kShowEvery{16'667};

bool isPointer(rt::Input::Type t) {
    using T = rt::Input::Type;
    return t == T::Press || t == T::Move || t == T::Release;
}

}  // namespace

// A design point seldom falls on a whole pixel, and rounding may carry it onto a neighbouring
// object. The rounded pixel is tried first, then the four around the point: for (10.6, 20.2) that
// is (11, 20), then (10, 20), (11, 20), (10, 21) and (11, 21). When none of them lands on the
// stage and alike, the rounded one is returned anyway.
SDL_Point windowPixel(const Letterbox& fit, rt::Point p,
                      const std::function<bool(rt::Point)>& landsAlike) {
    const rt::Point w = fit.toWindow(p);
    const SDL_Point nearest{static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    const auto lands = [&](SDL_Point px) {
        const rt::Point q = fit.toDesign(px.x, px.y);
        return Letterbox::onStage(q) && landsAlike(q);
    };
    if (lands(nearest)) return nearest;
    const int x0 = static_cast<int>(std::floor(w.x)), y0 = static_cast<int>(std::floor(w.y));
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx)
            if (const SDL_Point px{x0 + dx, y0 + dy}; lands(px)) return px;
    return nearest;
}

// Gives nothing for input that has no window event here: Leave, Enter and keys other than Back and
// Menu. The timestamp stays zero for the caller to fill in.
std::optional<SDL_Event> eventFor(const rt::Input& in, SDL_Point pixel, bool buttonHeld) {
    using T = rt::Input::Type;
    SDL_Event e{};
    switch (in.type) {
        case T::Press:
        case T::Release:
            e.type = in.type == T::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = in.type == T::Press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = pixel.x;
            e.button.y = pixel.y;
            return e;
        case T::Move:
            e.type = SDL_MOUSEMOTION;
            // The mask is what tells a drag from a hover.
            e.motion.state = buttonHeld ? SDL_BUTTON_LMASK : 0;
            e.motion.x = pixel.x;
            e.motion.y = pixel.y;
            return e;
        case T::Key:
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            if (in.keyCode == rt::keys::Back) {
                e.key.keysym.sym = SDLK_ESCAPE;
                e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            } else if (in.keyCode == rt::keys::Menu) {
                e.key.keysym.sym = SDLK_F1;
                e.key.keysym.scancode = SDL_SCANCODE_F1;
            } else {
                return std::nullopt;
            }
            return e;
        case T::Activate:
        case T::Deactivate:
            e.type = SDL_WINDOWEVENT;
            e.window.event =
                in.type == T::Activate ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
            return e;
        case T::Leave:
        case T::Enter:
            return std::nullopt;
    }
    return std::nullopt;
}

// A speed of zero or less becomes 1, because pace() divides by it.
ScriptPlayer::ScriptPlayer(PlaySession& session, double speed)
    : session_(session), speed_(speed > 0 ? speed : 1) {
    restartClock();
    headless::setScriptDriver(this);
    // At real speed or slower the session's own interval is left as it is.
    if (speed_ > 1) session_.showAtMostEvery(kShowEvery);
}

ScriptPlayer::~ScriptPlayer() {
    // The driver must not outlive this object; the session's interval goes back to zero, which
    // shows each frame drawn.
    headless::setScriptDriver(nullptr);
    session_.showAtMostEvery({});
}

// The first command that fails ends the script with status 1; an app that stops or asks to exit
// ends it early with 0.
int ScriptPlayer::play(const std::vector<headless::Command>& commands) {
    for (const auto& c : commands) {
        if (auto err = run(c)) {
            std::cerr << *err << "\n";
            return 1;
        }
        if (!session_.host().running() || session_.host().runtime().exitRequested()) break;
    }
    return 0;
}

headless::CommandResult ScriptPlayer::run(const headless::Command& c) {
    return headless::runCommand(session_.host(), c);
}

void ScriptPlayer::deliver(headless::AppHost& host, const rt::Input& in) {
    SDL_Point pixel{0, 0};
    if (isPointer(in.type)) {
        rt::Stage& stage = host.runtime().stage();
        const rt::Point p{in.x, in.y};
        // The chosen pixel has to hit this same object and be covered, or not, just as the exact
        // point is; otherwise the click could mean something else than in the script.
        const rt::DisplayObject* target = &stage.hitTarget(p);
        const bool covered = headless::ScriptCommands::coverOver(host, p).has_value();
        pixel = windowPixel(session_.window().points(), p, [&](rt::Point q) {
            return &stage.hitTarget(q) == target && headless::ScriptCommands::coverOver(host, q).has_value() == covered;
        });
    }
    auto e = eventFor(in, pixel, buttonHeld_);
    if (!e) return;
    // The event does not pass through SDL's queue, so it is stamped here.
    e->common.timestamp = SDL_GetTicks();
    if (in.type == rt::Input::Type::Press) buttonHeld_ = true;
    if (in.type == rt::Input::Type::Release) buttonHeld_ = false;
    session_.feedNow(*e);
}

void ScriptPlayer::toggleLabels(headless::AppHost&) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_l;
    e.key.keysym.scancode = SDL_SCANCODE_L;
    e.key.timestamp = SDL_GetTicks();
    session_.windowEvent(e);
}

headless::CommandResult ScriptPlayer::wait(headless::AppHost& host, double ms) {
    // Whole microseconds, rounded: 1.5 ms is 1500. An app that exits during the wait is no error,
    // a closed window is.
    if (!runTo(host.runtime().nowUs() + std::llround(ms * 1000.0))) return std::string(kClosed);
    return std::nullopt;
}

headless::CommandResult ScriptPlayer::answer(headless::AppHost& host, int n) {
    auto& dialogs = host.runtime().service<rt::Dialogs>();
    const rt::Dialog* d = dialogs.current();
    // What cannot be clicked is refused as headless refuses it.
    if (!d || n < 1 || static_cast<size_t>(n) > d->buttons.size()) return dialogs.press(n);
    // Answers count from 1, so answer 2 is the button at index 1; it is clicked at its centre.
    const rt::Rect b = DialogOverlay::layout(d->buttons.size()).buttons[static_cast<size_t>(n - 1)];
    click({b.x + b.width / 2, b.y + b.height / 2});
    return std::nullopt;
}

headless::CommandResult ScriptPlayer::restart(headless::AppHost& host) {
    // The session's hook and sound must be off the old runtime before it is replaced. If the
    // restart fails the session stays unbound, and its draw() then does nothing.
    session_.unbind();
    auto err = host.restart();
    if (err) return err;
    session_.bind();
    restartClock();
    return std::nullopt;
}

void ScriptPlayer::click(rt::Point p) {
    for (auto type : {rt::Input::Type::Press, rt::Input::Type::Release}) {
        // Any pixel on the stage will do here. The result is used unchecked, since eventFor gives
        // an event for both Press and Release.
        auto e = eventFor({type, p.x, p.y}, windowPixel(session_.window().points(), p,
                                                        [](rt::Point) { return true; }),
                          false);
        e->common.timestamp = SDL_GetTicks();
        session_.feedNow(*e);
    }
}

// From here app time 0 falls at the present real moment, and due times are counted from this pair.
void ScriptPlayer::restartClock() {
    anchorUs_ = 0;
    anchorReal_ = Clock::now();
    buttonHeld_ = false;
}

// Stops at each frame on the way to t, so that each is run at its own real moment. False only when
// the window was closed.
bool ScriptPlayer::runTo(std::int64_t t) {
    rt::Runtime& runtime = session_.host().runtime();
    while (!runtime.exitRequested()) {
        // A frame already due (the rate went up after a slow stretch) runs at once.
        const std::int64_t next = std::max(runtime.nextFrameUs(), runtime.nowUs() + 1);
        if (next > t) break;
        if (!pace(next)) return false;
        advanceTo(next);
    }
    // An app that has ended lets no more time pass.
    if (runtime.exitRequested()) return !closed_;
    // No further frame falls due by t; the rest of the time is still waited out.
    if (!pace(t)) return false;
    advanceTo(t);
    return true;
}

void ScriptPlayer::advanceTo(std::int64_t t) {
    rt::Runtime& runtime = session_.host().runtime();
    // Times are in microseconds but advance() takes milliseconds; a time already reached is passed
    // over.
    if (t > runtime.nowUs()) runtime.advance(static_cast<double>(t - runtime.nowUs()) / 1000.0);
}

bool ScriptPlayer::pace(std::int64_t t) {
    // At speed 2, app time 100,000 microseconds past the anchor is due 50 ms after anchorReal_.
    const auto due = anchorReal_ + std::chrono::microseconds(std::llround(
                                       static_cast<double>(t - anchorUs_) / speed_));
    SDL_Event e;
    // There is time to spare before the next step, so a frame held back by the show interval is
    // shown now.
    if (Clock::now() < due) session_.showDrawn();
    for (auto now = Clock::now(); !closed_ && now < due; now = Clock::now()) {
        // Rounded up: 0.4 ms left waits 1 ms, where a timeout of 0 would spin.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) handle(e);
    }
    while (!closed_ && SDL_PollEvent(&e)) handle(e);
    const auto now = Clock::now();
    // At most 100 ms behind, the script catches up by not waiting. Beyond that, t is taken as due
    // now: 250 ms late, later steps are timed from this moment and the lost time is not made up.
    if (now - due > std::chrono::microseconds(kMaxBehindUs)) {
        anchorReal_ = now;
        anchorUs_ = t;
    }
    return !closed_;
}

void ScriptPlayer::handle(const SDL_Event& e) {
    // The window's own mouse, keys and focus are not listened to: the script is the player. The
    // window still follows its own keys and size.
    if (e.type == SDL_QUIT) closed_ = true;
    session_.windowEvent(e);
}

}  // namespace sdl
