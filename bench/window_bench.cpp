// What the window costs on top of the game: pointer moves of an erase-to-reveal rubbing fed as
// the window's mouse events (several to a displayed frame, as a mouse gives them) against the
// same moves headless; an idle frame at the main menu; and a frame of the busiest scene that
// changes every frame. The window is SDL's offscreen one with the software renderer, so that
// the benchmark runs on any machine; with no video it says so and measures nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "platform/sdl/play_session.h"
#include "platform/sdl/window.h"
#include "runtime/runtime.h"

namespace {

namespace fs = std::filesystem;

// Level 3's dirt lies here; the zigzag stays inside it and below the size that finishes it.
constexpr double kDirtX = 168.1;
constexpr double kDirtY = 141.1;
// Moves a mouse gives in one displayed frame at 24 frames a second.
constexpr int kMovesPerFrame = 5;

double bounce(double v, double span) {
    const double m = std::fmod(v, 2 * span);
    return m <= span ? m : 2 * span - m;
}

rt::Point zigzag(int i) {
    return {kDirtX + 40 + bounce(i * 20.0, 100), kDirtY + 40 + bounce(i * 200.0 / 90, 100)};
}

// SDL's video for the whole run, made once: offscreen, the software renderer.
sdl::Video* video(std::string& why) {
    static std::string failed;
    static std::unique_ptr<sdl::Video> v = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return sdl::Video::open(failed);
    }();
    why = failed;
    return v.get();
}

// The game started as a play script's run starts it, brought to a scene by the first lines of
// a level's script, then shown in a window (or not).
struct Game {
    fs::path dataDir;
    std::unique_ptr<headless::AppHost> host;
    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<sdl::PlaySession> session;
    std::string error;

    Game(const std::string& script, int lines, bool inWindow) {
        dataDir = fs::temp_directory_path() / ("escape-window-bench-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        rt::RuntimeOptions o;
        o.assetDir = fs::path(ESCAPE_SOURCE_DIR) / "assets";
        o.dataDir = dataDir;
        host = std::make_unique<headless::AppHost>(o, headless::makeGameRoot);
        headless::aliasGameStores(*host);
        if (auto err = host->start()) {
            error = *err;
            return;
        }
        if (auto err = play(script, lines)) {
            error = *err;
            return;
        }
        if (!inWindow) return;
        std::string why;
        if (!video(why)) {
            error = "no video: " + why;
            return;
        }
        window = sdl::Window::open("bench", {}, why);
        if (!window) {
            error = "no window: " + why;
            return;
        }
        session = std::make_unique<sdl::PlaySession>(*host, *window, false);
        frame();
    }
    ~Game() {
        session.reset();
        host->stop();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    std::optional<std::string> play(const std::string& script, int lines) {
        headless::registerAllCommands();
        std::ifstream in(fs::path(ESCAPE_SOURCE_DIR) / "tests" / "play" / script);
        std::string text, line;
        for (int n = 0; n < lines && std::getline(in, line); ++n) text += line + "\n";
        std::vector<headless::Command> commands;
        if (auto err = headless::parseScript(text, commands, script)) return err;
        for (const auto& c : commands)
            if (auto err = headless::runCommand(*host, c)) return err;
        return std::nullopt;
    }

    rt::Runtime& runtime() { return host->runtime(); }
    // One displayed frame, drawn in the window when there is one.
    void frame() { runtime().advance(1000.0 / runtime().stage().frameRate()); }

    // A pointer input as the window's mouse gives it, or queued as is headless.
    void pointer(rt::Input::Type type, rt::Point p) {
        if (!session) return runtime().queueInput({type, p.x, p.y});
        SDL_Event e{};
        const rt::Point w = window->points().toWindow(p);
        const int x = static_cast<int>(std::lround(w.x)), y = static_cast<int>(std::lround(w.y));
        if (type == rt::Input::Type::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.type = type == rt::Input::Type::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == rt::Input::Type::Press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        session->feed(e);
    }
};

// Level 3 with the soaked rag selected at the dirt (its script up to the rub that wipes it).
constexpr int kLevel3AtTheDirt = 215;
// Level 11's tile painting: twenty tiles, each a picture, over the scene's backdrop.
constexpr int kLevel11AtTheTiles = 38;

// Each iteration is one displayed frame with its moves; the figure to read is per_move (seconds).
void eraserMoves(benchmark::State& state, bool inWindow) {
    Game g("level03.play", kLevel3AtTheDirt, inWindow);
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    g.pointer(rt::Input::Type::Press, zigzag(0));
    g.frame();
    int i = 0;
    for (auto _ : state) {
        for (int k = 0; k < kMovesPerFrame; ++k) g.pointer(rt::Input::Type::Move, zigzag(++i));
        g.frame();
    }
    if (g.host->root().get("maskee").visible == false)
        state.SkipWithError("the rubbing finished the erase; the moves measured nothing");
    state.counters["per_move"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kMovesPerFrame,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_EraserMovesHeadless(benchmark::State& state) { eraserMoves(state, false); }
void BM_EraserMovesInWindow(benchmark::State& state) { eraserMoves(state, true); }
BENCHMARK(BM_EraserMovesHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EraserMovesInWindow)->Unit(benchmark::kMicrosecond);

// The main menu after the splash, where nothing moves.
void idleMenu(benchmark::State& state, bool inWindow) {
    Game g("level01.play", 0, inWindow);
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    g.runtime().advance(5000);
    g.frame();
    for (auto _ : state) g.frame();
}
void BM_IdleMenuFrameHeadless(benchmark::State& state) { idleMenu(state, false); }
void BM_IdleMenuFrameInWindow(benchmark::State& state) { idleMenu(state, true); }
BENCHMARK(BM_IdleMenuFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleMenuFrameInWindow)->Unit(benchmark::kMicrosecond);

// The busiest scene, changed every frame (the whole scene nudged by a point and back), so that
// every frame is drawn in full.
void BM_BusiestSceneChangingFrameInWindow(benchmark::State& state) {
    Game g("level11.play", kLevel11AtTheTiles, true);
    if (!g.error.empty()) return state.SkipWithError(g.error.c_str());
    rt::MovieClip& root = g.host->root();
    const double x = root.x;
    bool nudged = false;
    for (auto _ : state) {
        nudged = !nudged;
        root.x = nudged ? x + 1 : x;
        g.frame();
    }
    root.x = x;
}
BENCHMARK(BM_BusiestSceneChangingFrameInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
