#pragma once
// The command line of the escape program.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace escape {

struct Options {
    bool headless = false;
    std::filesystem::path script;  // empty: commands from standard input (headless) or a person
    // A script in the window: how many times as fast as the real clock the app's clock runs.
    double speed = 1;
    std::filesystem::path dataDir; // empty: a fresh temporary folder
    std::filesystem::path assetDir;
    std::string lang = "en";
    std::string os = "android";
    std::string arch = "ARM";
    std::string osVersion;
    std::string model;
    std::string manufacturer;
    int screenWidth = 0;  // 0: the platform's usual
    int screenHeight = 0;
    std::filesystem::path settings;
    // The window writes a PNG of the stage after this many milliseconds of the app's clock (or when
    // its script ends) and exits.
    std::filesystem::path screenshot;
    double afterMs = 0;
    bool trace = false;
    bool help = false;
};

// Parses argv; an error text for a bad command line.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
extern const char* const kUsage;

}  // namespace escape
