// The program in a window: screenshots taken under SDL's offscreen driver and under a virtual X
// server, read back and held against the authored layout; play scripts played in the window; and
// what happens with no display. (Every level's play script is also a test of its own in the
// window: tests/CMakeLists.txt.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program/shell.h"
#include "runtime/fixture.h"

#ifdef ESCAPE_WINDOW
#include <stb_image.h>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/palette.h"
#include "program/bare_x.h"
#endif

namespace {

// Placed over the game's own authored content, beside its main menu (frame 2) and clear of its
// buttons. Of the buttons, "play" and "more" stand on the main menu, "door" only on the level
// select, "secret" is hidden; nothing listens to them, so they are drawn plain. The plank is
// turned a quarter about its top-left corner, so it hangs down-left of (780, 200).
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
        {"--speed 5", "--speed needs --script"},
        {"--headless --script x.play --speed 5", "--speed needs the window, not --headless"},
        {"--script x.play --speed 0", "--speed takes a number from 0.01 up, not '0'"},
        {"--script x.play --speed 0.001", "--speed takes a number from 0.01 up, not '0.001'"},
        {"--script x.play --speed fast", "--speed takes a number from 0.01 up, not 'fast'"},
        {"--script x.play --speed inf", "--speed takes a number from 0.01 up, not 'inf'"},
        {"--script x.play --screenshot x.png --after 10",
         "--after does not go with --script: the screenshot is taken when the script ends"},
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
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + kEscape + " " + f.args();
    std::string out;
    EXPECT_EQ(runShell(bare + " < " + (f.path / "commands").string(), out), 0) << out;
#ifdef ESCAPE_WINDOW
    EXPECT_NE(out.find("no display available"), std::string::npos) << out;
#endif
    EXPECT_NE(out.find("starting the text console"), std::string::npos) << out;
    // That one line says it all: what the display libraries would print of their own is not shown.
    EXPECT_EQ(out.find("XDG_RUNTIME_DIR"), std::string::npos) << out;
    EXPECT_EQ(runShell(bare + " --screenshot " + (f.path / "shot.png").string(), out), 1) << out;
    EXPECT_NE(out.find("cannot take a screenshot"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(f.path / "shot.png"));
    // A script meant for the window is not quietly played headless instead.
    EXPECT_EQ(runShell(bare + " --script " + (f.path / "commands").string(), out), 1) << out;
    EXPECT_NE(out.find("cannot play the script in a window"), std::string::npos) << out;
}

#ifdef ESCAPE_WINDOW

bool onPath(const std::string& program) {
    std::string out;
    return runShell("command -v " + program, out) == 0;
}

// The system's GL and D-Bus libraries leave allocations behind at exit, so a sanitized build checks
// leaks here only in our code's own tests (sdl_tests), not in the whole windowed program.
const std::string kNoLeakCheck = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ";

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool near(int x, int y, sdl::Colour c) const {
        const unsigned char* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
        return std::abs(p[0] - c.r) <= 3 && std::abs(p[1] - c.g) <= 3 && std::abs(p[2] - c.b) <= 3;
    }
};

Picture readPicture(const std::filesystem::path& file) {
    Picture pic;
    int n = 0;
    unsigned char* px = stbi_load(file.c_str(), &pic.width, &pic.height, &n, 3);
    if (!px) return pic;
    pic.rgb.assign(px, px + static_cast<size_t>(pic.width) * pic.height * 3);
    stbi_image_free(px);
    return pic;
}

// A pixel of a drawn picture: none of the placeholder art's box colours, nor the bare stage.
bool drawnPicture(const Picture& pic, int x, int y) {
    for (const sdl::Colour c : {sdl::palette::ButtonFill, sdl::palette::BoxFill, sdl::palette::Background,
                                sdl::palette::Bars})
        if (pic.near(x, y, c)) return false;
    return true;
}

