#pragma once
// A runtime and a software renderer drawing into a picture (800x480 unless a test asks for
// another size, the stage then in it through the letterbox), read back for the tests of what the
// window draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/painter.h"
#include "runtime/fixture.h"

namespace sdl::testing {

struct Rgb {
    int r, g, b;
};

class SoftwareStageTest : public rt::testing::RuntimeTest {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::vector<unsigned char> pixels;
    int width = kDesignWidth;
    int height = kDesignHeight;

    void SetUp() override {
        RuntimeTest::SetUp();
        useSize(kDesignWidth, kDesignHeight);
    }
    void TearDown() override {
        release();
        RuntimeTest::TearDown();
    }
    // Draws into a picture of w by h pixels from now on, with a new painter.
    void useSize(int w, int h) {
        release();
        width = w;
        height = h;
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        painter = std::make_unique<Painter>(renderer);
        painter->setView({w, h});
    }
    void release() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    // Reads what has been drawn.
    void readBack() {
        pixels.assign(static_cast<size_t>(width) * height * 3, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(),
                                       width * 3),
                  0);
    }
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Whether any pixel of the box differs from c (text drawn on it).
    bool marked(rt::Rect box, Colour c) const {
        for (int y = static_cast<int>(box.y); y < box.y + box.height; ++y)
            for (int x = static_cast<int>(box.x); x < box.x + box.width; ++x)
                if (!near(at(x, y), c)) return true;
        return false;
    }
    ::testing::AssertionResult colourAt(int x, int y, Colour c, int tolerance = 3) const {
        const Rgb p = at(x, y);
        if (near(p, c, tolerance)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") found " << p.r << "," << p.g << "," << p.b
               << ", wanted " << int{c.r} << "," << int{c.g} << "," << int{c.b};
    }
    ::testing::AssertionResult colourAt(rt::Point p, Colour c, int tolerance = 3) const {
        return colourAt(static_cast<int>(p.x), static_cast<int>(p.y), c, tolerance);
    }
    static bool near(Rgb p, Colour c, int tolerance = 3) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
               std::abs(p.b - c.b) <= tolerance;
    }
    // c laid over below at alpha (0..255).
    static Colour over(Colour c, int alpha, Colour below) {
        auto mix = [&](int a, int b) {
            return static_cast<std::uint8_t>((a * alpha + b * (255 - alpha) + 127) / 255);
        };
        return {mix(c.r, below.r), mix(c.g, below.g), mix(c.b, below.b)};
    }
};

}  // namespace sdl::testing
