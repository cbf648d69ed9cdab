#pragma once
// The play-script language: one command per line, run in order against the application on the
// headless runtime. Commands of later layers are registered through ScriptCommands.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/app_host.h"
#include "runtime/json.h"

namespace headless {

struct Command {
    std::string file;  // the script it came from; empty: none (its messages then say "line N")
    int line = 0;
    std::string name;               // "tap", "expect frame", ...
    std::vector<std::string> args;  // the last one may hold blanks (see below)
};

// A value as scripts write it: a number, true or false, or else a text.
rt::Json scriptValue(const std::string& word);
// The same value as a script would write it.
std::string scriptText(const rt::Json& value);
// Whether a stored or probed value equals what a script expects (2 equals 2.0).
bool sameValue(const rt::Json& found, const rt::Json& expected);

// What a command returns: nothing when it held, else what went wrong.
using CommandResult = std::optional<std::string>;
using CommandFn = std::function<CommandResult(AppHost&, const std::vector<std::string>& args)>;
// Checks a command's words when the script is read, so that a script that could never run is
// refused before it starts: what is wrong with them, or nothing.
using ArgCheck = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

class ScriptCommands {
public:
    // `args` words, or at least `args` with the last taking the rest of the line when
    // restOfLine is set. Replaces an earlier registration of the same name.
    static void add(const std::string& name, int args, bool restOfLine, CommandFn fn, ArgCheck check = {});
    // Commands of the language that no layer provides yet answer "not available".
    static bool known(const std::string& name);
    struct Spec {
        int args;
        bool restOfLine;
        CommandFn fn;
        ArgCheck check;
    };
    static const Spec* find(const std::string& name);

    // What the device shows over the game, which takes a touch at stage point `at` (or, with no
    // point, a key) before the game could: named as a failure names it ("the dialog \"Quit
    // Game\""), or nothing. A layer that shows something over the game adds it here, as the
    // window's overlays take the click in its place; replaces an earlier one of the same name.
    using CoverFn = std::function<std::optional<std::string>(AppHost&, std::optional<rt::Point> at)>;
    static void addCover(const std::string& name, CoverFn fn);
    // The first of them over the game there, if any.
    static std::optional<std::string> coverOver(AppHost& host, std::optional<rt::Point> at);
};

// Where a command stands, as its messages begin: "FILE:N", or "line N" with no file.
std::string where(const Command& c);

// The longest line a script or the console takes, in bytes: a command is a few words.
constexpr size_t kLongestLine = 64 * 1024;
// Reads one line of the console's input (without its end), reading no further than past
// kLongestLine bytes or up to a NUL byte, so that an endless input (/dev/zero) is refused at once
// rather than read whole; false at the end of the input.
bool readLine(std::istream& in, std::string& line);
// What makes a line as read no line of a script: too long, or a NUL byte in it ("FILE:N: ...").
std::optional<std::string> refusedLine(const std::string& line, int number, const std::string& file);

// Parses a whole script read from file. On a line that is refused or cannot be parsed, returns
// its error ("FILE:N: ...").
std::optional<std::string> parseScript(const std::string& text, std::vector<Command>& out,
                                       const std::string& file = {});
std::optional<std::string> parseLine(const std::string& line, int number, std::optional<Command>& out,
                                     const std::string& file = {});

// Runs one command; the failure text names the file and line.
CommandResult runCommand(AppHost& host, const Command& c);

// The longest wait a script may ask for: a day.
constexpr double kLongestWaitMs = 86400000;

// The commands of the language in a few lines, for help texts.
std::string commandSummary();

// Where the commands that act on the application send its input and time. This one is the
// headless runtime's: input delivered at once, the virtual clock advanced. A window plays the
// same commands as a person's clicks through a driver of its own.
class ScriptDriver {
public:
    virtual ~ScriptDriver() = default;
    // An input of the player or the device; pointer positions in stage points.
    virtual void deliver(AppHost& host, const rt::Input& input);
    // Lets ms milliseconds of the app's clock pass.
    virtual CommandResult wait(AppHost& host, double ms);
    // Presses button n (from 1) of the dialog now open.
    virtual CommandResult answer(AppHost& host, int n);
    // Ends the run as the device would and starts the application again.
    virtual CommandResult restart(AppHost& host);
    // The window's key that shows every name and hides them again; headless draws nothing.
    virtual void toggleLabels(AppHost& host);
};
// The driver the commands act through; null puts back the headless one.
void setScriptDriver(ScriptDriver* driver);
ScriptDriver& scriptDriver();

// Registers the commands that need only the runtime (tap, wait, expect frame, ...).
void registerRuntimeCommands();

// Prints what a person needs to see of the current state.
std::string dumpState(AppHost& host);

}  // namespace headless
