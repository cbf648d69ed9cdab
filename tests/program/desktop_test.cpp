// The program as a desktop user and a packager meet it: where the saves go, what is left behind
// when a run ends (also by a signal), the help and the version, the text console, and an
// installed copy that finds its own assets.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program/shell.h"
#include "runtime/fixture.h"

namespace {

using programtest::runShell;

const std::string kEscape = ESCAPE_BINARY;

bool emptyFolder(const std::filesystem::path& dir) { return std::filesystem::is_empty(dir); }

std::string listing(const std::filesystem::path& dir) {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) all += e.path().string() + "\n";
    return all;
}

// A run with its own TMPDIR, so that what it leaves there can be seen.
struct Temp {
    rt::testing::TempFolder folder;
    const std::filesystem::path tmp = folder.path / "tmp";
    Temp() {
        std::filesystem::create_directories(tmp);
        std::ofstream(folder.path / "ok.play") << "wait 5000\nexpect frame menuScreen\nstore progress k 1\n";
    }
    std::string env() const { return "env TMPDIR=" + tmp.string() + " "; }
    std::string script() const { return (folder.path / "ok.play").string(); }
};

TEST(DataFolder, TheTemporaryFolderIsGoneWhenTheRunEndsWhetherItPassesOrFails) {
    Temp t;
    std::string out;
    EXPECT_EQ(runShell(t.env() + kEscape + " --headless --script " + t.script(), out), 0) << out;
    EXPECT_TRUE(emptyFolder(t.tmp)) << listing(t.tmp);
    std::ofstream(t.folder.path / "fails.play") << "wait 100\nstore progress k 1\nexpect frame 267\n";
    EXPECT_EQ(runShell(t.env() + kEscape + " --headless --script " + (t.folder.path / "fails.play").string(), out), 1);
    EXPECT_TRUE(emptyFolder(t.tmp)) << listing(t.tmp);
}

// Ctrl-C, a kill or any other signal that ends a run (a timer's, a user's, a real-time one) in
// the middle of it removes its temporary folder, and the run still ends as the signal ends it. A
// data folder that was named is never made nor removed that way.
TEST(DataFolder, ASignalRemovesTheTemporaryFolderAndOnlyThat) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGRTMIN}) {
        for (bool named : {false, true}) {
            Temp t;
            const auto data = t.folder.path / "data";
            std::vector<std::string> args = {"--headless"};
            if (named) args.insert(args.end(), {"--data-dir", data.string()});
            programtest::Running run(args, {"TMPDIR=" + t.tmp.string()});
            run.send("wait 6000\nstore progress k 1\n");
            ASSERT_TRUE(run.waitFor("scene: main menu")) << run.output();
            EXPECT_EQ(emptyFolder(t.tmp), named) << "a temporary folder only when none is named";
            const int status = run.stop(sig);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << ": " << status;
            EXPECT_TRUE(emptyFolder(t.tmp)) << sig << ": " << listing(t.tmp);
            if (named) {
                EXPECT_TRUE(std::filesystem::exists(data / "Vornet2_pramo_so.store.json")) << listing(data);
            }
        }
    }
}

// The names of what a folder holds, sorted.
std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(dir)) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
}

// What a kill no handler sees (SIGKILL) leaves of a run, the next start removes; the folder of a
// run still going, and one no run of ours locked (made by hand, or by an older program), stay.
TEST(DataFolder, TheNextStartRemovesWhatAKilledRunLeftAndNothingElse) {
    Temp t;
    std::filesystem::create_directories(t.tmp / "escape-byHand");
    std::ofstream(t.tmp / "escape-aFile") << "x";
    programtest::Running killed({"--headless"}, {"TMPDIR=" + t.tmp.string()});
    killed.send("wait 6000\nstore progress k 1\n");
    ASSERT_TRUE(killed.waitFor("scene: main menu")) << killed.output();
    const auto before = names(t.tmp);
    ASSERT_EQ(before.size(), 3u);
    std::string out;
    EXPECT_EQ(runShell(t.env() + kEscape + " --headless --script " + t.script(), out), 0) << out;
    EXPECT_EQ(names(t.tmp), before) << "a live run's folder stays";
    killed.stop(SIGKILL);
    EXPECT_EQ(names(t.tmp), before) << "a kill leaves the folder";
    EXPECT_EQ(runShell(t.env() + kEscape + " --headless --script " + t.script(), out), 0) << out;
    EXPECT_EQ(names(t.tmp), (std::vector<std::string>{"escape-aFile", "escape-byHand"}));
}