// Takes a screenshot through the given command prefix, once the splash is gone, in a window of
// the given size, and checks it against the layout above: the stage scaled to fit, centred,
// with black bars on the sides left over.
void expectTheAuthoredLayout(const std::string& prefix, int width = 800, int height = 480) {
    Folder f;
    const auto shot = f.path / "shot.png";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string out;
    // Played fast, the splash's wait costs no real time.
    std::ofstream(f.path / "menu.play") << "wait 5500\n";
    ASSERT_EQ(runShell(prefix + " " + kNoLeakCheck + " ESCAPE_WINDOW_SIZE=" + size + " " + kEscape + " " +
                           f.args() + " --script " + (f.path / "menu.play").string() + " --speed 50" +
                           " --screenshot " + shot.string(),
                       out),
              0)
        << out;
    const Picture pic = readPicture(shot);
    ASSERT_EQ(pic.width, width) << size;
    ASSERT_EQ(pic.height, height) << size;
    // What the menus name a picture for is drawn as it, not as a box nor left bare.
    constexpr sdl::Colour kDrawn{1, 2, 3};
    struct Probe {
        double x, y;
        sdl::Colour colour;
        const char* what;
    } probes[] = {
        {30, 190, sdl::palette::BoxFill, "play, which nothing listens to"},
        {160, 130, sdl::palette::BoxFill, "play"},
        {20.5, 160, sdl::palette::BoxBorder, "play's edge"},
        {620, 100, sdl::palette::BoxFill, "more"},
        {660, 170, sdl::palette::Background, "door, which stands on frame 3 only"},
        {30, 350, sdl::palette::Background, "the hidden button"},
        {760, 390, sdl::palette::BoxFill, "the turned plank"},
        {790, 210, sdl::palette::Background, "where the plank would lie unturned"},
        {240, 250, sdl::palette::Background, "the stage between them"},
        {799, 479, sdl::palette::Background, "the far corner"},
        // The game's own main menu (assets/stage/menus.json).
        {320, 190, kDrawn, "the menu's Play, a clip acting as a button"},
        {320, 330, kDrawn, "the menu's Options"},
        {730, 460, kDrawn, "the menu's rate button"},
        {244, 80, kDrawn, "the menu's title, on the stroke of its V"},
        {770, 30, sdl::palette::Background, "the in-level options button, hidden on the main menu"},
    };
    const sdl::Letterbox box{width, height};
    for (const auto& p : probes) {
        const rt::Point at = box.toWindow({p.x, p.y});
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (p.colour == kDrawn) {
            EXPECT_TRUE(drawnPicture(pic, x, y)) << size << ": " << p.what << " drawn at (" << p.x << ", " << p.y << ")";
            continue;
        }
        EXPECT_TRUE(pic.near(x, y, p.colour)) << size << ": " << p.what << " at (" << p.x << ", " << p.y << ")";
    }
    const rt::Rect st = box.stage();
    if (st.x >= 1) {
        EXPECT_TRUE(pic.near(0, height / 2, sdl::palette::Bars)) << size << ": the left bar";
        EXPECT_TRUE(pic.near(width - 1, height / 2, sdl::palette::Bars)) << size << ": the right bar";
    }
    if (st.y >= 1) {
        EXPECT_TRUE(pic.near(width / 2, 0, sdl::palette::Bars)) << size << ": the top bar";
        EXPECT_TRUE(pic.near(width / 2, height - 1, sdl::palette::Bars)) << size << ": the bottom bar";
    }
}

// An X server of the test's own: tests started side by side never share one.
const std::string kVirtualX = std::string(ESCAPE_SOURCE_DIR) +
                              "/tests/virtual_x.sh 1600x1200x24 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY";

TEST(ProgramWindow, ScreenshotUnderTheOffscreenDriver) {
    expectTheAuthoredLayout("env SDL_VIDEODRIVER=offscreen");
}

