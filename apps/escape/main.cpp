// escape: the game, in a window (played by a person or a play script); headless with --headless
// (play scripts or a text console on standard input), and a text console when there is no display.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "options.h"
#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "runtime/log.h"
#ifdef ESCAPE_WINDOW
#include "platform/sdl/play_window.h"
#include "platform/sdl/window.h"
#endif

namespace {

// A fresh data folder for a run that names none, removed when the run ends.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "escape-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

int runCommands(headless::AppHost& host, std::istream& in, bool interactive) {
    int n = 0;
    if (interactive) std::cout << "> " << std::flush;
    for (std::string line; std::getline(in, line);) {
        ++n;
        std::optional<headless::Command> c;
        auto err = headless::parseLine(line, n, c);
        if (!err && c) err = headless::runCommand(host, *c);
        if (err) {
            std::cerr << *err << "\n";
            if (!interactive) return c ? 1 : 2;
        }
        if (interactive) std::cout << "> " << std::flush;
    }
    return 0;
}

bool started(headless::AppHost& host) {
    if (auto err = host.start()) {
        std::cerr << "escape: " << *err << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    escape::Options opt;
    if (auto err = escape::parseOptions(std::vector<std::string>(argv + 1, argv + argc), opt)) {
        std::cerr << "escape: " << *err << "\n" << escape::kUsage;
        return 2;
    }
    if (opt.help) {
        std::cout << escape::kUsage;
        return 0;
    }

    std::string scriptText;
    if (!opt.script.empty()) {
        std::ifstream in(opt.script, std::ios::binary);
        if (!in) {
            std::cerr << "escape: cannot read script " << opt.script << "\n";
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        scriptText = ss.str();
    }

    headless::registerAllCommands();
    std::vector<headless::Command> commands;
    if (!opt.script.empty())
        if (auto err = headless::parseScript(scriptText, commands)) {
            std::cerr << *err << "\n";
            return 2;
        }

    // The runtime's own warnings always reach stderr; the system's trace only with --trace.
    rt::setLogSink([&](std::string_view line) {
        if (opt.trace) std::cout << line << "\n";
        else if (line.rfind("[runtime]", 0) == 0) std::cerr << line << "\n";
    });

    TempDir temp;
    rt::RuntimeOptions ro;
    ro.dataDir = opt.dataDir.empty() ? temp.path : opt.dataDir;
    ro.assetDir = opt.assetDir.empty() ? std::filesystem::path(ESCAPE_ASSET_DIR) : opt.assetDir;
    ro.lang = opt.lang;
    ro.os = opt.os;
    ro.arch = opt.arch;
    ro.osVersion = opt.osVersion;
    ro.model = opt.model;
    ro.manufacturer = opt.manufacturer;
    ro.screenWidth = opt.screenWidth;
    ro.screenHeight = opt.screenHeight;
    ro.settings = opt.settings;
    if (ro.dataDir.empty()) {
        std::cerr << "escape: no data folder\n";
        return 1;
    }

    if (!opt.headless) {
#ifdef ESCAPE_WINDOW
        std::string why;
        if (auto video = sdl::Video::open(why)) {
            // A script's run keeps the virtual clock, which the window paces, so that it repeats.
            ro.virtualClock = !opt.script.empty();
            headless::AppHost host(ro, headless::makeGameRoot);
            headless::aliasGameStores(host);
            if (!started(host)) return 1;
            sdl::WindowRun run{opt.screenshot, opt.afterMs, nullptr, opt.speed};
            if (!opt.script.empty()) run.script = &commands;
            const int status = sdl::playInWindow(host, run);
            host.stop();
            return status;
        }
        const std::string noWindow = "no display available (" + why + ")";
#else
        const std::string noWindow = "this build has no window";
#endif
        if (!opt.screenshot.empty()) {
            std::cerr << "escape: cannot take a screenshot: " << noWindow << "\n";
            return 1;
        }
        // Played headless instead, a script would pass without having been played in a window.
        if (!opt.script.empty()) {
            std::cerr << "escape: cannot play the script in a window: " << noWindow
                      << "; --headless plays it without one\n";
            return 1;
        }
        std::cerr << "escape: " << noWindow << "; starting the text console (see --help)\n";
    }

    headless::AppHost host(ro, headless::makeGameRoot);
    headless::aliasGameStores(host);
    if (!started(host)) return 1;

    int status = 0;
    if (!opt.script.empty()) {
        for (const auto& c : commands) {
            if (auto err = headless::runCommand(host, c)) {
                std::cerr << *err << "\n";
                status = 1;
                break;
            }
            if (host.runtime().exitRequested()) break;
        }
    } else {
        status = runCommands(host, std::cin, ::isatty(0) != 0);
    }
    host.stop();
    return status;
}
