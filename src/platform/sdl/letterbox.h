#pragma once
// The stage in the window: the 800x480 design space scaled alike in both directions to the
// largest size the window holds, centred, with bars on the two sides left over (above and below
// a window too tall, left and right of one too wide). The same transform serves the window's
// points (the mouse) and its pixels (drawing), each with its own size.
#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace sdl {

inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 480;

struct Letterbox {
    // The window's size, in whichever unit the positions are.
    int width = kDesignWidth;
    int height = kDesignHeight;

    // Window units to a design point.
    double scale() const {
        if (width <= 0 || height <= 0) return 1;
        return std::min(double(width) / kDesignWidth, double(height) / kDesignHeight);
    }
    // The stage's top-left corner, on a whole unit so that its edges fall on pixel edges.
    rt::Point origin() const {
        const double s = scale();
        return {std::floor((width - kDesignWidth * s) / 2), std::floor((height - kDesignHeight * s) / 2)};
    }
    // Where the stage stands in the window.
    rt::Rect stage() const {
        const rt::Point o = origin();
        return {o.x, o.y, kDesignWidth * scale(), kDesignHeight * scale()};
    }
    // Design points to window units.
    rt::Matrix matrix() const {
        const rt::Point o = origin();
        const double s = scale();
        return {s, 0, 0, s, o.x, o.y};
    }

    // A window position as a stage position (outside the stage in the bars).
    rt::Point toDesign(double windowX, double windowY) const {
        const rt::Point o = origin();
        const double s = scale();
        return {(windowX - o.x) / s, (windowY - o.y) / s};
    }
    // The inverse: a stage position as a window position.
    rt::Point toWindow(rt::Point design) const { return matrix().apply(design); }

    static bool onStage(rt::Point design) {
        return design.x >= 0 && design.y >= 0 && design.x < kDesignWidth && design.y < kDesignHeight;
    }
    // The nearest stage point.
    static rt::Point clamp(rt::Point design) {
        return {std::clamp(design.x, 0.0, double{kDesignWidth}), std::clamp(design.y, 0.0, double{kDesignHeight})};
    }
};

}  // namespace sdl
