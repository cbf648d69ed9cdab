/*
 * Draws soft-edged, round-ended lines in two stages. Segments are first rasterised into a mask of
 * one coverage byte per pixel, where overlapping segments keep the larger value, and the mask is
 * then blended into the bitmap in one pass. A translucent stroke therefore gets no denser where
 * its segments meet or cross. Rasterising returns a half-open box of the pixels it may have
 * changed, so the blend can skip the rest of the bitmap.
 */
#include "runtime/stroke.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/log.h"

namespace rt {

namespace {
bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The first pixel column (or row) whose centre may lie above v, held inside [0, limit].
int lowPixel(double v, int limit) {
    // The negated test also sends NaN to 0, and checking the limit before the cast keeps values
    // too large for an int out of the conversion.
    if (!(v > 0)) return 0;
    if (v >= limit) return limit;
    return static_cast<int>(std::floor(v));
}

// One past the last pixel whose centre may lie below v, held inside [0, limit].
int highPixel(double v, int limit) {
    if (!(v > 0)) return 0;
    if (v >= limit) return limit;
    return static_cast<int>(std::ceil(v));
}

// Blends the colour into the bitmap inside region by coverage times alpha.
void blendCoverage(BitmapData& bitmap, const CoverageMask& coverage, PixelBox region, BlendMode mode,
                   std::uint32_t rgb, double alpha) {
    // Clipping to both sizes lets the mask and the bitmap differ in size, and the region reach
    // outside either.
    region.x1 = std::min({region.x1, bitmap.width(), coverage.width()});
    region.y1 = std::min({region.y1, bitmap.height(), coverage.height()});
    region.x0 = std::max(region.x0, 0);
    region.y0 = std::max(region.y0, 0);
    const bool whole = alpha >= 1;
    const double a = alpha > 0 ? alpha : 0;
    for (int y = region.y0; y < region.y1; ++y) {
        std::uint32_t* px = bitmap.row(y, region.x0, region.x1);
        const std::uint8_t* cov = coverage.row(y);
        for (int x = region.x0; x < region.x1; ++x) {
            // The product is truncated: coverage 255 at alpha 0.5 gives 127.
            const std::uint8_t s = whole ? cov[x] : static_cast<std::uint8_t>(cov[x] * a);
            if (s != 0) px[x] = blendPixel(px[x], rgb, s, mode);
        }
    }
}
}  // namespace

// A refused size is logged and allocates no storage.
CoverageMask::CoverageMask(int width, int height) {
    if (!validBitmapSize(width, height)) {
        warn("coverage of " + std::to_string(width) + " by " + std::to_string(height) + " refused");
        return;
    }
    width_ = width;
    height_ = height;
    values_.assign(static_cast<size_t>(width) * height, 0);
}

std::uint8_t CoverageMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row(y)[x];
}

void CoverageMask::clear() { std::fill(values_.begin(), values_.end(), std::uint8_t{0}); }

// Coverage falls linearly over one pixel across the edge. With width 4, reach is 2.5: centres up
// to 1.5 from the segment get 255, one at 2.0 gets 127, and from 2.5 on nothing is written.
PixelBox strokeSegmentCoverage(CoverageMask& mask, Point a, Point b, double width) {
    if (!finite(a) || !finite(b)) return {};
    // A zero, negative or NaN width still leaves a faint line, at most 127 at its centre.
    const double half = width > 0 ? width / 2 : 0;
    const double reach = half + 0.5;
    // Pixel centres sit at half-pixel positions; only those nearer than reach can be covered.
    PixelBox box{lowPixel(std::min(a.x, b.x) - reach, mask.width()),
                 lowPixel(std::min(a.y, b.y) - reach, mask.height()),
                 highPixel(std::max(a.x, b.x) + reach, mask.width()),
                 highPixel(std::max(a.y, b.y) + reach, mask.height())};
    if (box.empty()) return {};

    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length keeps t at 0, so it is drawn as a round dot at a.
    const double inverse = length2 > 0 ? 1 / length2 : 0;
    // Squared distances decide the untouched and the wholly covered pixels; only the soft edge
    // between them needs a square root.
    const double outside2 = reach * reach;
    // Below width 1 no pixel is wholly covered; -1 is less than any squared distance, so each one
    // takes the square root path.
    const double inside2 = half >= 0.5 ? (half - 0.5) * (half - 0.5) : -1;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint8_t* row = mask.row(y);
        const double py = y + 0.5 - a.y;
        for (int x = box.x0; x < box.x1; ++x) {
            const double px = x + 0.5 - a.x;
            double t = (px * dx + py * dy) * inverse;
            if (!(t > 0)) t = 0;
            if (t > 1) t = 1;
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            const double d2 = ex * ex + ey * ey;
            if (!(d2 < outside2) || row[x] == 255) continue;
            std::uint8_t v = 255;
            if (d2 > inside2) {
                const double c = reach - std::sqrt(d2);
                v = c >= 1 ? 255 : static_cast<std::uint8_t>(c * 255);
            }
            // Keeping the maximum makes the result independent of segment order.
            if (v > row[x]) row[x] = v;
        }
    }
    return box;
}

void applyErase(BitmapData& bitmap, const CoverageMask& coverage) {
    applyErase(bitmap, coverage, {0, 0, coverage.width(), coverage.height()});
}

void applyErase(BitmapData& bitmap, const CoverageMask& coverage, PixelBox region) {
    blendCoverage(bitmap, coverage, region, BlendMode::Erase, 0, 1);
}

// The path holds one style for all its segments, so a later call also restyles those already
// added. NaN alpha is tested apart because clamp would let it through.
void StrokePath::lineStyle(double thickness, std::uint32_t color, double alpha) {
    styled_ = true;
    thickness_ = thickness;
    color_ = color & 0x00FFFFFF;
    alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
}

void StrokePath::moveTo(double x, double y) {
    if (!finite({x, y})) return;
    pen_ = {x, y};
}

void StrokePath::lineTo(double x, double y) {
    if (!finite({x, y})) return;
    // Before a style is set nothing is recorded, but the pen still moves.
    if (styled_) segments_.push_back({pen_, {x, y}});
    pen_ = {x, y};
}

void drawStroke(BitmapData& target, const StrokePath& path, Point offset, BlendMode mode) {
    if (!finite(offset) || path.segments().empty()) return;
    CoverageMask coverage(target.width(), target.height());
    PixelBox dirty;
    for (const auto& s : path.segments())
        dirty = PixelBox::unite(dirty, strokeSegmentCoverage(coverage, {s.a.x + offset.x, s.a.y + offset.y},
                                                   {s.b.x + offset.x, s.b.y + offset.y}, path.thickness()));
    blendCoverage(target, coverage, dirty, mode, path.color(), path.alpha());
}

}  // namespace rt