// Runs a command line with its standard output a pipe whose reader has gone; its wait status, and
// what it wrote to standard error in err.
int runIntoAClosedPipe(const std::string& command, std::string& err) {
    int out[2], errors[2];
    if (::pipe(out) != 0 || ::pipe(errors) != 0) return -1;
    ::close(out[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(errors[1], 2);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(errors[1]);
    char buf[512];
    err.clear();
    for (ssize_t n; (n = ::read(errors[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(n));
    ::close(errors[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Output nobody reads any more (a pipe into head) ends the run with exit 1, not a SIGPIPE, and
// its temporary folder goes with it.
TEST(DataFolder, ARunWhoseOutputIsGoneEndsWithExitOneAndLeavesNothing) {
    Temp t;
    std::ofstream(t.folder.path / "long.play") << "wait 5000\ntap playBut\nwait 600000\n";
    for (const std::string& how : {" --trace --script " + (t.folder.path / "long.play").string(), std::string()}) {
        std::string err;
        const int status = runIntoAClosedPipe("echo help | " + t.env() + kEscape + " --headless" + how, err);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << how << ": " << status << "\n" << err;
        EXPECT_EQ(err, "") << how;
        EXPECT_TRUE(emptyFolder(t.tmp)) << how << ": " << listing(t.tmp);
    }
}

// One game at a time on a data folder: a second run there is refused in one line (exit 1) while
// the first lives, never by its own restart, and starts once the first is gone, however it went.
TEST(DataFolder, OneGameAtATimeOnAFolder) {
    Temp t;
    const auto data = t.folder.path / "data";
    programtest::Running first({"--headless", "--data-dir", data.string()}, {"TMPDIR=" + t.tmp.string()});
    first.send("wait 6000\n");
    ASSERT_TRUE(first.waitFor("scene: main menu")) << first.output();
    const std::string second = t.env() + kEscape + " --headless --data-dir " + data.string();
    const std::string refused = "escape: the game is already running with the data folder " + data.string() + "\n";
    std::string out;
    EXPECT_EQ(runShell(second + " --script " + t.script(), out), 1);
    EXPECT_EQ(out, refused);
    EXPECT_EQ(runShell(second + " < /dev/null", out), 1);
    EXPECT_EQ(out, refused);
    first.stop(SIGKILL);
    std::ofstream(t.folder.path / "restart.play") << "wait 5000\nstore progress levelsUnlocked 4\nrestart\n"
                                                     "expect stored progress levelsUnlocked 4\n";
    EXPECT_EQ(runShell(second + " --script " + (t.folder.path / "restart.play").string(), out), 0) << out;
}

// A named pipe where a file from outside belongs (a script, the settings, a store; a shell's
// pipe as /dev/stdin) is refused at once in one line, never waited on for a writer.
TEST(DataFolder, ANamedPipeInPlaceOfAFileIsRefusedAtOnce) {
    Temp t;
    const auto fifo = t.folder.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string escape = t.env() + kEscape + " --headless ";
    const std::string pipe = "it is a named pipe, not a file";
    struct Case {
        std::string command;
        int status;
        std::string says;
    } cases[] = {
        {escape + "--script " + fifo.string(), 2, "cannot read script " + fifo.string() + ": " + pipe},
        {"echo wait 1 | " + escape + "--script /dev/stdin", 2, "cannot read script /dev/stdin: " + pipe},
        {escape + "--settings " + fifo.string() + " --script " + t.script(), 1,
         "settings file " + fifo.string() + " cannot be read: " + pipe},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(runShell(c.command, out), c.status) << c.command << "\n" << out;
        EXPECT_EQ(out, "escape: " + c.says + "\n");
    }
    // A store that is a pipe is set aside as an unreadable one, and the game starts afresh.
    const auto data = t.folder.path / "data";
    std::filesystem::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "Vornet2_pramo_so.store.json").c_str(), 0600), 0);
    std::string out;
    EXPECT_EQ(runShell(escape + "--data-dir " + data.string() + " --script " + t.script(), out), 0) << out;
    EXPECT_NE(out.find("could not be read (" + pipe + "); kept as Vornet2_pramo_so.store.json.broken1"), std::string::npos)
        << out;
    EXPECT_TRUE(std::filesystem::is_fifo(data / "Vornet2_pramo_so.store.json.broken1")) << listing(data);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "Vornet2_pramo_so.store.json")) << listing(data);
}

// A folder the saves cannot be written to is refused at the start, in one line, before anything
// is played.
TEST(DataFolder, AFolderThatCannotBeWrittenIsRefusedAtTheStart) {
    Temp t;
    const auto file = t.folder.path / "a-file";
    std::ofstream(file) << "x";
    struct Case {
        std::filesystem::path dir;
        std::string reason;
    } cases[] = {
        {file, "it is not a folder"},
        {file / "data", "Not a directory"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(runShell(kEscape + " --headless --data-dir " + c.dir.string() + " --script " + t.script(), out), 1)
            << out;
        EXPECT_EQ(out, "escape: the data folder " + c.dir.string() + " cannot be written: " + c.reason + "\n");
    }
    // Root writes whatever the permissions say.
    if (::geteuid() != 0) {
        const auto locked = t.folder.path / "locked";
        std::filesystem::create_directories(locked);
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::string out;
        EXPECT_EQ(runShell(kEscape + " --headless --data-dir " + locked.string() + " --script " + t.script(), out), 1);
        EXPECT_NE(out.find("cannot be written: Permission denied"), std::string::npos) << out;
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
}

TEST(CommandLine, HelpExplainsEveryOptionAndTheConsoleAndVersionSaysTheVersion) {
    std::string out;
    ASSERT_EQ(runShell(kEscape + " --help", out), 0);
    for (const char* option :
         {"--headless", "--script FILE", "--speed N", "--screenshot FILE", "--after MS", "--data-dir DIR",
          "--assets DIR", "--settings FILE", "--lang CODE", "--os android|ios", "--arch ARM|x86",
          "--os-version TEXT", "--model TEXT", "--manufacturer TEXT", "--screen WxH", "--trace", "--version",
          "--help, -h"})
        EXPECT_NE(out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    for (const char* words : {"tap NAME", "wait MS", "expect frame", "help lists them, quit ends", "docs/play-scripts.md",
                              "~/.local/share/escape"})
        EXPECT_NE(out.find(words), std::string::npos) << words;
    ASSERT_EQ(runShell(kEscape + " --version", out), 0);
    EXPECT_EQ(out, "escape 1.0.0\n");
}

// The console answers help and quit, and says where the game is after a command takes it to
// another scene.
TEST(TextConsole, HelpQuitAndTheSceneAfterEachMove) {
    Temp t;
    std::ofstream(t.folder.path / "typed") << "help\nwait 5000\nexpect frame menuScreen\ntap playBut\n"
                                              "quit\ntap nothing\n";
    std::string out;
    EXPECT_EQ(runShell(kEscape + " --headless < " + (t.folder.path / "typed").string(), out), 0) << out;
    EXPECT_NE(out.find("  help, quit\n"), std::string::npos) << out;
    const auto menu = out.find("scene: main menu (frame 2, \"menuScreen\")\n");
    const auto level = out.find("scene: Level 1, hub view 1: apple not yet on the scales (frame 4, \"lefkalv1\")\n");
    EXPECT_NE(menu, std::string::npos) << out;
    EXPECT_NE(level, std::string::npos) << out;
    EXPECT_LT(menu, level);
    EXPECT_EQ(out.find("scene: main menu", menu + 1), std::string::npos) << "said only when the scene changes";
    EXPECT_EQ(out.find("nothing"), std::string::npos) << "nothing is read after quit";
    // A mistake in piped commands names where it stands.
    std::ofstream(t.folder.path / "typo") << "wait 100\njump\n";
    EXPECT_EQ(runShell(kEscape + " --headless < " + (t.folder.path / "typo").string(), out), 2) << out;
    EXPECT_NE(out.find("stdin:2: unknown command \"jump\""), std::string::npos) << out;
}

// Input that is no commands (a NUL byte, a line with no end) ends the console at once with exit 2,
// naming the line, rather than be read on for ever.
TEST(TextConsole, AnEndlessOrBinaryInputEndsItAtOnce) {
    Temp t;
    struct Case {
        std::string input, line;
    } cases[] = {
        {"< /dev/zero", "stdin:1: the line holds a NUL byte\n"},
        {"< /dev/zero tr '\\0' a |", "stdin:1: the line is longer than 65536 bytes\n"},
        {"printf 'wait 1\\n\\0\\nquit\\n' |", "stdin:2: the line holds a NUL byte\n"},
    };
    for (const auto& c : cases) {
        const bool piped = c.input.back() == '|';
        const std::string command = piped ? c.input + " " + t.env() + kEscape + " --headless"
                                          : t.env() + kEscape + " --headless " + c.input;
        std::string out;
        EXPECT_EQ(runShell(command, out), 2) << command << "\n" << out;
        EXPECT_EQ(out, c.line) << command;
        EXPECT_TRUE(emptyFolder(t.tmp)) << listing(t.tmp);
    }
}

// An installed copy runs from its own folders: the program in bin, the assets in share/escape,
// found from wherever the program was installed (here under DESTDIR, as a package is built).
TEST(Install, TheInstalledProgramFindsTheInstalledAssets) {
    Temp t;
    const auto destdir = t.folder.path / "dest";
    // The build folder holds apps/escape/escape.
    const auto build = std::filesystem::path(kEscape).parent_path().parent_path().parent_path();
    std::string out;
    ASSERT_EQ(runShell("DESTDIR=" + destdir.string() + " cmake --install " + build.string() + " --prefix /opt/escape", out), 0)
        << out;
    const auto root = destdir / "opt/escape";
    for (const char* file : {"bin/escape", "share/escape/assets/settings.json", "share/escape/assets/stage/timeline.json",
                             "share/doc/escape/play-scripts.md"})
        EXPECT_TRUE(std::filesystem::exists(root / file)) << file << "\n" << listing(destdir);
    // A button only the installed assets have shows that they are the ones read.
    std::ofstream(root / "share/escape/assets/stage/installed.json")
        << R"({"instances": [{"name": "installedOnly", "kind": "button", "frames": 2, "rect": [20, 300, 100, 50]}]})";
    std::ofstream(t.folder.path / "installed.play") << "wait 5000\nexpect visible installedOnly\n";
    EXPECT_EQ(runShell(t.env() + (root / "bin/escape").string() + " --headless --script " +
                           (t.folder.path / "installed.play").string(),
                       out),
              0)
        << out;
    EXPECT_TRUE(emptyFolder(t.tmp)) << listing(t.tmp);
}

}  // namespace
