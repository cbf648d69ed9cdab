/*
 * Turns device options into the facts the app sees, and parses screen sizes. deviceFactsFor works
 * in layers: the defaults of DeviceFacts, then the values for "ios" or a given OS version, then
 * the manufacturer and screen options, which must come last to override the others.
 */
#include "runtime/device.h"

#include <charconv>

#include "runtime/runtime.h"

namespace rt {

namespace {

constexpr int kMaxScreenSide = 16384;

// A whole number of 1 to kMaxScreenSide digits-only pixels taking all of text.
std::optional<int> parseSide(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "720p" is caught by the end
    // test; a number too large for int is caught by the error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kMaxScreenSide) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parseSide(text.substr(0, x));
    // The split is at the first x, so "1x2x3" leaves "2x3" as the height, which parseSide refuses.
    const auto h = parseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

DeviceFacts deviceFactsFor(const RuntimeOptions& o) {
    DeviceFacts d;
    if (o.os == "ios") {
        const std::string model = o.model.empty() ? "iPhone6,1" : o.model;
        d.version = "IOS 14,0,0,179";
        d.manufacturer = "iOS";
        d.os =
            "iPhone OS " + (o.osVersion.empty() ? std::string("7.0.4") : o.osVersion) + " " + model;
        if (model.starts_with("iPad")) {
            d.screenWidth = 1024;
            d.screenHeight = 768;
            d.dpi = 132;
        } else {
            d.screenWidth = 1136;
            d.screenHeight = 640;
            d.dpi = 326;
        }
    } else if (!o.osVersion.empty()) {
        d.os = "Linux " + o.osVersion;
    }
    if (!o.manufacturer.empty()) d.manufacturer = o.manufacturer;
    // Both sides must be given; one alone is ignored and the device's own size stands.
    if (o.screenWidth > 0 && o.screenHeight > 0) {
        d.screenWidth = o.screenWidth;
        d.screenHeight = o.screenHeight;
    }
    d.language = o.lang;
    d.cpuArchitecture = o.arch;
    return d;
}

}  // namespace rt
