#include "platform/sdl/play_window.h"

#include <chrono>
#include <iostream>

#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sound_output.h"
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
    Overlays overlays(runtime);
    // A screenshot run is for tests and pictures: it makes no sound.
    std::shared_ptr<SoundOutput> sound;
    auto& mixer = runtime.service<rt::SoundMixer>();
    if (run.screenshot.empty()) {
        sound = SoundOutput::open(mixer, why);
        if (!sound) std::cerr << "escape: no sound device (" << why << "); playing in silence\n";
    }

    window->beginStage();
    painter.clear(palette::Background);
    window->present();

    bool drawn = false;
    runtime.setDrawHook([&] {
        window->beginStage();
        stageRenderer.draw(runtime.stage(), &host.root());
        overlays.draw(painter);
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
        if (e.type == SDL_KEYDOWN && !e.key.repeat && overlays.key(e.key.keysym.sym)) return true;
        if (auto in = input.translate(e, window->fit()); in && !overlays.take(*in))
            runtime.queueInput(*in);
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
    if (sound) mixer.setBackend(nullptr);
    return status;
}

}  // namespace sdl
