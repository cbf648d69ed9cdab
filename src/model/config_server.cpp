#include "model/config_server.h"

#include "model/settings.h"
#include "utils/log.h"

namespace fw {
namespace {

// An id as one path segment: every byte outside letters, digits and "-._~" is escaped, and so are
// the dots of "." and "..", so that an id from a downloaded list cannot leave its folder.
std::string segment(std::string_view id) {
    static const char* hex = "0123456789ABCDEF";
    const bool dotsOnly = id == "." || id == "..";
    std::string out;
    for (unsigned char c : id) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~' ||
                           (c == '.' && !dotsOnly);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

std::string configurationServer() {
    return settings().configurationServer;
}

std::string manifestAddress(std::string_view manifestUrl, std::string_view appId, bool isIOS,
                            bool inChina) {
    std::string base(manifestUrl);
    // A stored or downloaded manifest may name any address; only the web is asked.
    if (!isWebAddress(base)) {
        Log::error("manifestAddress",
                   "manifest_url is not a web address; using the built-in server");
        base = configurationServer();
    }
    return base + (isIOS ? "ios/config/" : "android/config/") + segment(appId) +
           (inChina ? "_china.manifest.json" : ".manifest.json");
}

std::string promotionListAddress(std::string_view appId, bool isIOS) {
    return configurationServer() + (isIOS ? "ios/promotion/" : "android/promotion/") +
           segment(appId) + ".json";
}

std::string promotionLogoAddress(std::string_view appId, bool isIpad) {
    return configurationServer() + "logo/" + segment(appId) + (isIpad ? "/114.png" : "/72.png");
}

}  // namespace fw
