// The program in a window: screenshots taken under SDL's offscreen driver and under a virtual X
// server, read back and held against the authored layout; and what happens with no display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef ESCAPE_WINDOW
#include <stb_image.h>

#include "platform/sdl/palette.h"
#endif

namespace {

// A fresh data folder for one run of the game (a first start on a new device).
struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("escape-window-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string args() const { return "--data-dir " + (path / "data").string(); }
};

// Runs a shell command line; its exit status, with stdout and stderr in out.
int run(const std::string& command, std::string& out) {
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    out.clear();
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
        EXPECT_EQ(run(kEscape + " " + c[0], out), 2) << c[0];
        EXPECT_NE(out.find(c[1]), std::string::npos) << out;
    }
}

// With no display at all (no X, no Wayland, no driver asked for) the window cannot open: the
// program says so and plays on in the text console; a screenshot cannot be had.
TEST(ProgramWindow, WithoutADisplayTheTextConsoleStarts) {
    Folder f;
    std::ofstream(f.path / "commands") << "wait 6000\nexpect frame menuScreen\n";
    const std::string bare =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kEscape + " " + f.args();
    std::string out;
    EXPECT_EQ(run(bare + " < " + (f.path / "commands").string(), out), 0) << out;
#ifdef ESCAPE_WINDOW
    EXPECT_NE(out.find("no display available"), std::string::npos) << out;
#endif
    EXPECT_NE(out.find("starting the text console"), std::string::npos) << out;
    EXPECT_EQ(run(bare + " --screenshot " + (f.path / "shot.png").string(), out), 1) << out;
    EXPECT_NE(out.find("cannot take a screenshot"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(f.path / "shot.png"));
}

#ifdef ESCAPE_WINDOW

bool onPath(const std::string& program) {
    std::string out;
    return run("command -v " + program, out) == 0;
}

// Takes a screenshot of the main menu once the splash is gone, through the given command prefix,
// and holds it against the authored layout of assets/stage/menus.json and shell.json.
// The system's GL and D-Bus libraries leave allocations behind at exit, so a sanitized build checks
// leaks here only in our code's own tests (sdl_tests), not in the whole windowed program.
void expectTheAuthoredLayout(const std::string& prefix) {
    Folder f;
    const auto shot = f.path / "shot.png";
    const std::string noLeakCheck = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ";
    std::string out;
    ASSERT_EQ(run(prefix + " " + noLeakCheck + kEscape + " " + f.args() + " --screenshot " +
                      shot.string() + " --after 6000",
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
        {320, 190, sdl::palette::ButtonFill, "Play, a clip acting as a button"},
        {320, 330, sdl::palette::ButtonFill, "Options"},
        {730, 460, sdl::palette::ButtonFill, "the rate button"},
        {210, 110, sdl::palette::BoxFill, "the title"},
        {140, 200, sdl::palette::Background, "the level buttons, hidden on the main menu"},
        {770, 30, sdl::palette::Background, "the in-level options button, hidden on the main menu"},
        {150, 300, sdl::palette::Background, "the stage beside the buttons"},
        {799, 300, sdl::palette::Background, "the right edge"},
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
