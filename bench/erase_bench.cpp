// The cost of one pointer move of an erase-to-reveal rubbing, after 10, 100 and 1000 moves of
// the same rubbing: it must not grow with the length of the rubbing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "game/mechanisms/erase_to_reveal.h"
#include "game/scene_listeners.h"
#include "runtime/runtime.h"

namespace {

constexpr double kOffsetX = 168.1;
constexpr double kOffsetY = 141.1;

// A triangle wave from 0 up to span and back.
double bounce(double v, double span) {
    const double m = std::fmod(v, 2 * span);
    return m <= span ? m : 2 * span - m;
}

// The dirt scene with the eraser installed and the item pressed on the dirt.
struct Rubbing {
    rt::Runtime runtime{options()};
    std::shared_ptr<rt::MovieClip> root;
    game::SceneListeners listeners;
    bool erased = false;
    game::mechanisms::EraseToReveal eraser{{.offset = {kOffsetX, kOffsetY},
                                            .erased = erased,
                                            .pressAllowed = {},
                                            .onPress = {},
                                            .onDone = {},
                                            .play = {}},
                                           listeners};

    Rubbing() {
        runtime.stageData().addDocument(
            rt::Json::parse(R"({"frameCount": 1, "instances": [
              {"name": "maskee", "kind": "clip", "rect": [168.1, 141.1, 209, 209]}]})"),
            "bench");
        root = std::make_shared<rt::MovieClip>(runtime.stageData().main());
        runtime.stage().addChild(root);
    }
    static rt::RuntimeOptions options() {
        rt::RuntimeOptions o;
        o.dataDir = std::filesystem::temp_directory_path() / "escape-bench";
        return o;
    }

    // A fresh visit: a new mask, and the press that starts the stroke.
    void start() {
        eraser.install(root->get("maskee"), *root);
        pointer(rt::Input::Type::Press, 0);
    }
    // Move i of a zigzag of steps about 20 points long that keeps the cleared box below the done
    // size. It repeats every 90 moves, so that moves 11, 101 and 1001 draw the same line.
    void move(int i) { pointer(rt::Input::Type::Move, i); }
    void pointer(rt::Input::Type type, int i) {
        runtime.deliverNow(
            {type, kOffsetX + 40 + bounce(i * 20.0, 100), kOffsetY + 40 + bounce(i * 200.0 / 90, 100)});
    }
};

// Each iteration replays the rubbing on a fresh visit and times only the move after it.
void BM_PointerMoveAfterMoves(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int before = static_cast<int>(state.range(0));
    Rubbing r;
    for (auto _ : state) {
        r.start();
        for (int i = 1; i <= before; ++i) r.move(i);
        const auto start = Clock::now();
        r.move(before + 1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (r.erased) state.SkipWithError("the rubbing finished the erase; the moves measured nothing");
}
// Fixed iterations: each one replays the whole rubbing first.
BENCHMARK(BM_PointerMoveAfterMoves)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
