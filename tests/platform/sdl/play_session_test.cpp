#include "platform/sdl/play_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>

#include "platform/headless/game_probe.h"
#include "runtime/bitmap.h"
#include "runtime/dialogs.h"
#include "runtime/fixture.h"

namespace sdl {
namespace {

// The game at its main menu in a window of SDL's offscreen driver, as a person's run shows it.
class PlaySessionTest : public ::testing::Test {
protected:
    rt::testing::TempFolder data;
    std::unique_ptr<Video> video;
    std::unique_ptr<Window> window;
    std::unique_ptr<headless::AppHost> host;
    std::unique_ptr<PlaySession> session;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // No GL: see window_test.cpp.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        std::string why;
        video = Video::open(why);
        ASSERT_TRUE(video) << why;
        window = Window::open("test", {}, why);
        ASSERT_TRUE(window) << why;
        rt::RuntimeOptions o;
        o.assetDir = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets";
        o.dataDir = data.path;
        host = std::make_unique<headless::AppHost>(o, headless::makeGameRoot);
        ASSERT_FALSE(host->start());
        runtime().advance(5000);  // the splash
        session = std::make_unique<PlaySession>(*host, *window, false);
        frame();
    }
    void TearDown() override {
        session.reset();
        if (host) host->stop();
        host.reset();
        window.reset();
        video.reset();
    }
    rt::Runtime& runtime() { return host->runtime(); }
    void frame() { runtime().advance(1000.0 / runtime().stage().frameRate()); }
    // A finger's tap on the named instance, then time for what it does.
    void tap(std::string_view path, double thenMs = 500) {
        const rt::DisplayObject* o = host->root().find(path);
        ASSERT_TRUE(o) << path;
        const rt::Rect b = o->stageBounds();
        const rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
        runtime().deliverNow({rt::Input::Type::Press, at.x, at.y});
        runtime().deliverNow({rt::Input::Type::Release, at.x, at.y});
        runtime().advance(thenMs);
    }
    // The mouse moved to a stage point (the window shows the stage as it is, 800x480).
    void pointAt(double x, double y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(x);
        e.motion.y = static_cast<int>(y);
        session->feed(e);
        frame();
    }
    // The texts of the frame on screen, each on one line.
    std::vector<std::string> textsShown() const {
        std::vector<std::string> texts;
        const DrawList& list = session->shownFrame();
        for (const auto& c : list.commands)
            if (c.op == DrawCommand::Op::Text) {
                std::string t(list.text(c));
                std::replace(t.begin(), t.end(), '\n', ' ');
                texts.push_back(t);
            }
        return texts;
    }
    bool shows(const std::string& text) const {
        const auto texts = textsShown();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
    // How many frames were drawn and shown by what was done.
    struct Counts {
        std::uint64_t drawn, shown;
    };
    Counts counts() const { return {session->framesDrawn(), window->presented()}; }
    Counts since(Counts before) const {
        const Counts now = counts();
        return {now.drawn - before.drawn, now.shown - before.shown};
    }
};

TEST_F(PlaySessionTest, AnIdleFrameDrawsNothingAndWhatChangesShowsAtOnce) {
    Counts c = counts();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(since(c).drawn, 0u) << "the menu stands still";
    EXPECT_EQ(since(c).shown, 0u);

    // The labels key, a resize and an uncovered window show at once, without a frame.
    c = counts();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_l;
    EXPECT_TRUE(session->windowEvent(key));
    EXPECT_EQ(since(c).drawn, 1u);
    EXPECT_EQ(since(c).shown, 1u);

    c = counts();
    SDL_SetWindowSize(SDL_RenderGetWindow(window->renderer()), 1000, 600);
    EXPECT_TRUE(session->windowEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)));
    EXPECT_EQ(since(c).drawn, 1u);
    EXPECT_EQ(since(c).shown, 1u);
    EXPECT_EQ(window->pixels().width, 1000);

    c = counts();
    EXPECT_TRUE(session->windowEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED)));
    EXPECT_EQ(since(c).drawn, 0u) << "the frame on screen is shown again";
    EXPECT_EQ(since(c).shown, 1u);

    // A dialog over the stage is drawn with the next frame, and its going too.
    c = counts();
    auto& dialogs = runtime().service<rt::Dialogs>();
    dialogs.alert("Title", "Message", {"OK", {}}, {});
    frame();
    EXPECT_EQ(since(c).drawn, 1u);
    EXPECT_EQ(since(c).shown, 1u);
    ASSERT_FALSE(dialogs.press(1));
    frame();
    frame();
    EXPECT_EQ(since(c).drawn, 2u);
}

// A frame that delivers many moves, each asking to be drawn at once, is drawn once, after them;
// a move delivered between frames is still drawn at once.
TEST_F(PlaySessionTest, TheRedrawsAFramesInputsAskForAreTheFramesOwnDrawing) {
    int moves = 0;
    auto& root = host->root();
    runtime().stage().addEventListener(rt::events::MouseMove, "test", [&](rt::Event&) {
        ++moves;
        root.x += 1;
        runtime().requestRedraw();
    });
    const Counts c = counts();
    for (int i = 0; i < 4; ++i) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = 100 + i;
        e.motion.y = 100;
        EXPECT_TRUE(session->feed(e));
    }
    frame();
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(since(c).drawn, 1u);
    EXPECT_EQ(since(c).shown, 1u);

    runtime().deliverNow({rt::Input::Type::Move, 50, 50});
    EXPECT_EQ(since(c).drawn, 2u);
    frame();
    EXPECT_EQ(since(c).drawn, 2u) << "nothing changed since";
}

