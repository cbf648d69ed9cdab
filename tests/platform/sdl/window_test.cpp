#include "platform/sdl/window.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>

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

}  // namespace
}  // namespace sdl
