#pragma once
// The mask of an erase-to-reveal: a square of opaque white out of which every stroke of the
// visit has been erased with a round pen. A new line costs only its own pixels: its coverage is
// added to the strokes' coverage and the mask rebuilt inside the line's box, which gives exactly
// the mask of a full re-render of all strokes, since a pixel's coverage is that of the stroke
// covering it most. The box of fully cleared pixels is kept as lines are drawn, as pixels only
// ever become cleared.
#include <cstdint>
#include <memory>

#include "runtime/bitmap.h"
#include "runtime/geometry.h"
#include "runtime/stroke.h"

namespace game::mechanisms {

class EraseMask {
public:
    static constexpr int kSide = 209;
    static constexpr double kLineSize = 50;
    static constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
    // Only the strokes' coverage counts; the colour is what the path is drawn with.
    static constexpr std::uint32_t kStrokeColor = 0xFF0000;

    // Opaque white, no strokes, the pen at the origin.
    EraseMask();

    // Shared so that a bitmap on the display can show (and mask with) the same pixels.
    const std::shared_ptr<rt::BitmapData>& bitmap() const { return bitmap_; }
    const rt::StrokePath& strokes() const { return path_; }

    // Points in the mask's own pixels. moveTo starts a new stroke with no line from the old pen.
    void moveTo(rt::Point p);
    void lineTo(rt::Point p);

    // The box of the mask's fully transparent pixels (0 by 0 when there is none): what a search
    // of the whole mask for alpha 0 would find.
    rt::Rect clearedBounds() const { return cleared_.rect(); }

private:
    std::shared_ptr<rt::BitmapData> bitmap_;
    rt::CoverageMask coverage_;
    rt::StrokePath path_;
    rt::PixelBox cleared_;
};

}  // namespace game::mechanisms
