// The cost of the loop's two everyday jobs: a tap that changes the scene, and an idle frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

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

// ---- Scenes of 40, 160 and 640 objects: the everyday costs must stay flat as a scene fills up ----

// One frame: the room's art under a grid of n objects of one kind (buttons, shapes or clips of
// two frames), a dozen hotspots over them when asked, and the bar of five slots over all, as a
// level stands.
rt::Json room(int n, const char* kind, int hotspots) {
    const int cols = static_cast<int>(std::ceil(std::sqrt(n * 800.0 / 400.0)));
    const int rows = (n + cols - 1) / cols;
    const double w = 800.0 / cols, h = 400.0 / rows;
    rt::Json instances = rt::Json::array();
    instances.push_back({{"name", "art"}, {"kind", "shape"}, {"rect", {0, 0, 800, 480}}});
    for (int i = 0; i < n; ++i) {
        rt::Json d = {{"name", "thing" + std::to_string(i)},
                      {"kind", kind},
                      {"rect", {(i % cols) * w + 1, (i / cols) * h + 1, w - 2, h - 2}}};
        if (std::string(kind) == "clip") d["clip"] = {{"frames", {"off", "on"}}};
        instances.push_back(std::move(d));
    }
    for (int i = 0; i < hotspots; ++i)
        instances.push_back({{"name", "spot" + std::to_string(i)},
                             {"kind", "button"},
                             {"rect", {40 + (i % 4) * 190, 30 + (i / 4) * 120, 150, 100}}});
    for (int i = 1; i <= 5; ++i)
        instances.push_back({{"name", "slot" + std::to_string(i)},
                             {"kind", "clip"},
                             {"rect", {100 * i, 400, 80, 80}},
                             {"clip", {{"frames", {"empty", "held"}}}}});
    return {{"frameCount", 1}, {"instances", instances}};
}

struct Room {
    rt::Runtime runtime{Game::options()};
    std::shared_ptr<rt::MovieClip> root;
    std::vector<std::string> targets;  // what the pointer visits, in an order spread over the stack
    std::vector<rt::Point> centres;
    int taps = 0;

    Room(int n, const char* kind, int hotspots = 0) {
        runtime.stageData().addDocument(room(n, kind, hotspots), "bench");
        root = std::make_shared<rt::MovieClip>(runtime.stageData().main());
        runtime.stage().addChild(root);
        runtime.runFrame();
        const int count = hotspots ? hotspots : n;
        for (int i = 0; i < count; ++i) {
            targets.push_back((hotspots ? "spot" : "thing") + std::to_string((i * 7919) % count));
            auto& t = root->get(targets.back());
            centres.push_back(t.localToGlobal({t.bounds->width / 2, t.bounds->height / 2}));
        }
    }
    // Each target's listener puts a slot on its other frame.
    void listenToTaps() {
        for (const auto& t : targets)
            root->get(t).addEventListener(rt::events::MouseDown, "tap", [this](rt::Event&) {
                auto& slot = root->clip("slot3");
                slot.gotoAndStop(slot.currentFrame() == 1 ? 2 : 1);
                ++taps;
            });
    }
    void tapAll(benchmark::State& state) {
        listenToTaps();
        size_t at = 0;
        for (auto _ : state) {
            const rt::Point p = centres[at++ % centres.size()];
            runtime.deliverNow({rt::Input::Type::Press, p.x, p.y});
        }
        if (taps != static_cast<int>(state.iterations())) state.SkipWithError("a tap missed its target");
    }
    void moveAll(benchmark::State& state) {
        double followed = 0;
        runtime.stage().addEventListener(rt::events::MouseMove, "drag", [&](rt::Event& e) { followed += e.stageX; });
        size_t at = 0;
        for (auto _ : state) {
            const rt::Point p = centres[at++ % centres.size()];
            runtime.deliverNow({rt::Input::Type::Move, p.x, p.y});
        }
        benchmark::DoNotOptimize(followed);
    }
};

