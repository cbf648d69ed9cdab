#pragma once
// A play script played in the window. Each command means what it means headless, but what it does
// to the app goes the way a person's doing would: a tap is a mouse press and release at the window
// pixel of its stage point, fed through the window's own input mapping and overlays; a key and a
// change of focus likewise; an answer is a click on the dialog's button. The app handles that
// input at once, between frames, as the device's one thread handles a touch and as headless does:
// frames come only as a wait lets the app's clock pass. That clock is the virtual one, paced to the
// real clock (or `speed` times faster): every frame runs and is drawn, and none is dropped when
// drawing falls behind (the run then goes slower), so a run comes out the same at any speed.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/headless/script.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/play_session.h"

namespace sdl {

// The window pixel for a click at stage point p: the nearest one whose own stage point is on the
// stage and lands on what p lands on (landsAlike says whether a stage point does), else simply
// the nearest.
SDL_Point windowPixel(const Letterbox& fit, rt::Point p,
                      const std::function<bool(rt::Point)>& landsAlike);

// The window event a person makes to give this input, pointer inputs at the given pixel with the
// left button held or not; none for inputs no script gives.
std::optional<SDL_Event> eventFor(const rt::Input& input, SDL_Point pixel, bool buttonHeld);

class ScriptPlayer : public headless::ScriptDriver {
public:
    // The session's commands act through this player for as long as it lives.
    ScriptPlayer(PlaySession& session, double speed);
    ~ScriptPlayer() override;
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Runs the commands in order until one fails (printed as headless prints it), the app exits
    // or the window is closed. The program's exit status: 0 when all held, else 1.
    int play(const std::vector<headless::Command>& commands);
    // Runs one command as the window plays it; what went wrong, if anything.
    headless::CommandResult run(const headless::Command& command);

    void deliver(headless::AppHost& host, const rt::Input& input) override;
    headless::CommandResult wait(headless::AppHost& host, double ms) override;
    headless::CommandResult answer(headless::AppHost& host, int n) override;
    headless::CommandResult restart(headless::AppHost& host) override;
    void toggleLabels(headless::AppHost& host) override;

private:
    using Clock = std::chrono::steady_clock;

    void click(rt::Point p);
    // Runs the app's clock on to t (microseconds), each frame when it falls due on the real
    // clock. False when the window was closed.
    bool runTo(std::int64_t t);
    void advanceTo(std::int64_t t);
    // Waits until the app's time t falls due on the real clock, minding the window's own events.
    bool pace(std::int64_t t);
    void handle(const SDL_Event& e);
    void restartClock();

    PlaySession& session_;
    double speed_;
    // The real time at which the app's clock stood at anchorUs_.
    Clock::time_point anchorReal_;
    std::int64_t anchorUs_ = 0;
    bool buttonHeld_ = false;
    bool closed_ = false;
};

}  // namespace sdl
