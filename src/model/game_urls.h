#pragma once
// The app's store ids and the product and review links of the four stores. The Play id is set by
// the game at start-up; the App Store id is not set by this game, so links built from it carry an
// empty id. The web hosts are the stores' own; only scheme, path and query matter to the stores.
#include <string>
#include <string_view>

namespace fw {

class GameURLs {
public:
    static inline std::string PLAY_APP_ID;
    static inline std::string APPLE_APP_ID;

    // Links of this app.
    static std::string getIosAppStoreProductUrl();
    static std::string getGooglePlayProductUrl();
    static std::string getAmazonAppStoreProductUrl();
    // The "itms-apps" review link: the product path with the affiliate token from iOS 7 on
    // (isIOS7 of LibConsts), the older reviews page before.
    static std::string getIosAppStoreReviewUrl();
    static std::string getGooglePlayReviewUrl();
    static std::string getAmazonAppStoreReviewUrl();
    static std::string getSamsungAppStoreReviewUrl();

    // Store pages of any app id.
    static std::string iosAppStorePage(std::string_view id);
    static std::string googlePlayPage(std::string_view id);
    // The older plain-HTTP form of the Play page, which the more-games fallback uses.
    static std::string googlePlayPlainPage(std::string_view id);
    static std::string amazonAppStorePage(std::string_view id);
    static std::string samsungAppStorePage(std::string_view id);

    // Whether an id may stand in a link or a path: letters, digits, dots, underscores and
    // hyphens only. Ids from downloaded data are held to it before they reach either.
    static bool isPlainId(std::string_view id);

    static void reset();
};

}  // namespace fw