TEST(ProgramWindow, ScreenshotUnderAVirtualXServer) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine";
    expectTheAuthoredLayout(kVirtualX);
}

// A window wider or taller than the stage's shape shows the stage whole, at the window's own
// resolution, between bars.
TEST(ProgramWindow, TheStageKeepsItsShapeInAWindowOfAnother) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine";
    expectTheAuthoredLayout(kVirtualX, 1200, 600);
    expectTheAuthoredLayout(kVirtualX, 900, 720);
}

// The window bears the name the game gives itself and an icon, as the X server sees them.
TEST(ProgramWindow, TheWindowBearsTheGamesNameAndAnIcon) {
    if (!onPath("Xvfb") || !onPath("xwininfo") || !onPath("xprop"))
        GTEST_SKIP() << "no Xvfb, xwininfo or xprop on this machine";
    Folder f;
    const std::string name = "'Vornet 2?'";
    std::ofstream(f.path / "look.sh")
        << kNoLeakCheck << "ESCAPE_WINDOW_SIZE=1000x600 " << kEscape << " " << f.args()
        << " --screenshot " << (f.path / "shot.png").string() << " --after 60000 &\n"
        << "for i in $(seq 150); do xwininfo -name " << name << " >/dev/null 2>&1 && break; sleep 0.1; done\n"
        << "xwininfo -name " << name << "\n"
        << "xprop -name " << name << " _NET_WM_ICON | head -n 1\n"
        << "kill $!\n";
    std::string out;
    runShell(kVirtualX + " sh " + (f.path / "look.sh").string(), out);
    EXPECT_NE(out.find("\"Vornet 2?\""), std::string::npos) << out;
    EXPECT_NE(out.find("Width: 1000"), std::string::npos) << out;
    EXPECT_NE(out.find("Height: 600"), std::string::npos) << out;
    EXPECT_NE(out.find("Icon (64 x 64)"), std::string::npos) << out;
}

// Whether done() holds within the limit, asked every tenth of a second.
template <class Done>
bool eventually(Done done, int limitSeconds = 30) {
    for (int i = 0; i < limitSeconds * 10; ++i) {
        if (done()) return true;
        ::usleep(100000);
    }
    return done();
}

// What the screen shows of the main menu in the window at r, if not the whole stage in its shape
// (empty when it does): its corners, its title and its Play, with bars beside it.
std::string stageMissing(programtest::BareX& x, const programtest::ScreenRect& r) {
    const Picture pic{r.width, r.height, x.read(r)};
    if (pic.rgb.size() != static_cast<size_t>(r.width) * r.height * 3) return "the screen cannot be read";
    const sdl::Letterbox box{r.width, r.height};
    struct Probe {
        int x, y;
        bool drawn;
        const char* what;
    } probes[] = {
        {2, 477, false, "the stage's bottom-left corner"}, {797, 2, false, "the stage's top-right corner"},
        {797, 477, false, "the stage's bottom-right corner"}, {244, 80, true, "the menu's title"},
        {320, 190, true, "the menu's Play"},
    };
    for (const auto& p : probes) {
        const rt::Point at = box.toWindow({double(p.x), double(p.y)});
        const int px = static_cast<int>(at.x), py = static_cast<int>(at.y);
        if (p.drawn ? !drawnPicture(pic, px, py) : !pic.near(px, py, sdl::palette::Background)) return p.what;
    }
    const rt::Rect st = box.stage();
    if (st.y >= 1 && !(pic.near(r.width / 2, static_cast<int>(st.y) - 1, sdl::palette::Bars) &&
                       pic.near(r.width / 2, static_cast<int>(st.y + st.height), sdl::palette::Bars)))
        return "the bars above and below the stage";
    return "";
}

std::string describe(const programtest::ScreenRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" + std::to_string(r.x) + ", " +
           std::to_string(r.y) + ")";
}

