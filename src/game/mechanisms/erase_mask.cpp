#include "game/mechanisms/erase_mask.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game::mechanisms {

namespace {
// Only a pixel wholly under the pen is erased to alpha 0.
constexpr std::uint8_t kFull = 255;

// A mask pixel rebuilt from opaque white depends on its coverage alone: the erase blend of white
// by that coverage, looked up instead of refilled and blended pixel by pixel.
const std::array<std::uint32_t, 256> kErasedWhite = [] {
    std::array<std::uint32_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = rt::blendPixel(EraseMask::kOpaqueWhite, 0, static_cast<std::uint8_t>(c), rt::BlendMode::Erase);
    return t;
}();

void rebuild(rt::BitmapData& bitmap, const rt::CoverageMask& coverage, rt::PixelBox region) {
    for (int y = region.y0; y < region.y1; ++y) {
        std::uint32_t* px = bitmap.row(y, region.x0, region.x1);
        const std::uint8_t* cov = coverage.row(y);
        for (int x = region.x0; x < region.x1; ++x) px[x] = kErasedWhite[cov[x]];
    }
}

// Grows box by the wholly covered pixels inside region.
void addCleared(rt::PixelBox& box, const rt::CoverageMask& coverage, rt::PixelBox region) {
    for (int y = region.y0; y < region.y1; ++y) {
        const std::uint8_t* row = coverage.row(y);
        int first = region.x0;
        while (first < region.x1 && row[first] != kFull) ++first;
        if (first == region.x1) continue;
        int last = region.x1 - 1;
        while (row[last] != kFull) --last;
        if (box.empty()) {
            box = {first, y, last + 1, y + 1};
            continue;
        }
        box.x0 = std::min(box.x0, first);
        box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y + 1);
    }
}
}  // namespace

EraseMask::EraseMask()
    : bitmap_(std::make_shared<rt::BitmapData>(kSide, kSide, kOpaqueWhite)), coverage_(kSide, kSide) {
    path_.lineStyle(kLineSize, kStrokeColor);
}

void EraseMask::moveTo(rt::Point p) { path_.moveTo(p.x, p.y); }

void EraseMask::lineTo(rt::Point p) {
    const size_t before = path_.segments().size();
    path_.lineTo(p.x, p.y);
    if (path_.segments().size() == before) return;
    const auto& s = path_.segments().back();
    const rt::PixelBox changed = rt::strokeSegmentCoverage(coverage_, s.a, s.b, kLineSize);
    if (changed.empty()) return;
    rebuild(*bitmap_, coverage_, changed);
    addCleared(cleared_, coverage_, changed);
}

}  // namespace game::mechanisms
