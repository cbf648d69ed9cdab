// What making the window's sounds costs: the whole bank, as the first sound output makes it at
// start-up, and each sound's recipe alone (the dearest are the music and the long effects).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/sdl/sound_bank.h"
#include "platform/sdl/sound_designs.h"

namespace {

void BM_MakeEverySound(benchmark::State& state) {
    for (auto _ : state) {
        sdl::SoundBank bank;
        benchmark::DoNotOptimize(bank.designed().data());
    }
}
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);

void BM_MakeOneSound(benchmark::State& state) {
    const sdl::SoundDesign& d = sdl::soundDesigns()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(d.make());
    state.SetLabel(std::string(d.name));
}
BENCHMARK(BM_MakeOneSound)
    ->DenseRange(0, static_cast<int>(sdl::soundDesigns().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