// F11 where no window manager makes windows full screen (a bare X server): the window covers the
// screen and shows the whole stage there, and F11 again puts it back as it was, whole. What the
// screen shows is read from the X server, not from the program's picture of its own frame.
TEST(ProgramWindow, FullScreenWithoutAWindowManagerShowsTheWholeStage) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine";
    programtest::BareX x(1280, 1024);
    ASSERT_TRUE(x.ok()) << "the X server did not start";
    rt::testing::TempFolder temp;
    programtest::Running run({"--data-dir", (temp.path / "data").string()},
                             {"DISPLAY=" + x.display(), "-SDL_VIDEODRIVER", "-WAYLAND_DISPLAY",
                              "-ESCAPE_WINDOW_SIZE", "ASAN_OPTIONS=detect_leaks=0"});
    const auto window = x.waitForWindow("Vornet 2?");
    ASSERT_TRUE(window) << "no window";
    const programtest::ScreenRect opened = x.geometry(*window);
    EXPECT_EQ(opened.width, 800);
    EXPECT_EQ(opened.height, 480);
    EXPECT_TRUE(eventually([&] { return stageMissing(x, opened).empty(); }))
        << "in the window as it opened: " << stageMissing(x, opened);

    x.pressKey(*window, "F11");
    EXPECT_TRUE(eventually([&] { return x.geometry(*window) == x.screen(); }))
        << "full screen: the window is " << describe(x.geometry(*window));
    EXPECT_TRUE(eventually([&] { return stageMissing(x, x.screen()).empty(); }))
        << "full screen: " << stageMissing(x, x.screen());

    x.pressKey(*window, "F11");
    EXPECT_TRUE(eventually([&] { return x.geometry(*window) == opened; }))
        << "back from full screen: the window is " << describe(x.geometry(*window));
    EXPECT_TRUE(eventually([&] { return stageMissing(x, opened).empty(); }))
        << "back from full screen: " << stageMissing(x, opened);
}

// Runs a play script on a fresh device, in the window under SDL's offscreen driver (fast; a
// window of the given size) or headless; the exit status, with the output in out.
// The script is t.play in the folder given, or in one of its own.
int playScript(const std::string& script, bool inWindow, std::string& out, const std::string& more = "",
               const std::filesystem::path& in = {}, const std::string& windowSize = "800x480") {
    rt::testing::TempFolder temp;
    const auto dir = in.empty() ? temp.path : in;
    std::ofstream(dir / "t.play") << script;
    const std::string how = inWindow ? "env SDL_VIDEODRIVER=offscreen ESCAPE_WINDOW_SIZE=" + windowSize + " " +
                                           kNoLeakCheck + kEscape + " --speed 50"
                                     : kEscape + " --headless";
    return runShell(how + " --data-dir " + (temp.path / "data").string() + " --script " + (dir / "t.play").string() + more,
                    out);
}

