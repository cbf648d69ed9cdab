// Effect starts and global volume changes as a long session makes them: the record grows while
// only a few channels play at once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/runtime.h"
#include "runtime/sound_mixer.h"

namespace {

void BM_EffectStartsWithGlobalVolumeChanges(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "escape-sound-bench";
    rt::RuntimeOptions o;
    o.dataDir = dir;
    rt::Runtime runtime(o);
    auto& mixer = runtime.service<rt::SoundMixer>();
    const rt::Sound music("TitleMusic", 60000), effect("walkPast");
    auto musicChannel = music.play(0, 1000);
    std::int64_t nowUs = 0;
    for (auto _ : state) {
        nowUs += 250000;
        runtime.setTime(nowUs);
        benchmark::DoNotOptimize(effect.play(0, 1));
        mixer.setSoundTransform({(nowUs / 250000) % 2 ? 0.0 : 1.0, 0});
    }
    state.counters["plays"] = static_cast<double>(mixer.plays().size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EffectStartsWithGlobalVolumeChanges);

// Taps with no time between them: every effect started so far is still playing. A start costs the
// same after a thousand of them as after a hundred thousand.
void BM_EffectStartAfterManyStillPlaying(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "escape-sound-bench";
    rt::RuntimeOptions o;
    o.dataDir = dir;
    rt::Runtime runtime(o);
    auto& mixer = runtime.service<rt::SoundMixer>();
    const rt::Sound effect("walkPast");
    for (std::int64_t i = 0; i < state.range(0); ++i) effect.play(0, 1);
    for (auto _ : state) benchmark::DoNotOptimize(effect.play(0, 1));
    state.counters["recorded"] = static_cast<double>(mixer.plays().size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EffectStartAfterManyStillPlaying)->Arg(1000)->Arg(100000)->Iterations(20000);

}  // namespace
