#include "platform/sdl/window.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>

#include "platform/sdl/palette.h"
#include "platform/sdl/window_icon.h"
#include "runtime/fixture.h"

namespace sdl {
namespace {

// A window of SDL's offscreen driver: its frame is as large as the window, in or out of full
// screen, and is what a screenshot writes.
TEST(Window, TheFrameFollowsTheWindowInAndOutOfFullScreen) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer, with no GL behind the window's surface either: the system's GL
    // libraries leave allocations behind at exit, which a sanitized build counts against a test.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::string why;
    auto video = Video::open(why);
    ASSERT_TRUE(video) << why;
    auto window = Window::open("test", {1000, 600}, why);
    ASSERT_TRUE(window) << why;
    EXPECT_EQ(window->points().width, 1000);
    EXPECT_EQ(window->points().height, 600);
    Letterbox frame = window->beginFrame();
    EXPECT_EQ(frame.width, 1000);
    EXPECT_EQ(frame.height, 600);
    EXPECT_FALSE(window->fullscreen());

    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    window->toggleFullscreen();
    SDL_PumpEvents();
    EXPECT_TRUE(window->fullscreen());
    frame = window->beginFrame();
    EXPECT_EQ(frame.width, desktop.w);
    EXPECT_EQ(frame.height, desktop.h);

    window->toggleFullscreen();
    SDL_PumpEvents();
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(window->points().width, 1000);
    frame = window->beginFrame();
    EXPECT_EQ(frame.width, 1000);
    EXPECT_EQ(frame.height, 600);

    rt::testing::TempFolder temp;
    SDL_SetRenderDrawColor(window->renderer(), 10, 20, 30, 255);
    SDL_RenderClear(window->renderer());
    ASSERT_FALSE(window->saveFrame(temp.path / "shot.png"));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load((temp.path / "shot.png").c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(px[0], 10);
    EXPECT_EQ(px[2], 30);
    stbi_image_free(px);
}

// The window icon is the game's icon picture drawn: a door in the buttons' orange, in its light
// frame, on dark blue in a square with rounded corners.
TEST(Window, TheIconIsTheGamesIconPicture) {
    SDL_Surface* drawn = makeWindowIcon();
    ASSERT_TRUE(drawn) << SDL_GetError();
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    ASSERT_TRUE(icon) << SDL_GetError();
    EXPECT_EQ(icon->w, kWindowIconSize);
    EXPECT_EQ(icon->h, kWindowIconSize);
    const auto at = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(icon->pixels) + y * icon->pitch + x * 4;
        return Colour{p[0], p[1], p[2], p[3]};
    };
    struct Probe {
        int x, y;
        Colour colour;
        const char* what;
    } probes[] = {
        {0, 0, {0, 0, 0, 0}, "the rounded corner"},
        {63, 63, {0, 0, 0, 0}, "the far rounded corner"},
        {4, 32, {20, 32, 46}, "the backdrop"},
        {17, 30, palette::ButtonBorder, "the door's frame"},
        {30, 30, palette::ButtonFill, "the door"},
        {41, 35, {40, 26, 8}, "the knob"},
        {32, 57, palette::BoxBorder, "the floor"},
    };
    for (const auto& p : probes) {
        const Colour c = at(p.x, p.y);
        EXPECT_TRUE(c.a == p.colour.a && (c.a == 0 || c == p.colour))
            << p.what << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
    }
    SDL_FreeSurface(icon);
}

// ESCAPE_WINDOW_SIZE: a size is taken as asked, raised to the smallest window where it is below
// it, and anything else leaves the design size; both mistakes are told in one line.
TEST(Window, TheFirstSizeIsTheOneAskedForWithinTheSmallest) {
    struct Case {
        const char* asked;
        Letterbox size;
        const char* told;
    } cases[] = {
        {"", {800, 480}, ""},
        {"1200x720", {1200, 720}, ""},
        {"200x120", {200, 120}, ""},
        {"10x10", {200, 120},
         "escape: ESCAPE_WINDOW_SIZE 10x10 is below the smallest window, 200x120; the window opens at 200x120\n"},
        {"150x600", {200, 600},
         "escape: ESCAPE_WINDOW_SIZE 150x600 is below the smallest window, 200x120; the window opens at 200x600\n"},
        {"abc", {800, 480},
         "escape: ESCAPE_WINDOW_SIZE is WIDTHxHEIGHT (such as 1200x720), not 'abc'; the window opens at 800x480\n"},
    };
    for (const auto& c : cases) {
        ::setenv("ESCAPE_WINDOW_SIZE", c.asked, 1);
        testing::internal::CaptureStderr();
        const Letterbox size = firstWindowSize();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told) << c.asked;
        EXPECT_EQ(size.width, c.size.width) << c.asked;
        EXPECT_EQ(size.height, c.size.height) << c.asked;
    }
    ::unsetenv("ESCAPE_WINDOW_SIZE");
}

}  // namespace
}  // namespace sdl
