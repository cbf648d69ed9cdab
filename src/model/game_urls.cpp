/*
 * Composes store addresses as plain text. The product and review builders use the app's own ids,
 * and the page builders take the id of any app; most of the former delegate to the latter. Ids are
 * inserted without escaping, and isPlainId is the separate test for whether one fits.
 */
#include "model/game_urls.h"

#include "model/lib_consts.h"
#include "model/settings.h"

namespace fw {
namespace {

constexpr std::string_view kAppStoreHost = "itunes.apple.com";
constexpr std::string_view kPlayHost = "play.google.com";
constexpr std::string_view kAmazonHost = "www.amazon.com";

// The views only need to live until the call returns, since their text is copied into the result.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

}  // namespace

std::string GameURLs::getIosAppStoreProductUrl() {
    return join({"http://", kAppStoreHost, "/app/id", APPLE_APP_ID, "?mt=8"});
}

std::string GameURLs::getGooglePlayProductUrl() {
    return googlePlayPage(PLAY_APP_ID);
}

std::string GameURLs::getAmazonAppStoreProductUrl() {
    return amazonAppStorePage(PLAY_APP_ID);
}

std::string GameURLs::getIosAppStoreReviewUrl() {
    // The two forms differ in more than the path: only the iOS 7 one carries the affiliate token.
    if (LibConsts.isIOS7)
        return join(
            {"itms-apps://", kAppStoreHost, "/app/id", APPLE_APP_ID, "?at=", settings().appStoreAffiliateToken});
    return join({"itms-apps://", kAppStoreHost,
                 "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=",
                 APPLE_APP_ID});
}

std::string GameURLs::getGooglePlayReviewUrl() {
    return googlePlayPage(PLAY_APP_ID) + "&reviewId=0";
}

std::string GameURLs::getAmazonAppStoreReviewUrl() {
    return amazonAppStorePage(PLAY_APP_ID);
}

std::string GameURLs::getSamsungAppStoreReviewUrl() {
    return samsungAppStorePage(PLAY_APP_ID);
}

std::string GameURLs::iosAppStorePage(std::string_view id) {
    return join({"https://", kAppStoreHost, "/app/id", id, "?ls=1&mt=8"});
}

std::string GameURLs::googlePlayPage(std::string_view id) {
    return join({"https://", kPlayHost, "/store/apps/details?id=", id});
}

// Same page as googlePlayPage, but with http in place of https.
std::string GameURLs::googlePlayPlainPage(std::string_view id) {
    return join({"http://", kPlayHost, "/store/apps/details?id=", id});
}

std::string GameURLs::amazonAppStorePage(std::string_view id) {
    return join({"http://", kAmazonHost, "/gp/mas/dl/android?p=", id});
}

std::string GameURLs::samsungAppStorePage(std::string_view id) {
    return join({"samsungapps://ProductDetail/", id});
}

// Accepts only ASCII letters, digits, dot, underscore and hyphen, so "com.example.app" passes
// while an empty id or one containing "&" or "/" does not.
bool GameURLs::isPlainId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// Until the ids are set again, the product and review builders return addresses with an empty id,
// such as one ending in "details?id=".
void GameURLs::reset() {
    PLAY_APP_ID.clear();
    APPLE_APP_ID.clear();
}

}  // namespace fw
