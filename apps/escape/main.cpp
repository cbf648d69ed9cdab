// escape: the game, in a window (played by a person or a play script); headless with --headless
// (play scripts or a text console on standard input), and a text console when there is no display.
// Built twice: `escape` itself links no window library and hands a run that wants the window over
// to `escape-window` beside it, the same program with the window.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "assets.h"
#include "folder_lock.h"
#include "game/game_timeline.h"
#include "options.h"
#include "platform/headless/app_host.h"
#include "platform/headless/device_setup.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "runtime/file_read.h"
#include "runtime/log.h"
#include "system_logs.h"
#include "temp_data_folder.h"
#ifdef ESCAPE_WINDOW
#include "platform/sdl/play_window.h"
#include "platform/sdl/window.h"
#endif

namespace {

#ifdef ESCAPE_WINDOW_PROGRAM
// The window lives in a program of its own beside this one, so that a headless run never loads
// the window's libraries: hands the whole command line over to it. Returns only when it cannot
// be started, with the reason.
std::string startWindowProgram(char** argv) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "cannot find the window program: " + ec.message();
    const std::string program = (exe.parent_path() / ESCAPE_WINDOW_PROGRAM).string();
    ::execv(program.c_str(), argv);
    return "cannot start " + program + ": " + std::strerror(errno);
}
#endif

// A reader that goes away (a pipe into head) does not end the run with its folder left behind:
// the write fails instead, and outputChecked ends the run. Caught by a handler that does nothing
// rather than ignored, as a program the game starts (the browser) would inherit an ignored one.
void catchBrokenPipes() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

// Once standard output cannot be written (its reader gone, a full disk), nothing more of the run
// can be seen: it ends at once with exit 1, its temporary folder removed. A reader that left is
// no news; any other reason is said.
void outputChecked() {
    if (std::cout) return;
    const int why = errno;
    if (why != EPIPE) std::cerr << "escape: cannot write to standard output: " << std::strerror(why) << "\n";
    escape::TempDataFolder::exitNow(1);
}

// Reads a play script; an error text when it cannot (a folder, unreadable, over the size cap).
std::optional<std::string> readScript(const std::filesystem::path& file, std::string& text) {
    constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;
    if (auto why = rt::readWholeFile(file, kMaxScriptBytes, text)) return "cannot read script " + file.string() + ": " + *why;
    return std::nullopt;
}

