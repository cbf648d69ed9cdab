/*
 * Paints the icon into a new 64 by 64 SDL surface: makeWindowIcon asks at() for the colour of each
 * pixel, and at() tests the shapes from front to back.
 */
#include "platform/sdl/window_icon.h"

#include <cmath>
#include <cstdint>

#include "platform/sdl/palette.h"

namespace sdl {
namespace {

constexpr int kSize = 64;
constexpr Colour kBackdrop{20, 32, 46};
constexpr Colour kKnob{40, 26, 8};

bool inside(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

// The colour at a pixel, or none (transparent) outside the rounded square.
Colour at(int x, int y) {
    constexpr int r = 12;
    // Holds the pixel to the square from 12 to 51 where the corner circles have their centres, so
    // only corners are cut: (0, 0) is about 17 from (12, 12) and comes out transparent, while (0,
    // 30) is exactly 12 from (12, 30) and stays.
    const int cx = x < r ? r : x >= kSize - r ? kSize - r - 1 : x;
    const int cy = y < r ? r : y >= kSize - r ? kSize - r - 1 : y;
    if (std::hypot(x - cx, y - cy) > r) return {0, 0, 0, 0};
    // The first match wins, so a smaller shape must be tested before the larger one it lies on.
    if (std::hypot(x - 41.5, y - 35.5) <= 3) return kKnob;
    if (inside(x, y, 20, 14, 45, 56)) return palette::ButtonFill;
    if (inside(x, y, 16, 10, 49, 56)) return palette::ButtonBorder;
    if (inside(x, y, 8, 56, 56, 59)) return palette::BoxBorder;
    return kBackdrop;
}

}  // namespace

SDL_Surface* makeWindowIcon() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* row = static_cast<std::uint8_t*>(s->pixels);
    // Rows are stepped by the surface's pitch, which may be more than 64 * 4 bytes.
    for (int y = 0; y < kSize; ++y, row += s->pitch)
        for (int x = 0; x < kSize; ++x) {
            const Colour c = at(x, y);
            std::uint8_t* p = row + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return s;
}

}  // namespace sdl
