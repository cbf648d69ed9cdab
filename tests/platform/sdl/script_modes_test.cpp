// A play script means the same headless and in the window: every shipped script, played both
// ways, leaves the game in the same state after every command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game_timeline.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "platform/sdl/play_session.h"
#include "platform/sdl/script_player.h"
#include "runtime/dialogs.h"
#include "runtime/file_read.h"
#include "runtime/fixture.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ESCAPE_SOURCE_DIR;

// Every play script of the tests and of the pictures in the docs.
std::vector<fs::path> shippedScripts() {
    std::vector<fs::path> all;
    for (const char* dir : {"tests/play", "docs/screenshots"})
        for (const auto& e : fs::recursive_directory_iterator(kSource / dir))
            if (e.path().extension() == ".play") all.push_back(fs::relative(e.path(), kSource));
    std::sort(all.begin(), all.end());
    return all;
}

// What a script can see of the game, and the clock: the same in both modes after every command.
std::string observed(headless::AppHost& host) {
    std::string s;
    auto& root = host.root();
    s += "frame " + std::to_string(root.currentFrame()) + " \"" + root.currentLabel() + "\"";
    if (auto* game = headless::runningGame(host)) s += ", sound " + game->sound.myFXChan->soundName();
    const std::string slots = headless::slotStates(host);
    if (!slots.empty()) s += ", " + slots.substr(0, slots.size() - 1);
    if (const rt::Dialog* d = host.runtime().service<rt::Dialogs>().current()) {
        s += ", dialog \"" + d->title + "\": \"" + d->message + "\" [";
        for (const auto& b : d->buttons) s += " " + b.label;
        s += " ]";
    }
    auto& runtime = host.runtime();
    s += ", at " + std::to_string(runtime.nowUs()) + " us, " + std::to_string(runtime.frameCount()) + " frames";
    return s;
}

class ScriptModes : public ::testing::TestWithParam<fs::path> {
protected:
    std::vector<headless::Command> commands;

    void SetUp() override {
        headless::registerAllCommands();
        std::string text;
        ASSERT_FALSE(rt::readWholeFile(kSource / GetParam(), 4 * 1024 * 1024, text));
        ASSERT_FALSE(headless::parseScript(text, commands, GetParam().string()));
        ASSERT_FALSE(commands.empty());
    }

    // Plays the script on a fresh device, headless or in a window of SDL's offscreen driver (at a
    // speed that leaves no real time to wait): what was seen after each command, and how each
    // ended.
    std::vector<std::string> play(bool inWindow) {
        rt::testing::TempFolder data;
        rt::RuntimeOptions o;
        o.assetDir = kSource / "assets";
        o.dataDir = data.path;
        headless::AppHost host(o, headless::makeGameRoot);
        headless::aliasGameStores(host);
        if (auto err = host.start()) return {"start: " + *err};
        std::unique_ptr<Video> video;
        std::unique_ptr<Window> window;
        std::unique_ptr<PlaySession> session;
        std::unique_ptr<ScriptPlayer> player;
        if (inWindow) {
            std::string why;
            video = Video::open(why);
            if (video) window = Window::open("script modes", {}, why);
            if (!window) return {"no window: " + why};
            session = std::make_unique<PlaySession>(host, *window, false, Player::Script);
            player = std::make_unique<ScriptPlayer>(*session, 1e9);
        }
        std::vector<std::string> seen;
        for (const auto& c : commands) {
            const auto err = player ? player->run(c) : headless::runCommand(host, c);
            seen.push_back(headless::where(c) + " " + c.name + ": " + (err ? "failed: " + *err : observed(host)));
            if (err || host.runtime().exitRequested()) break;
        }
        player.reset();
        session.reset();
        host.stop();
        return seen;
    }
};

TEST_P(ScriptModes, EveryCommandLeavesTheGameAsHeadless) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No GL: see window_test.cpp.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const auto headless = play(false);
    const auto windowed = play(true);
    ASSERT_FALSE(headless.empty());
    EXPECT_EQ(headless.back().find("failed"), std::string::npos) << headless.back();
    for (size_t i = 0; i < std::min(headless.size(), windowed.size()); ++i)
        ASSERT_EQ(windowed[i], headless[i]) << "the window, then headless";
    EXPECT_EQ(windowed.size(), headless.size());
}

std::string testName(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = (info.param.parent_path().filename() / info.param.stem()).string();
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScriptModes, ::testing::ValuesIn(shippedScripts()), testName);

}  // namespace
}  // namespace sdl