// The scene the game shows, as the console reports it.
std::string sceneText(headless::AppHost& host) {
    auto& root = host.root();
    const std::string label = root.currentLabel();
    const std::string frame = "frame " + std::to_string(root.currentFrame()) + (label.empty() ? "" : ", \"" + label + "\"");
    return "scene: " + (root.frameCaption().empty() ? frame : root.frameCaption() + " (" + frame + ")");
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The text console: play-script commands from standard input, plus help and quit. After a command
// that moved the game to another scene, it says which. A line no script could hold (endless, or
// with a NUL byte: not commands at all) ends it.
int runConsole(headless::AppHost& host, std::istream& in, bool interactive) {
    if (interactive)
        std::cout << "The text console: a play-script command a line; help lists them, quit ends.\n> " << std::flush;
    int n = 0;
    int frame = host.root().currentFrame();
    for (std::string line; headless::readLine(in, line);) {
        ++n;
        if (auto err = headless::refusedLine(line, n, "stdin")) {
            std::cerr << *err << "\n";
            return 2;
        }
        const std::string word = trimmed(line);
        if (word == "quit") break;
        if (word == "help") {
            std::cout << "Commands (docs/play-scripts.md explains each):\n"
                      << headless::commandSummary() << "  help, quit\n";
        } else {
            std::optional<headless::Command> c;
            auto err = headless::parseLine(line, n, c, "stdin");
            if (!err && c) err = headless::runCommand(host, *c);
            if (err) {
                std::cerr << *err << "\n";
                if (!interactive) return c ? 1 : 2;
            }
            outputChecked();
            if (!host.running()) return 1;  // a restart that failed
            if (host.root().currentFrame() != frame) {
                frame = host.root().currentFrame();
                std::cout << sceneText(host) << "\n";
            }
            if (host.runtime().exitRequested()) break;
        }
        if (interactive) std::cout << "> " << std::flush;
    }
    return 0;
}

// The run's status, once what it wrote is out: output that could not be written fails it.
int endOfRun(int status) {
    std::cout.flush();
    outputChecked();
    return status;
}

// One game at a time on a data folder: false, having said why, when the folder cannot be written
// or another run holds it. On a file system with no locks the run goes on, saying so.
bool lockDataFolder(escape::FolderLock& lock, const std::filesystem::path& dir) {
    if (auto err = headless::checkDataFolder(dir)) {
        std::cerr << "escape: " << *err << "\n";
        return false;
    }
    const auto outcome = lock.take(dir);
    if (outcome == escape::FolderLock::Outcome::Busy) {
        std::cerr << "escape: the game is already running with the data folder " << dir.string() << "\n";
        return false;
    }
    if (outcome == escape::FolderLock::Outcome::Unavailable)
        std::cerr << "escape: cannot lock the data folder (" << lock.why()
                  << "): a second copy of the game there would not be stopped\n";
    return true;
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
    catchBrokenPipes();
    escape::Options opt;
    if (auto err = escape::parseOptions(std::vector<std::string>(argv + 1, argv + argc), opt)) {
        std::cerr << "escape: " << *err << "\n" << escape::kUsage << "(escape --help explains each option)\n";
        return 2;
    }
    if (opt.help) {
        std::cout << escape::helpText();
        return 0;
    }
    if (opt.version) {
        std::cout << "escape " << game::GameTimeline::kAppVersion << "\n";
        return 0;
    }

    headless::registerAllCommands();
    std::vector<headless::Command> commands;
    if (!opt.script.empty()) {
        std::string scriptText;
        if (auto err = readScript(opt.script, scriptText)) {
            std::cerr << "escape: " << *err << "\n";
            return 2;
        }
        const std::string file = opt.script.string();
        if (auto err = headless::parseScript(scriptText, commands, file)) {
            std::cerr << *err << "\n";
            return 2;
        }
        // A script that does nothing would pass while testing nothing.
        if (commands.empty()) {
            std::cerr << file << ": the script has no commands\n";
            return 2;
        }
    }

    // The runtime's own warnings always reach stderr; the system's trace only with --trace.
    rt::setLogSink([&](std::string_view line) {
        if (opt.trace) {
            std::cout << line << "\n";
            outputChecked();
        } else if (line.rfind("[runtime]", 0) == 0) {
            std::cerr << line << "\n";
        }
    });

    rt::RuntimeOptions ro;
    ro.assetDir = opt.assetDir.empty() ? escape::findAssets() : opt.assetDir;
    ro.lang = opt.lang;
    ro.os = opt.os;
    ro.arch = opt.arch;
    ro.osVersion = opt.osVersion;
    ro.model = opt.model;
    ro.manufacturer = opt.manufacturer;
    ro.screenWidth = opt.screenWidth;
    ro.screenHeight = opt.screenHeight;
    ro.settings = opt.settings;

    bool inWindow = false;
#ifdef ESCAPE_WINDOW
    std::unique_ptr<sdl::Video> video;
#endif
    if (!opt.headless) {
#ifdef ESCAPE_WINDOW
        escape::quietSystemLibraries(opt.trace);
        std::string why;
        video = sdl::Video::open(why);
        inWindow = video != nullptr;
        const std::string noWindow = "no display available (" + why + ")";
#elif defined(ESCAPE_WINDOW_PROGRAM)
        const std::string noWindow = startWindowProgram(argv);
#else
        const std::string noWindow = "this build has no window";
#endif
        if (!inWindow) {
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
    }

    // A person's play in the window keeps its progress in the per-user data folder; every other
    // run (headless, a script, a screenshot) starts as a first run in a folder of its own. What
    // killed runs left of theirs goes first.
    escape::TempDataFolder::removeLeftovers();
    escape::TempDataFolder temp;
    if (!opt.dataDir.empty()) {
        ro.dataDir = opt.dataDir;
    } else if (inWindow && opt.script.empty() && opt.screenshot.empty()) {
#ifdef ESCAPE_WINDOW
        char* pref = SDL_GetPrefPath("", "escape");
        if (!pref) {
            std::cerr << "escape: cannot make the data folder: " << SDL_GetError() << "\n";
            return 1;
        }
        ro.dataDir = pref;
        SDL_free(pref);
#endif
    } else {
        if (auto err = temp.make()) {
            std::cerr << "escape: " << *err << "\n";
            return 1;
        }
        ro.dataDir = temp.path();
        ro.dataOutlivesRun = false;
    }
    // A temporary folder holds its own lock.
    escape::FolderLock lock;
    if (temp.path().empty() && !lockDataFolder(lock, ro.dataDir)) return 1;

#ifdef ESCAPE_WINDOW
    if (inWindow) {
        // A script's run keeps the virtual clock, which the window paces, so that it repeats.
        ro.virtualClock = !opt.script.empty();
        ro.drawsPictures = true;
        headless::AppHost host(ro, headless::makeGameRoot);
        headless::aliasGameStores(host);
        if (!started(host)) return 1;
        sdl::WindowRun run{opt.screenshot, opt.afterMs, nullptr, opt.speed};
        if (!opt.script.empty()) run.script = &commands;
        const int status = sdl::playInWindow(host, run);
        host.stop();
        return endOfRun(status);
    }
#endif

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
            outputChecked();
            if (host.runtime().exitRequested()) break;
        }
    } else {
        status = runConsole(host, std::cin, ::isatty(0) != 0);
    }
    host.stop();
    return endOfRun(status);
}
