#include <benchmark/benchmark.h>

#include "runtime/bitmap.h"
#include "runtime/stroke.h"

namespace {

constexpr int kSide = 209;
constexpr double kPen = 50;

// One pointer move of a wipe: a 20-pixel segment of the 50-wide pen added to the coverage and
// the changed part of the mask rebuilt from it.
void BM_EraseOneSegment(benchmark::State& state) {
    rt::CoverageMask coverage(kSide, kSide);
    rt::BitmapData mask(kSide, kSide);
    double x = 40;
    for (auto _ : state) {
        const rt::PixelBox changed = rt::strokeSegmentCoverage(coverage, {x, 100}, {x + 20, 104}, kPen);
        mask.fillRect(changed.rect(), 0xFFFFFFFF);
        rt::applyErase(mask, coverage, changed);
        benchmark::DoNotOptimize(mask.pixels().data());
        x = x >= 140 ? 40 : x + 20;
    }
}
BENCHMARK(BM_EraseOneSegment);

// The same move done by redrawing the whole path of the wipe so far into a fresh mask.
void BM_RedrawWholePath(benchmark::State& state) {
    rt::StrokePath path;
    path.lineStyle(kPen, 0xFF0000);
    path.moveTo(20, 20);
    for (int i = 0; i < state.range(0); ++i) path.lineTo(20 + (i * 37) % 170, 20 + (i * 53) % 170);
    for (auto _ : state) {
        rt::BitmapData mask(kSide, kSide);
        rt::drawStroke(mask, path, {}, rt::BlendMode::Erase);
        benchmark::DoNotOptimize(mask.pixels().data());
    }
}
BENCHMARK(BM_RedrawWholePath)->Arg(10)->Arg(100);

// The done test run on every pointer move: the box of fully transparent mask pixels.
void BM_ClearedBounds(benchmark::State& state) {
    rt::BitmapData mask(kSide, kSide);
    mask.fillRect({30, 40, 150, 120}, 0);
    for (auto _ : state) benchmark::DoNotOptimize(mask.getColorBoundsRect(0xFF000000, 0));
}
BENCHMARK(BM_ClearedBounds);

}  // namespace
