#include "options.h"

#include <charconv>
#include <cmath>

#include "runtime/device.h"

namespace escape {

const char* const kUsage =
    "usage: escape [--headless] [--script FILE] [--data-dir DIR] [--lang CODE]\n"
    "              [--os android|ios] [--arch ARM|x86] [--settings FILE] [--assets DIR] [--trace]\n"
    "              [--os-version TEXT] [--model TEXT] [--manufacturer TEXT] [--screen WxH]\n"
    "              [--screenshot FILE [--after MS]] [--speed N]\n"
    "  --script        a play script: headless with --headless, else played in the window\n"
    "  --speed         a script in the window: its app clock runs N times as fast as real time\n"
    "  --screenshot    the stage as a PNG, after --after MS of the app's clock or when --script ends\n"
    "  --os-version    the version in the OS text (iOS \"7.0.4\", Android kernel \"3.4.0-perf\")\n"
    "  --model         the Apple model identifier, with --os ios (\"iPhone6,1\", \"iPad2,5\")\n"
    "  --manufacturer  the manufacturer text in place of the platform's own\n"
    "  --screen        the full screen in pixels, landscape (\"1024x768\")\n";

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    bool afterGiven = false;
    bool speedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
