#include "platform/sdl/play_window.h"

#include <chrono>
#include <iostream>

#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"

namespace sdl {

int playInWindow(headless::AppHost& host, const WindowRun& run) {
    std::string why;
    auto window = Window::open("escape", why);
    if (!window) {
        std::cerr << "escape: cannot open the window: " << why << "\n";
        return 1;
    }
    Painter painter(window->renderer());
    StageRenderer stageRenderer(painter);
    InputTranslator input;
    FramePacer pacer;
    rt::Runtime& runtime = host.runtime();

    window->beginStage();
    painter.clear(palette::Background);
    window->present();

    bool drawn = false;
    runtime.setDrawHook([&] {
        window->beginStage();
        stageRenderer.draw(runtime.stage(), &host.root());
        window->present();
        drawn = true;
    });

    const auto start = std::chrono::steady_clock::now();
    const auto elapsedUs = [&] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    // False when the window is closed.
    const auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            window->present();
        if (auto in = input.translate(e, window->fit())) runtime.queueInput(*in);
        return true;
    };

    int status = 0;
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
        if (runtime.exitRequested()) {
            status = runtime.exitCode();
            break;
        }
        if (!run.screenshot.empty() && drawn && runtime.nowMs() >= run.afterMs) {
            if (auto err = window->saveStage(run.screenshot)) {
                std::cerr << "escape: " << *err << "\n";
                status = 1;
            }
            break;
        }
    }
    runtime.setDrawHook({});
    return status;
}

}  // namespace sdl