// The window plays a script with a person's clicks and keys (a tap under an open dialog fails in
// both modes, so the tap after the answer shows the answer went through the dialog's button), and
// ends it as headless does: the same status and the same message.
TEST(ProgramWindow, AScriptInTheWindowEndsAsItDoesHeadless) {
    rt::testing::TempFolder temp;
    const std::string at = (temp.path / "t.play").string();
    const std::string menu = "wait 5000\nkey back\nexpect dialog Quit Game\n";
    struct Case {
        std::string script;
        int status;
        std::string message;
    } cases[] = {
        {menu + "answer 3\ntap playBut\nexpect frame lefkalv1\nexpect var LV1kasInstallitud true\n", 0, ""},
        {"wait 5000\ntap playBut\ntap GOlv1fr4\nexpect frame lv1fr5\n", 1,
         at + ":4: expected frame \"lv1fr5\", found \"lv1fr4\""},
        {menu + "answer 4\n", 1, at + ":4: cannot answer 4: the dialog \"Quit Game\" has 3 buttons, found button 4"},
        {menu + "tap playBut\n", 1,
         at + ":4: instance \"playBut\" cannot be touched: covered by the dialog \"Quit Game\""},
        // The options panel waits above the stage until its button slides it in.
        {"wait 5000\ntap playBut\ntap valikud.levInside\n", 1,
         at + ":3: instance \"valikud.levInside\" is outside the visible stage"},
        {"wait 5000\nfly away\n", 2, at + ":2: unknown command \"fly\""},
        {"wait 5000\nwait soon\n", 2, at + ":2: wait takes milliseconds, found \"soon\""},
    };
    for (const auto& c : cases) {
        std::string outputs[2];
        for (bool inWindow : {true, false}) {
            std::string& out = outputs[inWindow];
            EXPECT_EQ(playScript(c.script, inWindow, out, "", temp.path), c.status) << c.script << out;
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        }
        EXPECT_EQ(outputs[0], outputs[1]) << "the window and headless tell the same";
    }
    std::string out;
    EXPECT_EQ(runShell("env SDL_VIDEODRIVER=offscreen " + kEscape + " --script /no/such.play", out), 2) << out;
    EXPECT_NE(out.find("cannot read script"), std::string::npos) << out;
}

