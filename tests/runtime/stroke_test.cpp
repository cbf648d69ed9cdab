#include "runtime/stroke.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace rt {
namespace {

using Box = std::array<double, 4>;
Box box(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

constexpr int kSide = 209;
constexpr double kPen = 50;

// Each stroke starts with a pen move to its first point; a stroke of one point is a dot.
StrokePath pen(std::initializer_list<std::vector<Point>> strokes, double width = kPen) {
    StrokePath path;
    path.lineStyle(width, 0xFF0000);
    for (const auto& s : strokes) {
        path.moveTo(s.front().x, s.front().y);
        if (s.size() == 1) path.lineTo(s.front().x, s.front().y);
        for (size_t i = 1; i < s.size(); ++i) path.lineTo(s[i].x, s[i].y);
    }
    return path;
}

BitmapData erased(const StrokePath& path, Point offset = {}) {
    BitmapData b(kSide, kSide);
    drawStroke(b, path, offset, BlendMode::Erase);
    return b;
}

// The box of fully transparent pixels, and of every pixel that lost any alpha.
Box cleared(const BitmapData& b) { return box(b.getColorBoundsRect(0xFF000000, 0)); }
Box touched(const BitmapData& b) { return box(b.getColorBoundsRect(0xFF000000, 0xFF000000, false)); }

TEST(StrokeTest, HorizontalStrokeClearsItsCoreAndKeepsSoftEdges) {
    // A pixel is cleared when its centre is within 24.5 of the line and untouched from 25.5 on.
    struct Case {
        Point a, b;
        Box core, edge;
        Point soft;
        std::uint32_t softPixel;
    };
    const Case cases[] = {
        // Centres are half a pixel off the line: rows 75..124 are cleared outright; at the ends
        // only columns whose centre is within sqrt(24.5^2 - 0.5^2) of the end are, 26 and 173.
        // Pixel 25 lies 24.505 from the end, so it keeps a little alpha.
        {{50, 100}, {150, 100}, {26, 75, 148, 50}, {25, 75, 150, 50}, {25, 99}, 0x02FFFFFF},
        // On pixel centres: rows 76..124 and columns 26..174 are cleared; rows 75 and 125 lie
        // exactly 25 from the line, half covered.
        {{50.5, 100.5}, {150.5, 100.5}, {26, 76, 149, 49}, {25, 75, 151, 51}, {100, 75}, 0x80FFFFFF},
    };
    for (const auto& c : cases) {
        const BitmapData b = erased(pen({{c.a, c.b}}));
        EXPECT_EQ(cleared(b), c.core);
        EXPECT_EQ(touched(b), c.edge);
        EXPECT_EQ(b.getPixel32(int(c.soft.x), int(c.soft.y)), c.softPixel);
        EXPECT_EQ(b.getPixel32(100, 100), 0u);
    }
}

TEST(StrokeTest, DotIsARoundDisc) {
    const BitmapData b = erased(pen({{{100, 100}}}));
    // Columns and rows 76..123: the extreme centres are 23.5 off on one axis and 0.5 on the other.
    EXPECT_EQ(cleared(b), (Box{76, 76, 48, 48}));
    EXPECT_EQ(b.getPixel32(76, 99), 0u);
    EXPECT_EQ(b.getPixel32(75, 99), 0x02FFFFFF);
    EXPECT_EQ(b.getPixel32(80, 80), 0xFFFFFFFFu);  // a corner of the box, 27.6 from the centre

    // A pen move alone draws nothing, nor does a line drawn before any line style.
    StrokePath moveOnly;
    moveOnly.lineStyle(kPen);
    moveOnly.moveTo(100, 100);
    StrokePath unstyled;
    unstyled.moveTo(100, 100);
    unstyled.lineTo(150, 100);
    EXPECT_EQ(touched(erased(moveOnly)), (Box{0, 0, 0, 0}));
    EXPECT_EQ(touched(erased(unstyled)), (Box{0, 0, 0, 0}));
    EXPECT_EQ(unstyled.pen().x, 150);
}

// Each pixel's alpha under the path is the lowest that any one stroke of it leaves.
BitmapData lowestOf(const std::vector<BitmapData>& parts) {
    BitmapData out(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint32_t lowest = 0xFFFFFFFF;
            for (const auto& p : parts)
                if ((p.getPixel32(x, y) >> 24) < (lowest >> 24)) lowest = p.getPixel32(x, y);
            out.setPixel32(x, y, lowest);
        }
    return out;
}

TEST(StrokeTest, OverlapsAndJoinsDoNotAddUp) {
    const std::vector<Point> across{{20.5, 100.5}, {180.5, 100.5}};
    const std::vector<Point> down{{100.5, 20.5}, {100.5, 180.5}};
    const BitmapData both = erased(pen({across, down}));
    EXPECT_EQ(both.pixels(), lowestOf({erased(pen({across})), erased(pen({down}))}).pixels());
    // (75, 75) lies on the soft edge of both strokes: half covered, not a quarter left.
    EXPECT_EQ(both.getPixel32(75, 75), 0x80FFFFFF);
    BitmapData oneAfterTheOther = erased(pen({across}));
    drawStroke(oneAfterTheOther, pen({down}), {}, BlendMode::Erase);
    EXPECT_EQ(oneAfterTheOther.getPixel32(75, 75), 0x40FFFFFF);

    const std::vector<Point> zigzag{{30, 40}, {170, 60}, {40, 120}, {160, 170}};
    std::vector<BitmapData> segments;
    for (size_t i = 1; i < zigzag.size(); ++i) segments.push_back(erased(pen({{zigzag[i - 1], zigzag[i]}})));
    EXPECT_EQ(erased(pen({zigzag})).pixels(), lowestOf(segments).pixels());
}

TEST(StrokeTest, SegmentBySegmentEqualsRedrawingTheWholePath) {
    // A drag that wanders off the bitmap and back, with a pen lift in the middle.
    const std::vector<std::vector<Point>> strokes{
        {{10, 10}, {30.3, 12.7}, {-40, 60}, {55.5, 99.2}, {56, 99}, {120.25, 80}},
        {{200, 190}, {260, 230}, {180.7, 150.1}, {150, 150}}};
    StrokePath path;
    path.lineStyle(kPen, 0xFF0000);
    CoverageMask coverage(kSide, kSide);
    BitmapData mask(kSide, kSide);
    for (const auto& s : strokes) {
        path.moveTo(s.front().x, s.front().y);
        for (size_t i = 1; i < s.size(); ++i) {
            const Point from = path.pen();
            path.lineTo(s[i].x, s[i].y);
            const PixelBox changed = strokeSegmentCoverage(coverage, from, s[i], kPen);
            mask.fillRect(changed.rect(), 0xFFFFFFFF);
            applyErase(mask, coverage, changed);
            EXPECT_EQ(mask.pixels(), erased(path).pixels()) << "after the line to " << s[i].x << "," << s[i].y;
        }
    }

    // The same through a stroke buffer drawn in red and then erased from a fresh mask.
    BitmapData buffer(kSide, kSide, 0);
    drawStroke(buffer, path, {}, BlendMode::Normal);
    BitmapData fresh(kSide, kSide);
    fresh.draw(buffer, BlendMode::Erase);
    EXPECT_EQ(fresh.pixels(), mask.pixels());
}

TEST(StrokeTest, SegmentVisitsOnlyThePixelsWithinItsReach) {
    CoverageMask coverage(kSide, kSide);
    const PixelBox b = strokeSegmentCoverage(coverage, {50, 100}, {70, 100}, kPen);
    EXPECT_EQ(box(b.rect()), (Box{24, 74, 72, 52}));
    int outside = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (coverage.at(x, y) != 0 && !b.rect().contains({x + 0.5, y + 0.5})) ++outside;
    EXPECT_EQ(outside, 0);
}

TEST(StrokeTest, NormalBlendPaintsTheLineColourByCoverageAndAlpha) {
    BitmapData buffer(kSide, kSide, 0);
    drawStroke(buffer, pen({{{50.5, 100.5}, {150.5, 100.5}}}), {}, BlendMode::Normal);
    EXPECT_EQ(buffer.getPixel32(100, 100), 0xFFFF0000);
    EXPECT_EQ(buffer.getPixel32(100, 75), 0x7FFF0000);
    EXPECT_EQ(buffer.getPixel32(100, 74), 0u);

    StrokePath faint = pen({{{100, 100}}});
    faint.lineStyle(kPen, 0x00FF00, 0.5);
    BitmapData onWhite(kSide, kSide);
    drawStroke(onWhite, faint, {}, BlendMode::Normal);
    EXPECT_EQ(onWhite.getPixel32(100, 100), 0xFF80FF80);
    drawStroke(onWhite, faint, {}, BlendMode::Erase);
    EXPECT_EQ(onWhite.getPixel32(100, 100), 0x8080FF80);
}

TEST(StrokeTest, OffsetMovesThePath) {
    EXPECT_EQ(cleared(erased(pen({{{0, 0}}}), {100, 100})), (Box{76, 76, 48, 48}));
    const StrokePath path = pen({{{10, 20}, {80, 30}, {40, 90}}});
    EXPECT_EQ(erased(path, {-7, 13}).pixels(), erased(pen({{{3, 33}, {73, 43}, {33, 103}}})).pixels());
}

TEST(StrokeTest, StrokesAreClippedAtTheBitmapEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<Point> stroke;
        Box core;
    };
    const Case cases[] = {
        {{{0, 0}}, {0, 0, 24, 24}},                       // a quarter disc in the corner
        {{{-1000, 100}, {1000, 100}}, {0, 75, 209, 50}},  // right across and beyond
        {{{300, 50}, {400, 50}}, {0, 0, 0, 0}},            // wholly outside
        {{{-100, -100}, {-40, -40}}, {0, 0, 0, 0}},
        {{{-25.5, 100}, {-25.5, 150}}, {0, 0, 0, 0}},      // reaching exactly to the edge
        {{{-1e6, 100}, {1e6, 100}}, {0, 75, 209, 50}},     // far endpoints lose no precision
        {{{1e12, 1e12}, {-1e12, 3e12}}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const BitmapData b = erased(pen({c.stroke}));
        EXPECT_EQ(cleared(b), c.core) << c.stroke.front().x << "," << c.stroke.front().y;
        if (c.core[2] == 0) {
            EXPECT_EQ(touched(b), (Box{0, 0, 0, 0}));
        }
    }

    // Points that are not numbers are ignored: the pen stays where it was.
    StrokePath path = pen({{{100, 100}}});
    path.lineTo(nan, 5);
    path.moveTo(5, std::numeric_limits<double>::infinity());
    EXPECT_EQ(path.segments().size(), 1u);
    EXPECT_EQ(path.pen().x, 100);
    CoverageMask coverage(kSide, kSide);
    EXPECT_TRUE(strokeSegmentCoverage(coverage, {nan, 0}, {10, 10}, kPen).empty());
    EXPECT_TRUE(strokeSegmentCoverage(coverage, {0, 0}, {10, 10}, nan).rect().width > 0);
    BitmapData empty(0, 0);
    drawStroke(empty, path, {}, BlendMode::Erase);
    EXPECT_EQ(empty.width(), 0);
}

}  // namespace
}  // namespace rt
