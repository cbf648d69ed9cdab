#pragma once
// The whole game in-process on the headless backend: a fresh data folder, the shipped assets and
// settings, the virtual clock, and the play-script commands for driving it by instance names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/game_timeline.h"
#include "model/static_state.h"
#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "runtime/fixture.h"
#include "runtime/save_store.h"

namespace game::testing {

class GameTest : public ::testing::Test {
protected:
    rt::testing::TempFolder folder;
    std::unique_ptr<headless::AppHost> host;

    // The device; a test changes it before start().
    rt::RuntimeOptions device;
    // What the host starts; a test may start the game with a level of its own.
    headless::RootFactory rootFactory = headless::makeGameRoot;

    GameTest() {
        device.dataDir = folder.path / "data";
        device.assetDir = std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets";
    }
    void TearDown() override { stop(); }

    // Starts the game; the start-up script runs on its first frame.
    void start() {
        headless::registerAllCommands();
        host = std::make_unique<headless::AppHost>(device, rootFactory);
        headless::aliasGameStores(*host);
        auto err = host->start();
        ASSERT_FALSE(err) << *err;
    }
    // Ends the run and the framework's process-wide state, so that the next start is a fresh one.
    void stop() {
        host.reset();
        fw::resetStaticState();
    }
    // Starts and waits out the splash, on the main menu.
    void startOnMainMenu() {
        start();
        wait(5000);
    }
    // Writes the unlock count into the progress store as a device would hold it before a start.
    void seedCount(const rt::Json& count) {
        rt::SaveStores stores(device.dataDir);
        auto& s = stores.open(std::string(ProgressStore::soName));
        s.set("levelsUnlocked", count);
        ASSERT_TRUE(s.flush());
    }

    GameTimeline& game() { return *headless::runningGame(*host); }
    rt::Runtime& runtime() { return host->runtime(); }
    rt::DisplayObject& at(const std::string& path) { return game().get<rt::DisplayObject>(path); }
    rt::MovieClip& clipAt(const std::string& path) { return game().get<rt::MovieClip>(path); }
    double panelY() { return at("valikud").y; }

    void wait(double ms) { runtime().advance(ms); }
    // Runs one play-script line; the test fails with the script's own message.
    void run(const std::string& line) {
        std::optional<headless::Command> c;
        auto err = headless::parseLine(line, 1, c);
        ASSERT_FALSE(err) << *err;
        ASSERT_TRUE(c) << line;
        err = headless::runCommand(*host, *c);
        ASSERT_FALSE(err) << *err;
    }
    // Whether a play-script line fails.
    bool fails(const std::string& line) {
        std::optional<headless::Command> c;
        if (headless::parseLine(line, 1, c) || !c) return true;
        return headless::runCommand(*host, *c).has_value();
    }
};

}  // namespace game::testing
