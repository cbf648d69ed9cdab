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
    // empty: the per-user data folder for a person's run in the window, else a fresh temporary one
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;  // empty: found next to the program (see assets.h)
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
    bool version = false;
};

// Parses argv; an error text for a bad command line.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
// The synopsis, printed after a mistake on the command line.
extern const char* const kUsage;
// What --help prints: the synopsis, every option, the console's commands, the guide to scripts.
std::string helpText();

}  // namespace escape
