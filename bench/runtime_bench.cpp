// The cost of the loop's two everyday jobs: a tap that changes the scene, and an idle frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/runtime.h"

namespace {

// Two scenes of a dozen hotspots each, a bar of five slots spanning both, like a level.
rt::Json twoScenes() {
    rt::Json instances = rt::Json::array();
    for (int scene = 1; scene <= 2; ++scene)
        for (int i = 0; i < 12; ++i)
            instances.push_back({{"name", "spot" + std::to_string(scene) + "_" + std::to_string(i)},
                                 {"kind", "button"},
                                 {"frames", scene},
                                 {"rect", {i * 60, 40, 50, 50}}});
    for (int i = 1; i <= 5; ++i)
        instances.push_back({{"name", "slot" + std::to_string(i)},
                             {"kind", "clip"},
                             {"frames", {1, 2}},
                             {"rect", {100 * i, 400, 80, 80}},
                             {"clip", {{"frames", {"empty", "held"}}}}});
    return {{"frameCount", 2}, {"instances", instances}};
}

struct Game {
    rt::Runtime runtime;
    std::shared_ptr<rt::MovieClip> root;

    Game() : runtime(options()) {
        runtime.stageData().addDocument(twoScenes(), "bench");
        root = std::make_shared<rt::MovieClip>(runtime.stageData().main());
        runtime.stage().addChild(root);
        // Each scene's script adds a listener to each hotspot; a tap runs the teardown and moves.
        for (int scene = 1; scene <= 2; ++scene)
            root->addFrameScript(scene, [this, scene] {
                for (int i = 0; i < 12; ++i)
                    root->get("spot" + std::to_string(scene) + "_" + std::to_string(i))
                        .addEventListener(rt::events::MouseDown, "go", [this, scene](rt::Event&) {
                            for (int k = 0; k < 12; ++k)
                                root->get("spot" + std::to_string(scene) + "_" + std::to_string(k))
                                    .removeEventListener(rt::events::MouseDown, "go");
                            root->gotoAndStop(scene == 1 ? 2 : 1);
                        });
            });
        runtime.runFrame();
    }
    static rt::RuntimeOptions options() {
        rt::RuntimeOptions o;
        o.dataDir = std::filesystem::temp_directory_path() / "escape-bench";
        return o;
    }
};

void BM_TapThatChangesTheScene(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.runtime.deliverNow({rt::Input::Type::Press, 25, 65});
        benchmark::DoNotOptimize(g.root->currentFrame());
    }
}
BENCHMARK(BM_TapThatChangesTheScene);

void BM_IdleFrameWithAFrameChecker(benchmark::State& state) {
    Game g;
    int checks = 0;
    g.runtime.stage().addEventListener(rt::events::EnterFrame, "checker", [&](rt::Event&) {
        checks += g.root->clip("slot3").currentFrame() == 2;
    });
    for (auto _ : state) g.runtime.runFrame();
    benchmark::DoNotOptimize(checks);
}
BENCHMARK(BM_IdleFrameWithAFrameChecker);

}  // namespace
