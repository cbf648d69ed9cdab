/*
 * Turns the command line into an Options and holds the texts that describe it. parseOptions walks
 * the arguments once, storing values as it meets them, then checks the combinations on the
 * finished result. The first mistake comes back as a text, which the caller prints. A new option
 * needs a branch in the chain, a place in kUsage and a paragraph in helpText, since nothing ties
 * the three together.
 */
#include "options.h"

#include <charconv>
#include <cmath>

#include "platform/headless/script.h"
#include "runtime/device.h"

namespace escape {

// The extern declaration in options.h gives this const pointer external linkage; without that
// include it would be private to this file and main.cpp would not link.
const char* const kUsage =
    "usage: escape [--headless] [--script FILE [--speed N]] [--screenshot FILE [--after MS]]\n"
    "              [--data-dir DIR] [--assets DIR] [--settings FILE] [--lang CODE]\n"
    "              [--os android|ios] [--arch ARM|x86] [--os-version TEXT] [--model TEXT]\n"
    "              [--manufacturer TEXT] [--screen WxH] [--trace] [--version] [--help]\n";

std::string helpText() {
    // Starting from a std::string lets + join the texts, as two bare char pointers cannot be
    // added. The command list is the one the console's own help prints.
    return std::string(kUsage) +
           "\n"
           "Plays the room-escape game in a window. With --headless, or when no display can be opened,\n"
           "it runs headless on a virtual clock: a play script, or the text console (commands on\n"
           "standard input).\n"
           "\n"
           "  --headless           no window: the app's clock is virtual; commands come from --script\n"
           "                       or from standard input\n"
           "  --script FILE        play a play script, headless with --headless, else in the window\n"
           "                       with a person's clicks; exit 0 when every command held, 1 at the\n"
           "                       first failure (FILE:N: what went wrong), 2 when it cannot be read\n"
           "  --speed N            a script in the window: the app's clock runs N times as fast as\n"
           "                       the real one (from 0.01 up, default 1); other than 1 it is silent\n"
           "  --screenshot FILE    in the window: write the stage (800x480) as a PNG once the app's\n"
           "                       clock reaches --after, or when --script ends, and exit\n"
           "  --after MS           milliseconds of the app's clock before the screenshot (default 0)\n"
           "  --data-dir DIR       where the saves live; by default a person's run in the window keeps\n"
           "                       them in the per-user data folder ($XDG_DATA_HOME/escape, else\n"
           "                       ~/.local/share/escape), and a headless, script or screenshot run\n"
           "                       in a fresh temporary folder removed when it ends (a first run)\n"
           "  --assets DIR         the authored content (default: the assets beside the program or\n"
           "                       installed with it)\n"
           "  --settings FILE      the deployment settings (default: settings.json in the assets)\n"
           "  --lang CODE          the device's UI language (default en)\n"
           "  --os android|ios     the platform (default android)\n"
           "  --arch ARM|x86       the processor (default ARM)\n"
           "  --os-version TEXT    the version in the OS text (iOS \"7.0.4\", Android kernel\n"
           "                       \"3.4.0-perf\")\n"
           "  --model TEXT         the Apple model identifier, with --os ios (\"iPhone6,1\", \"iPad2,5\")\n"
           "  --manufacturer TEXT  the manufacturer text in place of the platform's own\n"
           "  --screen WxH         the full screen in pixels, landscape (\"1024x768\")\n"
           "  --trace              print the system's trace lines and one line per observable effect\n"
           "  --version            print the version and exit\n"
           "  --help, -h           print this help and exit\n"
           "\n"
           "The text console reads one command a line, the play-script language:\n" +
           headless::commandSummary() +
           "  help lists them, quit ends the run (so does the end of input).\n"
           "\n"
           "The play-script guide, docs/play-scripts.md (installed in share/doc/escape), explains\n"
           "every command.\n";
}

// Only options that are given get written, so o should come in with its defaults. A repeated
// option overwrites the earlier one, and after an error o may be partly filled.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    // Records that the option was typed at all: the stored value cannot tell, since --after 0 and
    // --speed 1 equal the defaults.
    bool afterGiven = false;
    bool speedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i steps
        // past it. For --lang fr --trace, i goes from 0 to 1 here and the next round reads
        // --trace. An empty value counts as missing; one that starts with a dash is taken as it
        // is.
        auto value = [&](std::string& out) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) return a + " needs a value";
            out = args[++i];
            return std::nullopt;
        };
        std::string v;
        std::optional<std::string> err;
        if (a == "--headless") o.headless = true;
        else if (a == "--trace") o.trace = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--script") { if (!(err = value(v))) o.script = v; }
        else if (a == "--data-dir") { if (!(err = value(v))) o.dataDir = v; }
        else if (a == "--assets") { if (!(err = value(v))) o.assetDir = v; }
        else if (a == "--settings") { if (!(err = value(v))) o.settings = v; }
        else if (a == "--lang") { if (!(err = value(v))) o.lang = v; }
        else if (a == "--screenshot") { if (!(err = value(v))) o.screenshot = v; }
        else if (a == "--os") {
            if (!(err = value(v))) {
                if (v != "android" && v != "ios") err = "--os is android or ios, not '" + v + "'";
                o.os = v;
            }
        } else if (a == "--arch") {
            if (!(err = value(v))) {
                if (v != "ARM" && v != "x86") err = "--arch is ARM or x86, not '" + v + "'";
                o.arch = v;
            }
        } else if (a == "--os-version") { if (!(err = value(v))) o.osVersion = v; }
        else if (a == "--model") { if (!(err = value(v))) o.model = v; }
        else if (a == "--manufacturer") { if (!(err = value(v))) o.manufacturer = v; }
        else if (a == "--screen") {
            if (!(err = value(v))) {
                // Width and height are set together or not at all.
                if (auto size = rt::parseScreenSize(v)) {
                    o.screenWidth = size->width;
                    o.screenHeight = size->height;
                } else {
                    err = "--screen is WIDTHxHEIGHT in pixels (such as 1024x768), not '" + v + "'";
                }
            }
        } else if (a == "--after") {
            if (!(err = value(v))) {
                afterGiven = true;
                // Digits only, so -5 and 1.5 are refused, and at most nine of them, which caps the
                // wait at 999999999 ms, about eleven and a half days. value has already refused an
                // empty text, so stod has a number to read.
                if (v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos)
                    err = "--after takes milliseconds, not '" + v + "'";
                else
                    o.afterMs = std::stod(v);
            }
        } else if (a == "--speed") {
            if (!(err = value(v))) {
                speedGiven = true;
                double n = 0;
                const char* end = v.data() + v.size();
                // from_chars stops at the first character it cannot use, so p must reach the end:
                // 2x leaves p on the x and is refused. It also reads nan and inf; the negated
                // comparison catches nan, for which n >= 0.01 is false, and isfinite catches inf.
                auto [p, ec] = std::from_chars(v.data(), end, n);
                // Slower than a hundredth of the real clock is no use and would overflow the pacing.
                if (ec != std::errc() || p != end || !(n >= 0.01) || !std::isfinite(n))
                    err = "--speed takes a number from 0.01 up, not '" + v + "'";
                else
                    o.speed = n;
            }
        } else {
            err = "unknown option '" + a + "'";
        }
        if (err) return err;
    }
    // These checks wait until the arguments are all read, so order does not matter: --model before
    // --os ios passes. They run with --help too, so --help --speed 2 is an error.
    if (!o.model.empty() && o.os != "ios") return "--model needs --os ios";
    if (!o.screenshot.empty() && o.headless) return "--screenshot needs the window, not --headless";
    if (afterGiven && o.screenshot.empty()) return "--after needs --screenshot";
    if (afterGiven && !o.script.empty())
        return "--after does not go with --script: the screenshot is taken when the script ends";
    if (speedGiven && o.headless) return "--speed needs the window, not --headless";
    if (speedGiven && o.script.empty()) return "--speed needs --script";
    return std::nullopt;
}

}  // namespace escape