// Where little changes only that is drawn again, over what the frame showed: the frame then shows
// what drawing all of it shows, masked pictures included.
TEST_F(PlaySessionTest, AFrameRedrawnWhereItChangedShowsWhatAWholeDrawShows) {
    auto& root = host->root();
    auto pixels = std::make_shared<rt::BitmapData>(160, 100, 0xFF000000);
    auto mask = std::make_shared<rt::Bitmap>(pixels);
    mask->x = 300;
    mask->y = 200;
    auto dirt = std::make_shared<rt::DisplayObject>(rt::Kind::Shape);
    dirt->bounds = rt::Rect{0, 0, 200, 140};
    dirt->x = 280;
    dirt->y = 190;
    dirt->caption = "dirt";
    dirt->mask = mask;
    auto mote = std::make_shared<rt::DisplayObject>(rt::Kind::Shape);
    mote->bounds = rt::Rect{0, 0, 30, 20};
    mote->x = 40;
    mote->y = 40;
    root.addChild(mask);
    root.addChild(dirt);
    root.addChild(mote);
    frame();

    const auto shown = [&](const char* name) {
        const auto file = data.path / name;
        EXPECT_FALSE(window->saveFrame(file));
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a small thing moved", [&] { mote->x += 7; }},
        {"part of a mask wiped", [&] { pixels->fillRect({20, 10, 30, 25}, 0); }},
        {"a masked picture moved", [&] { dirt->y += 3; }},
        {"a caption changed", [&] { mote->caption = "a mote"; }},
        {"a small thing hidden", [&] { mote->visible = false; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const Counts c = counts();
        change();
        frame();
        EXPECT_EQ(since(c).drawn, 1u);
        const std::string part = shown("part.png");
        session->redraw();  // all of it
        EXPECT_EQ(part, shown("whole.png"));
    }
}

constexpr const char* kTip = "Point at something to see its name, or press L to name everything.";

// Level 1's first view, as a person meets it with a mouse: no words until asked, then the name of
// the hotspot or the slot's item under the pointer; a finger does not hover.
TEST_F(PlaySessionTest, ThePointerNamesTheHotspotOrTheItemUnderIt) {
    tap("playBut");
    ASSERT_EQ(host->root().currentLabel(), "lefkalv1");
    EXPECT_FALSE(shows("picture on the wall")) << "no names until asked";
    pointAt(125, 170);
    EXPECT_TRUE(shows("picture on the wall"));
    host->root().clip("LV1asi1").gotoAndStop(2);
    pointAt(238, 442);
    EXPECT_TRUE(shows("key"));
    EXPECT_FALSE(shows("picture on the wall"));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    session->feed(finger);
    frame();
    EXPECT_FALSE(shows("key"));
}

// L names every hotspot and item of the scene at once; again, and they go.
TEST_F(PlaySessionTest, LNamesEverythingAndAgainHidesTheNames) {
    tap("playBut");
    SDL_Event l{};
    l.type = SDL_KEYDOWN;
    l.key.keysym.sym = SDLK_l;
    session->windowEvent(l);
    std::vector<std::string> names;
    for (const auto& o : runtime().stage().allObjects()) {
        const auto* mc = dynamic_cast<const rt::MovieClip*>(o.get());
        const bool hotspotOrItem = o->kind() == rt::Kind::Button || (mc && mc->buttonMode);
        if (hotspotOrItem && o->visibleOnStage() && !o->shownPicture().empty() && o->stageBounds().y >= 0) {
            const std::string state = mc && mc->totalFrames() > 1 ? mc->frameCaption() : "";
            const std::string name = rt::thingName(o->caption, state);
            // Empty slots are not named.
            if (!name.empty() && state != "empty") names.push_back(name);
        }
    }
    ASSERT_GE(names.size(), 5u);
    for (const auto& name : names) EXPECT_TRUE(shows(name)) << name;
    session->windowEvent(l);
    EXPECT_FALSE(shows("picture on the wall"));
}

// The run's first entry into level 1 says how to see names; the tip goes by itself, a second entry
// in the run does not bring it back, and a screenshot run never shows it.
TEST_F(PlaySessionTest, TheFirstEntryIntoLevelOneTellsHowToSeeNamesOnce) {
    tap("playBut");
    EXPECT_TRUE(shows(kTip));
    runtime().advance(5000);
    EXPECT_FALSE(shows(kTip));
    tap("optionsBut", 1500);
    tap("valikud.goTo");
    ASSERT_EQ(host->root().currentLabel(), "menuScreen");
    tap("playBut");
    ASSERT_EQ(host->root().currentLabel(), "lefkalv1");
    EXPECT_FALSE(shows(kTip));
}

TEST_F(PlaySessionTest, AScreenshotRunShowsNoTip) {
    session->setTips(false);
    tap("playBut");
    ASSERT_EQ(host->root().currentLabel(), "lefkalv1");
    EXPECT_FALSE(shows(kTip));
}

}  // namespace
}  // namespace sdl
