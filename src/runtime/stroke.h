#pragma once
// Antialiased pen strokes (straight segments, round ends and joins) drawn into bitmaps.
// A pixel's coverage comes from the distance of its centre to the nearest segment:
// clamp(width / 2 + 0.5 - distance, 0, 1). A whole path covers each pixel as much as its most
// covering segment does, so overlaps and joins never build up, and a path can be drawn one
// segment at a time with exactly the result of drawing it all at once.
#include <cstdint>
#include <vector>

#include "runtime/bitmap.h"
#include "runtime/geometry.h"

namespace rt {

// Per-pixel coverage of a stroke, 0 (untouched) to 255 (wholly under the pen). Only a pixel
// wholly under the pen reaches 255, so only such a pixel is erased to alpha 0.
class CoverageMask {
public:
    CoverageMask() = default;
    // A size that a bitmap may not have is logged and gives an empty mask.
    CoverageMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // 0 outside the mask.
    std::uint8_t at(int x, int y) const;
    void clear();
    std::uint8_t* row(int y) { return values_.data() + static_cast<size_t>(y) * width_; }
    const std::uint8_t* row(int y) const { return values_.data() + static_cast<size_t>(y) * width_; }
    bool operator==(const CoverageMask&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> values_;
};

// Adds the segment from a to b, in the mask's pixel coordinates, drawn with a round pen of the
// given width: each pixel keeps the larger of its coverage and the segment's. Only the pixels
// within the segment's reach are visited, and their box is returned (empty when the segment
// misses the mask). A zero-length segment is a dot; a segment with an endpoint that is not a
// finite number covers nothing.
PixelBox strokeSegmentCoverage(CoverageMask& mask, Point a, Point b, double width);

// Takes alpha away from the bitmap by coverage: alpha becomes alpha * (1 - coverage), pixel
// for pixel from the top left, over the whole overlap or only inside region.
void applyErase(BitmapData& bitmap, const CoverageMask& coverage);
void applyErase(BitmapData& bitmap, const CoverageMask& coverage, PixelBox region);

// A vector drawing of straight lines, kept as segments. It has one line style, the latest
// set, for all its lines; lines drawn before any style is set are not drawn, only the pen
// moves. Points that are not finite numbers are ignored.
class StrokePath {
public:
    struct Segment {
        Point a;
        Point b;
    };

    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    const std::vector<Segment>& segments() const { return segments_; }
    Point pen() const { return pen_; }
    double thickness() const { return thickness_; }
    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }

private:
    std::vector<Segment> segments_;
    Point pen_;
    bool styled_ = false;
    double thickness_ = 0;
    std::uint32_t color_ = 0;
    double alpha_ = 1;
};

// Draws the path into the bitmap with its points moved by offset: Normal lays the path's
// colour over the pixels, Erase takes their alpha away, both by the path's coverage times its
// alpha.
void drawStroke(BitmapData& target, const StrokePath& path, Point offset, BlendMode mode);

}  // namespace rt
