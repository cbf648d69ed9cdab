#pragma once
// Facts about the device the app runs on. They come from the command line (an Android phone in
// English on ARM by default) and are plain texts, as the platform reports them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct RuntimeOptions;

struct DeviceFacts {
    // The runtime's version string; its first three letters name the platform ("AND", "IOS").
    std::string version = "AND 14,0,0,179";
    // The manufacturer text ("Android Linux"; on Apple devices "iOS").
    std::string manufacturer = "Android Linux";
    // The operating-system text ("Linux 3.4.0-perf"; on Apple devices "iPhone OS", the dotted
    // version and the model identifier: "iPhone OS 7.0.4 iPhone6,1", iPads alike).
    std::string os = "Linux 3.4.0-perf";
    std::string language = "en";
    std::string cpuArchitecture = "ARM";
    // The full screen in pixels, landscape, and its density.
    int screenWidth = 1280;
    int screenHeight = 720;
    double dpi = 320;
    bool wifi = true;
    // Memory figures of the runtime, in bytes (the debug overlay shows them).
    std::uint64_t totalMemory = 48ull << 20;
    std::uint64_t privateMemory = 64ull << 20;
};

// The facts for a command line's device options.
DeviceFacts deviceFactsFor(const RuntimeOptions& options);

struct ScreenSize {
    int width;
    int height;
};

// "WxH" in whole pixels, each 1 to 16384; none for anything else.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

}  // namespace rt
