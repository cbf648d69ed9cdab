/*
 * Reads the deployment settings from a JSON file into one Settings record held as a service of the
 * runtime. loadSettings finds the path, reads the file and has parseSettings check it; the values
 * that must not be shown are then registered with the log through rt::addSecret. The check is
 * strict: a missing, empty or unknown key refuses the whole file. Functions returning an optional
 * string give the error text, and nullopt means success. loadSettings has to succeed before
 * settings() is read.
 */
#include "model/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "model/config_server.h"
#include "runtime/file_read.h"
#include "runtime/json.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace fw {
namespace {

// The ad manifest defaults that come from the file.
constexpr std::array kManifestKeys = {
    "ad_id1_admob",
    "ad_id2_admob",
    "ad_id1_chartboost",
    "ad_id2_chartboost",
    "ad_id1_amazon_chartboost",
    "ad_id2_amazon_chartboost",
    "ad_id1_inmobi",
    "ad_id2_inmobi",
    "ad_id1_baidu",
    "ad_id2_baidu",
    "ad_id1_adcolony",
    "ad_id2_adcolony",
    "ad_id1_google_adcolony",
    "ad_id2_google_adcolony",
    "wechatAppId",
    "walkthrough",
};
// "sequel_app" is accepted only in the China section; in "ad_manifest" it is refused as an unknown
// setting.
constexpr std::array kManifestKeysChina = {"walkthrough", "sequel_app"};
// Of the ad manifest defaults, the links; every other one is an id, a key or a signature.
constexpr std::array kManifestLinks = {"walkthrough", "sequel_app"};

// Copies one section of texts into out, requiring exactly the given keys. out must come in empty,
// because the search for unknown keys uses it as the list of known ones.
template <class Keys>
std::optional<std::string> readTexts(const rt::Json& doc, const std::string& section,
                                     const Keys& keys,
                                     std::map<std::string, std::string, std::less<>>& out) {
    const auto it = doc.find(section);
    if (it == doc.end() || !it->is_object()) return "\"" + section + "\" must be an object";
    for (const char* key : keys) {
        const auto v = it->find(key);
        // The order matters: get_ref may only be asked for a string once is_string has held.
        if (v == it->end() || !v->is_string() || v->get_ref<const std::string&>().empty())
            return "\"" + section + "." + key + "\" must be a non-empty text";
        out[key] = v->get<std::string>();
    }
    // Every listed key is in out by now, so a name not found there is a surplus or misspelt one.
    for (const auto& [key, value] : it->items())
        if (!out.contains(key)) return "unknown setting \"" + section + "." + key + "\"";
    return std::nullopt;
}

std::optional<std::string> readText(const rt::Json& doc, const char* key, std::string& out) {
    const auto v = doc.find(key);
    if (v == doc.end() || !v->is_string() || v->get_ref<const std::string&>().empty())
        return std::string("\"") + key + "\" must be a non-empty text";
    out = v->get<std::string>();
    return std::nullopt;
}

}  // namespace

// Fills out only when the whole text passes; on any error out keeps what it held before.
std::optional<std::string> parseSettings(std::string_view text, Settings& out) {
    auto parsed = rt::parseJson(text);
    if (!parsed) return "not JSON (" + parsed.error + ")";
    const rt::Json& doc = *parsed.value;
    if (!doc.is_object()) return std::string("not a JSON object");

    Settings s;
    if (auto err = readText(doc, "configuration_server", s.configurationServer)) return err;
    // The address functions append their path directly, so the final slash is required: a base
    // ending in "project" plus "logo/" would give "projectlogo/".
    const auto& base = s.configurationServer;
    // The built-in server is where a refused manifest address falls back to: it passes the same test.
    if (!isManifestAddress(base) || !base.ends_with("/"))
        return std::string(
            "\"configuration_server\" must be an http:// or https:// address ending in \"/\"");
    if (auto err = readText(doc, "analytics_key_android", s.analyticsKeyAndroid)) return err;
    if (auto err = readText(doc, "app_store_affiliate_token", s.appStoreAffiliateToken)) return err;
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    if (s.appStoreAffiliateToken.size() != 6 ||
        !std::all_of(s.appStoreAffiliateToken.begin(), s.appStoreAffiliateToken.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; }))
        return std::string("\"app_store_affiliate_token\" must be six letters and digits");
    if (auto err = readTexts(doc, "ad_manifest", kManifestKeys, s.manifestTexts)) return err;
    if (auto err = readTexts(doc, "ad_manifest_china", kManifestKeysChina, s.manifestTextsChina))
        return err;
    for (const auto& [key, value] : doc.items())
        if (key != "configuration_server" && key != "analytics_key_android" &&
            key != "app_store_affiliate_token" &&
            key != "ad_manifest" && key != "ad_manifest_china")
            return "unknown setting \"" + key + "\"";
    s.loaded = true;
    out = std::move(s);
    return std::nullopt;
}

// The analytics key and every manifest text except the links, from both sections.
std::vector<std::string> secretValues(const Settings& s) {
    std::vector<std::string> out{s.analyticsKeyAndroid};
    for (const auto* texts : {&s.manifestTexts, &s.manifestTextsChina})
        for (const auto& [key, value] : *texts)
            if (std::find(kManifestLinks.begin(), kManifestLinks.end(), key) == kManifestLinks.end())
                out.push_back(value);
    return out;
}

std::filesystem::path settingsPath(const rt::Runtime& runtime) {
    const auto& o = runtime.options();
    return o.settings.empty() ? o.assetDir / "settings.json" : o.settings;
}

std::optional<std::string> loadSettings(rt::Runtime& runtime) {
    const auto path = settingsPath(runtime);
    // A few kilobytes in truth; the cap keeps a wrong path (a huge file) from eating memory.
    constexpr size_t kMaxSettingsBytes = 1024 * 1024;
    std::string text;
    if (auto why = rt::readWholeFile(path, kMaxSettingsBytes, text))
        return "settings file " + path.string() + " cannot be read: " + *why;
    // The same service instance that settings() returns; after a failed parse its loaded flag is
    // not set by this call.
    auto& loaded = runtime.service<Settings>();
    if (auto err = parseSettings(text, loaded))
        return "settings file " + path.string() + ": " + *err;
    for (const auto& secret : secretValues(loaded)) rt::addSecret(secret);
    return std::nullopt;
}

// Reading too early only warns; the caller then gets the record as it stands, with no values from
// the file.
const Settings& settings() {
    const Settings& s = rt::Runtime::current().service<Settings>();
    if (!s.loaded) rt::warn("settings read before they were loaded");
    return s;
}

}  // namespace fw
