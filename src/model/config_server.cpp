#include "model/config_server.h"

#include <curl/curl.h>

#include <memory>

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

}  // namespace

bool isManifestAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // The host follows the two slashes at once: curl would also take "http:///name/", reading
    // "name" as the host.
    const std::string_view authority = url.substr(url.find("//") + 2);
    if (authority.empty() || authority[0] == '/' || authority[0] == '?' || authority[0] == '#') return false;
    // Blanks and control characters are refused here whatever a version of curl's parser makes
    // of them: they would end up in the request line and in the trace.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed) return false;
    const std::string text(url);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    char* host = nullptr;
    const bool hasHost = curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host;
    curl_free(host);
    return hasHost;
}

std::string configurationServer() {
    return settings().configurationServer;
}

std::string manifestAddress(std::string_view manifestUrl, std::string_view appId, bool isIOS,
                            bool inChina) {
    std::string base(manifestUrl);
    // A stored or downloaded manifest may name any address; only the web is asked.
    if (!isManifestAddress(base)) {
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
