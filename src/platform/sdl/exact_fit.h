#pragma once
// The stage's exact-fit scale: the 800x480 design space stretched to the whole window in both
// directions, and its inverse for pointer positions.
#include "runtime/geometry.h"

namespace sdl {

inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 480;

struct ExactFit {
    int windowWidth = kDesignWidth;
    int windowHeight = kDesignHeight;

    // A window position (in the window's own points) as a stage position in design points.
    rt::Point toDesign(double windowX, double windowY) const {
        const double w = windowWidth > 0 ? windowWidth : kDesignWidth;
        const double h = windowHeight > 0 ? windowHeight : kDesignHeight;
        return {windowX * kDesignWidth / w, windowY * kDesignHeight / h};
    }
    // The inverse: a stage position as a window position.
    rt::Point toWindow(rt::Point design) const {
        const double w = windowWidth > 0 ? windowWidth : kDesignWidth;
        const double h = windowHeight > 0 ? windowHeight : kDesignHeight;
        return {design.x * w / kDesignWidth, design.y * h / kDesignHeight};
    }
};

}  // namespace sdl