// A tap on any of n hotspots, anywhere in the stack: the touch test passes over those drawn
// above the one tapped.
void BM_TapOnAHotspot(benchmark::State& state) { Room(static_cast<int>(state.range(0)), "button").tapAll(state); }
BENCHMARK(BM_TapOnAHotspot)->Arg(40)->Arg(160)->Arg(640);

// The pointer dragged over n hotspots, a stage listener following it.
void BM_PointerMove(benchmark::State& state) { Room(static_cast<int>(state.range(0)), "button").moveAll(state); }
BENCHMARK(BM_PointerMove)->Arg(40)->Arg(160)->Arg(640);

// The pointer dragged over n hotspots while something moves between every two moves (a dragged
// piece): the layout never stands still, so each move searches without the index.
void BM_PointerMoveWhileTheLayoutChanges(benchmark::State& state) {
    Room r(static_cast<int>(state.range(0)), "button");
    auto& moving = r.root->get("slot1");
    double followed = 0;
    r.runtime.stage().addEventListener(rt::events::MouseMove, "drag", [&](rt::Event& e) { followed += e.stageX; });
    size_t at = 0;
    for (auto _ : state) {
        moving.x = moving.x;
        const rt::Point p = r.centres[at++ % r.centres.size()];
        r.runtime.deliverNow({rt::Input::Type::Move, p.x, p.y});
    }
    benchmark::DoNotOptimize(followed);
}
BENCHMARK(BM_PointerMoveWhileTheLayoutChanges)->Arg(40)->Arg(160)->Arg(640);

// A room of n pieces of art under its dozen hotspots: taps and moves on the hotspots.
void BM_TapInARoom(benchmark::State& state) { Room(static_cast<int>(state.range(0)), "shape", 12).tapAll(state); }
BENCHMARK(BM_TapInARoom)->Arg(40)->Arg(160)->Arg(640);

void BM_PointerMoveInARoom(benchmark::State& state) { Room(static_cast<int>(state.range(0)), "shape", 12).moveAll(state); }
BENCHMARK(BM_PointerMoveInARoom)->Arg(40)->Arg(160)->Arg(640);

// A frame in which nothing plays: n clips standing still, and a frame checker on the stage.
void BM_IdleFrame(benchmark::State& state) {
    Room r(static_cast<int>(state.range(0)), "clip");
    int checks = 0;  // a frame checker looks a slot up by name each frame
    r.runtime.stage().addEventListener(rt::events::EnterFrame, "checker", [&](rt::Event&) {
        checks += r.root->clip("slot3").currentFrame() == 2;
    });
    for (auto _ : state) r.runtime.runFrame();
    benchmark::DoNotOptimize(checks);
}
BENCHMARK(BM_IdleFrame)->Arg(40)->Arg(160)->Arg(640);

// A scene's script adding a listener to each of n objects and its teardown removing them.
void BM_AddAndRemoveListeners(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::EventDispatcher d;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("spot" + std::to_string(i));
    for (auto _ : state) {
        for (const auto& name : names) d.addEventListener(rt::events::MouseDown, name, [](rt::Event&) {});
        for (const auto& name : names) d.removeEventListener(rt::events::MouseDown, name);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddAndRemoveListeners)->Arg(40)->Arg(160)->Arg(640);

// One dispatch to a dispatcher holding n listeners of other types and one of the event's.
void BM_DispatchAmongListeners(benchmark::State& state) {
    rt::EventDispatcher d;
    for (int i = 0; i < state.range(0); ++i) d.addEventListener("other" + std::to_string(i % 8), std::to_string(i), [](rt::Event&) {});
    int heard = 0;
    d.addEventListener(rt::events::MouseDown, "heard", [&](rt::Event&) { ++heard; });
    for (auto _ : state) {
        rt::Event e(rt::events::MouseDown);
        d.dispatchEvent(e);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_DispatchAmongListeners)->Arg(40)->Arg(160)->Arg(640);

}  // namespace
