#pragma once
// Deployment settings shipped with the game in a file of their own (assets/settings.json, or the
// file that --settings names): the configuration server's address, the analytics key, and the
// ad networks' ids and the links that the ad manifest's defaults hold. The code carries none of
// these values; the file is read once per start and a missing or broken one stops the start.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
}

namespace fw {

struct Settings {
    bool loaded = false;
    // Base address of the configuration server, ending in "/".
    std::string configurationServer;
    std::string analyticsKeyAndroid;
    // The App Store affiliate token of the review link: six letters and digits.
    std::string appStoreAffiliateToken;
    // Text defaults of the ad manifest, by key: the global set and where the China set differs.
    std::map<std::string, std::string, std::less<>> manifestTexts;
    std::map<std::string, std::string, std::less<>> manifestTextsChina;
};

// The values that no trace or log line may show: the analytics key and the ad networks' ids,
// keys and signatures (the WeChat app id among them). The server's address, the links and the
// affiliate token, which stands in every review link the game opens, are not secret.
std::vector<std::string> secretValues(const Settings& s);

// Reads settings from JSON text; an error text when anything is missing, mistyped or unknown.
std::optional<std::string> parseSettings(std::string_view text, Settings& out);

// The settings file of a start: the one the options name, else settings.json in the assets.
std::filesystem::path settingsPath(const rt::Runtime& runtime);

// Loads the settings file into the runtime; an error text (naming the file) when it cannot.
// Its secret values are masked in every log line from then on (rt::addSecret).
std::optional<std::string> loadSettings(rt::Runtime& runtime);

// The settings of the running application.
const Settings& settings();

}  // namespace fw
