// Reading the stage data as the rooms fill it: a timeline, the shell and twelve levels whose
// instances stand on a frame or two each and reuse their names from frame to frame, as level 1
// is authored. The cost per instance must not grow with the number of instances.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/stage_data.h"

namespace {

constexpr int kFrames = 267;
constexpr int kLevels = 12;
constexpr int kLevelFrames = 21;

rt::Json timeline() {
    rt::Json frames = rt::Json::array();
    for (int f = 1; f <= kFrames; ++f) {
        rt::Json e = {{"frame", f}, {"caption", "frame " + std::to_string(f)}};
        if (f >= 4) e["label"] = "lv" + std::to_string((f - 4) / kLevelFrames + 1) + "fr" + std::to_string(f);
        frames.push_back(std::move(e));
    }
    return {{"frameCount", kFrames}, {"scriptless", {45, 215}}, {"frames", frames}};
}

rt::Json shell() {
    rt::Json levels = rt::Json::array();
    for (int n = 1; n <= kLevels; ++n)
        levels.push_back({{"name", "lv" + std::to_string(n)}, {"kind", "button"}, {"rect", {n * 60, 0, 50, 50}}});
    return {{"instances",
             {{{"name", "optionsBut"}, {"kind", "button"}, {"rect", {740, 4, 56, 40}}},
              {{"name", "levels"}, {"kind", "clip"}, {"rect", {0, 0, 800, 480}}, {"visible", false},
               {"clip", {{"frames", {"shut", "open"}}, {"children", levels}}}}}},
            {"library", {{"siuh", {{"frames", {"sparkle"}}}}}}};
}

// Level k's share of n instances, in the mix of today's levels: half hotspots, a quarter art
// and a quarter clips (with a frame each for their states, a few holding a child), sixteen names
// per frame, each name coming back on the level's later frames.
rt::Json level(int k, int n) {
    rt::Json instances = rt::Json::array();
    const int first = 4 + (k - 1) * kLevelFrames;
    for (int i = 0; i < n; ++i) {
        const int frame = std::min(kFrames, first + (i / 16) % kLevelFrames);
        const std::string name = "lv" + std::to_string(k) + "_" + std::to_string(i % 16 + 16 * (i / (16 * kLevelFrames)));
        rt::Json d = {{"name", name}, {"frames", frame}, {"rect", {(i % 16) * 50, 100, 40, 40}},
                      {"caption", "thing " + std::to_string(i)}};
        switch (i % 8) {
            case 6:
                d["kind"] = "clip";
                d["clip"] = {{"frames", {{{"label", "shut"}, {"caption", "shut"}}, "open"}}};
                break;
            case 7:
                d["kind"] = "clip";
                d["clip"] = {{"frames", {"shut", "open"}},
                             {"children", {{{"name", "knob"}, {"kind", "button"}, {"frames", 2}, {"rect", {0, 0, 10, 10}}}}}};
                break;
            case 4:
            case 5: d["kind"] = "shape"; break;
            default: d["kind"] = "button"; break;
        }
        instances.push_back(std::move(d));
    }
    return {{"instances", instances}};
}

// The documents holding `instances` main-timeline instances, in the order the loader reads them.
std::vector<std::pair<std::string, rt::Json>> documents(int instances) {
    std::vector<std::pair<std::string, rt::Json>> docs{{"timeline.json", timeline()}, {"shell.json", shell()}};
    const int spread = instances - 2;
    for (int k = 1; k <= kLevels; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.json", k);
        docs.emplace_back(name, level(k, spread / kLevels + (k <= spread % kLevels ? 1 : 0)));
    }
    return docs;
}

void BM_StageDataAddDocuments(benchmark::State& state) {
    const auto docs = documents(static_cast<int>(state.range(0)));
    size_t count = 0;
    std::optional<rt::StageData> data;
    for (auto _ : state) {
        state.PauseTiming();  // dropping the last one is no part of a load
        data.emplace();
        state.ResumeTiming();
        for (const auto& [name, doc] : docs)
            if (auto err = data->addDocument(doc, name)) state.SkipWithError(err->c_str());
        count = data->main()->children.size();
    }
    state.counters["instances"] = static_cast<double>(count);
}
BENCHMARK(BM_StageDataAddDocuments)->Arg(120)->Arg(600)->Arg(1200)->Arg(3000)->Unit(benchmark::kMillisecond);

// The whole load from a folder: reading, parsing and adding every file.
void BM_StageDataLoad(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("escape-stage-bench-" + std::to_string(state.range(0)));
    std::filesystem::create_directories(dir);
    for (const auto& [name, doc] : documents(static_cast<int>(state.range(0)))) std::ofstream(dir / name) << doc.dump();
    size_t count = 0;
    std::optional<rt::StageData> data;
    for (auto _ : state) {
        state.PauseTiming();
        data.emplace();
        state.ResumeTiming();
        if (auto err = rt::StageData::load(dir, *data)) state.SkipWithError(err->c_str());
        count = data->main()->children.size();
    }
    state.counters["instances"] = static_cast<double>(count);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StageDataLoad)->Arg(120)->Arg(600)->Arg(1200)->Arg(3000)->Unit(benchmark::kMillisecond);

// The shipped stage data, for scale.
void BM_StageDataLoadShipped(benchmark::State& state) {
    size_t count = 0;
    std::optional<rt::StageData> data;
    for (auto _ : state) {
        state.PauseTiming();
        data.emplace();
        state.ResumeTiming();
        if (auto err = rt::StageData::load(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/stage", *data))
            state.SkipWithError(err->c_str());
        count = data->main()->children.size();
    }
    state.counters["instances"] = static_cast<double>(count);
}
BENCHMARK(BM_StageDataLoadShipped)->Unit(benchmark::kMillisecond);

// The start-up check of the code's lookups: a use of each hotspot on its frames.
void BM_StageDataLookups(benchmark::State& state) {
    rt::StageData data;
    for (const auto& [name, doc] : documents(static_cast<int>(state.range(0)))) data.addDocument(doc, name);
    std::vector<std::pair<int, std::string>> uses;
    for (const auto& d : data.main()->children)
        uses.emplace_back(d.from, d.clip && !d.clip->children.empty() ? d.name + ".knob" : d.name);
    for (auto _ : state)
        for (const auto& [frame, path] : uses) benchmark::DoNotOptimize(data.findOnFrame(frame, path));
    state.counters["lookups"] = static_cast<double>(uses.size());
}
BENCHMARK(BM_StageDataLookups)->Arg(120)->Arg(600)->Arg(1200)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