// A person's run in the window keeps its saves in the per-user data folder, which follows
// XDG_DATA_HOME, so that the next run resumes; one that cannot be made is refused in one line.
TEST(ProgramWindow, APersonsRunSavesInThePerUserDataFolder) {
    rt::testing::TempFolder temp;
    const auto share = temp.path / "share";
    const auto tmp = temp.path / "tmp";
    std::filesystem::create_directories(tmp);
    {
        programtest::Running run({}, {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + share.string(), "TMPDIR=" + tmp.string(),
                                      "ASAN_OPTIONS=detect_leaks=0"});
        const auto store = share / "escape/Vornet2_pramo_so.store.json";
        for (int i = 0; i < 300 && !std::filesystem::exists(store); ++i) ::usleep(100000);
        EXPECT_TRUE(std::filesystem::exists(store)) << run.output();
        EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "no temporary folder";
        // The window hears a kill as a close: the run ends as a person closing it would.
        const int status = run.stop(SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_TRUE(std::filesystem::exists(share / "escape/Vornet2_pramo_so.store.json"));

    std::ofstream(temp.path / "a-file") << "x";
    std::string out;
    EXPECT_EQ(runShell("env SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + (temp.path / "a-file").string() + " " +
                           kNoLeakCheck + kEscape,
                       out),
              1);
    EXPECT_NE(out.find("escape: cannot make the data folder: "), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

// A second copy of the game started on the same saves (the desktop's menu clicked twice) says in
// one line that the game is already running and ends, so that it never writes over the first's
// progress.
TEST(ProgramWindow, ASecondWindowOnTheSameSavesEndsInOneLine) {
    rt::testing::TempFolder temp;
    const auto share = temp.path / "share";
    const auto tmp = temp.path / "tmp";
    std::filesystem::create_directories(tmp);
    const std::string vars = "SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + share.string() + " TMPDIR=" + tmp.string();
    programtest::Running first({}, {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + share.string(),
                                    "TMPDIR=" + tmp.string(), "ASAN_OPTIONS=detect_leaks=0"});
    const auto store = share / "escape/Vornet2_pramo_so.store.json";
    for (int i = 0; i < 300 && !std::filesystem::exists(store); ++i) ::usleep(100000);
    ASSERT_TRUE(std::filesystem::exists(store)) << first.output();
    std::string out;
    EXPECT_EQ(runShell("env " + vars + " " + kNoLeakCheck + kEscape, out), 1);
    EXPECT_EQ(out, "escape: the game is already running with the data folder " + (share / "escape/").string() + "\n");
}

// A picture too heavy to draw (past 64 KiB, or past 5,000 path points, which would hold a frame
// for seconds) stops the window's start in one line naming the file, be it one only the code
// names (the splash); headless, which draws nothing, never reads it.
TEST(ProgramWindow, APictureTooHeavyToDrawStopsTheStart) {
    std::string points = "M0 0";
    for (int i = 0; i < 5999; ++i) points += " L1 2";
    struct Case {
        std::string svg, why;
    } cases[] = {
        {"<svg><path d=\"" + points + "\"/></svg>", "it has 6000 path points, more than 5000"},
        {"<svg><!--" + std::string(70 * 1024, ' ') + "--></svg>", "it is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        Folder f;
        const auto splash = f.path / "assets/art/shell/splash.svg";
        std::ofstream(splash, std::ios::trunc) << c.svg;
        std::ofstream(f.path / "t.play") << "wait 100\n";
        const std::string run = f.args() + " --script " + (f.path / "t.play").string();
        std::string out;
        EXPECT_EQ(runShell("env SDL_VIDEODRIVER=offscreen " + kNoLeakCheck + kEscape + " " + run, out), 1) << out;
        EXPECT_EQ(out, "escape: stage data: picture file " + splash.string() + " cannot be used: " + c.why + "\n");
        EXPECT_EQ(runShell(kEscape + " --headless " + run, out), 0) << out;
    }
}

// With no sound card the run says so in its one line, not in the sound library's eight (a run at
// speed 1 has sound).
TEST(ProgramWindow, NoSoundCardIsOneLine) {
    rt::testing::TempFolder temp;
    std::ofstream(temp.path / "t.play") << "wait 100\n";
    std::string out;
    EXPECT_EQ(runShell("env SDL_VIDEODRIVER=offscreen " + kNoLeakCheck + kEscape + " --script " +
                           (temp.path / "t.play").string(),
                       out),
              0)
        << out;
    EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
}

// A script's screenshot is the window where the script ended, and the same at any speed.
TEST(ProgramWindow, AScriptsScreenshotIsTheSceneItEndsOnAtAnySpeed) {
    rt::testing::TempFolder temp;
    const std::string keypad =
        "wait 5000\ntap playBut\ntap GOlv1fr4\ntap GOlv1fr5\ntap seif\n"
        "tap kalkulaator.nm5\ntap kalkulaator.nm9\nexpect var vastus 59\n";
    std::vector<Picture> shots;
    for (const char* speed : {"4", "60"}) {
        const auto shot = temp.path / (std::string("shot") + speed + ".png");
        std::string out;
        ASSERT_EQ(playScript(keypad, true, out, " --speed " + std::string(speed) + " --screenshot " + shot.string()), 0)
            << out;
        shots.push_back(readPicture(shot));
    }
    const Picture& pic = shots.front();
    ASSERT_EQ(pic.width, 800);
    ASSERT_EQ(pic.height, 480);
    // The keypad and its keys are drawn as their pictures.
    EXPECT_TRUE(drawnPicture(pic, 445, 125)) << "the keypad's 1";
    EXPECT_TRUE(drawnPicture(pic, 425, 396)) << "the keypad's body";
    EXPECT_TRUE(pic.rgb == shots.back().rgb) << "the two speeds drew different pictures";

    // In a window of another shape the clicks land through the bars on the same keys.
    const auto shot = temp.path / "tall.png";
    std::string out;
    ASSERT_EQ(playScript(keypad, true, out, " --screenshot " + shot.string(), {}, "1000x800"), 0) << out;
    const Picture tall = readPicture(shot);
    ASSERT_EQ(tall.width, 1000);
    const sdl::Letterbox box{1000, 800};
    const rt::Point one = box.toWindow({445, 125});
    EXPECT_TRUE(drawnPicture(tall, static_cast<int>(one.x), static_cast<int>(one.y)));
    EXPECT_TRUE(tall.near(500, 10, sdl::palette::Bars));
}

#endif

}  // namespace
