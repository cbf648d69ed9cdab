#include "platform/sdl/play_window.h"

#include <chrono>
#include <iostream>

#include "model/lib_consts.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/play_session.h"
#include "platform/sdl/script_player.h"
#include "platform/sdl/window.h"

namespace sdl {
namespace {

int playAsAPerson(PlaySession& session, const WindowRun& run) {
    rt::Runtime& runtime = session.host().runtime();
    FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedUs = [&] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    // False when the window is closed.
    const auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) return false;
        if (!session.windowEvent(e)) session.feed(e);
        return true;
    };

    for (bool open = true; open;) {
        const double fps = runtime.stage().frameRate();
        const std::int64_t waitUs = pacer.untilDueUs(elapsedUs(), fps);
        SDL_Event e;
        int got = waitUs > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>((waitUs + 999) / 1000))
                             : SDL_PollEvent(&e);
        for (; got && open; got = SDL_PollEvent(&e)) open = handle(e);
        if (!open) break;

        const std::int64_t now = elapsedUs();
        if (pacer.take(now, fps)) {
            runtime.setTime(now);
            runtime.runFrame();
        }
        if (runtime.exitRequested()) return runtime.exitCode();
        if (!run.screenshot.empty() && session.drawn() && runtime.nowMs() >= run.afterMs) {
            if (auto err = session.window().saveFrame(run.screenshot)) {
                std::cerr << "escape: " << *err << "\n";
                return 1;
            }
            break;
        }
    }
    return 0;
}

}  // namespace

int playInWindow(headless::AppHost& host, const WindowRun& run) {
    std::string why;
    // The window bears the name the game gives itself in its configuration.
    const std::string& name = fw::LibConsts.APP_NAME_EN;
    auto window = Window::open(name.empty() ? "escape" : name, firstWindowSize(), why);
    if (!window) {
        std::cerr << "escape: cannot open the window: " << why << "\n";
        return 1;
    }
    // A screenshot run is for tests and pictures, and a script's at another speed would play its
    // sounds out of time: they make no sound.
    const bool withSound = run.screenshot.empty() && (!run.script || run.speed == 1);
    PlaySession session(host, *window, withSound, run.script ? Player::Script : Player::Person);
    // A screenshot shows the game, not the window's tips.
    session.setTips(run.screenshot.empty());
    if (!run.script) return playAsAPerson(session, run);

    int status = 0;
    {
        ScriptPlayer player(session, run.speed);
        status = player.play(*run.script);
    }
    if (!run.screenshot.empty()) {
        // What the last command changed is shown even if no frame has run since.
        session.draw();
        if (auto err = window->saveFrame(run.screenshot)) {
            std::cerr << "escape: " << *err << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace sdl
