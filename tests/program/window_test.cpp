// The program in a window: screenshots taken under SDL's offscreen driver and under a virtual X
// server, read back and held against the authored layout; and what happens with no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "program/shell.h"
#include "runtime/fixture.h"

#ifdef ESCAPE_WINDOW
#include <stb_image.h>

#include "platform/sdl/palette.h"
#endif

namespace {

// Placed over the game's own authored content, beside its main menu (frame 2) and clear of its
// buttons. Of the buttons, "play" and "more" stand on the main menu, "door" only on the level
// select, "secret" is hidden; the plank is turned a quarter about its top-left corner, so it hangs
// down-left of (780, 200).
const char* kProbes = R"({
  "instances": [
    {"name": "probePlay", "kind": "button", "frames": [2, 3], "rect": [20, 120, 150, 80], "caption": "Play"},
    {"name": "probeMore", "kind": "button", "frames": 2, "rect": [610, 60, 110, 50], "caption": "More"},
    {"name": "probeDoor", "kind": "button", "frames": 3, "rect": [610, 130, 110, 50], "caption": "only on frame 3"},
    {"name": "probeSecret", "kind": "button", "frames": 2, "rect": [20, 300, 120, 60], "visible": false},
    {"name": "probePlank", "kind": "shape", "frames": 2, "rect": [780, 200, 200, 40], "rotation": 90}
  ]
})";

// The shipped assets with the probes added.
struct Folder {
    rt::testing::TempFolder temp;
    const std::filesystem::path path = temp.path;
    Folder() {
        std::filesystem::copy(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets", path / "assets",
                              std::filesystem::copy_options::recursive);
        std::ofstream(path / "assets/stage/probes.json") << kProbes;
    }
    std::string args() const {
        return "--assets " + (path / "assets").string() + " --data-dir " + (path / "data").string();
    }
};

using programtest::runShell;

const std::string kEscape = ESCAPE_BINARY;

TEST(ProgramWindow, CommandLineMistakes) {
    const char* cases[][2] = {
        {"--headless --screenshot x.png", "--screenshot needs the window, not --headless"},
        {"--after 500", "--after needs --screenshot"},
        {"--screenshot x.png --after soon", "--after takes milliseconds, not 'soon'"},
        {"--screenshot x.png --after -5", "--after takes milliseconds, not '-5'"},
        {"--screenshot", "--screenshot needs a value"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(runShell(kEscape + " " + c[0], out), 2) << c[0];
        EXPECT_NE(out.find(c[1]), std::string::npos) << out;
    }
}

// With no display at all (no X, no Wayland, no driver asked for) the window cannot open: the
// program says so and plays on in the text console; a screenshot cannot be had.
TEST(ProgramWindow, WithoutADisplayTheTextConsoleStarts) {
    Folder f;
    std::ofstream(f.path / "commands") << "wait 100\nexpect frame menuScreen\n";
    const std::string bare =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kEscape + " " + f.args();
    std::string out;
    EXPECT_EQ(runShell(bare + " < " + (f.path / "commands").string(), out), 0) << out;
#ifdef ESCAPE_WINDOW
    EXPECT_NE(out.find("no display available"), std::string::npos) << out;
#endif
    EXPECT_NE(out.find("starting the text console"), std::string::npos) << out;
    EXPECT_EQ(runShell(bare + " --screenshot " + (f.path / "shot.png").string(), out), 1) << out;
    EXPECT_NE(out.find("cannot take a screenshot"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(f.path / "shot.png"));
}

#ifdef ESCAPE_WINDOW

bool onPath(const std::string& program) {
    std::string out;
    return runShell("command -v " + program, out) == 0;
}

// Takes a screenshot through the given command prefix, once the splash is gone, and checks it
// against the layout above.
// The system's GL and D-Bus libraries leave allocations behind at exit, so a sanitized build checks
// leaks here only in our code's own tests (sdl_tests), not in the whole windowed program.
void expectTheAuthoredLayout(const std::string& prefix) {
    Folder f;
    const auto shot = f.path / "shot.png";
    const std::string noLeakCheck = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ";
    std::string out;
    ASSERT_EQ(runShell(prefix + " " + noLeakCheck + kEscape + " " + f.args() + " --screenshot " +
                      shot.string() + " --after 5500",
                  out),
              0)
        << out;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(px) << stbi_failure_reason();
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    struct Probe {
        int x, y;
        sdl::Colour colour;
        const char* what;
    } probes[] = {
        {30, 190, sdl::palette::ButtonFill, "play"},
        {160, 130, sdl::palette::ButtonFill, "play"},
        {20, 160, sdl::palette::ButtonBorder, "play's edge"},
        {620, 100, sdl::palette::ButtonFill, "more"},
        {660, 170, sdl::palette::Background, "door, which stands on frame 3 only"},
        {30, 350, sdl::palette::Background, "the hidden button"},
        {760, 390, sdl::palette::BoxFill, "the turned plank"},
        {790, 210, sdl::palette::Background, "where the plank would lie unturned"},
        {240, 250, sdl::palette::Background, "the stage between them"},
        {799, 479, sdl::palette::Background, "the far corner"},
        // The game's own main menu (assets/stage/menus.json).
        {320, 190, sdl::palette::ButtonFill, "the menu's Play, a clip acting as a button"},
        {320, 330, sdl::palette::ButtonFill, "the menu's Options"},
        {730, 460, sdl::palette::ButtonFill, "the menu's rate button"},
        {210, 110, sdl::palette::BoxFill, "the menu's title"},
        {770, 30, sdl::palette::Background, "the in-level options button, hidden on the main menu"},
    };
    for (const auto& p : probes) {
        const unsigned char* c = px + (static_cast<size_t>(p.y) * w + p.x) * 3;
        const bool near = std::abs(c[0] - p.colour.r) <= 3 && std::abs(c[1] - p.colour.g) <= 3 &&
                          std::abs(c[2] - p.colour.b) <= 3;
        EXPECT_TRUE(near) << p.what << " at (" << p.x << ", " << p.y << "): " << int{c[0]} << ","
                          << int{c[1]} << "," << int{c[2]};
    }
    stbi_image_free(px);
}

TEST(ProgramWindow, ScreenshotUnderTheOffscreenDriver) {
    expectTheAuthoredLayout("env SDL_VIDEODRIVER=offscreen");
}

TEST(ProgramWindow, ScreenshotUnderAVirtualXServer) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "no xvfb-run on this machine";
    expectTheAuthoredLayout(
        "xvfb-run -a -s '-screen 0 1024x768x24' env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY");
}

#endif

}  // namespace
