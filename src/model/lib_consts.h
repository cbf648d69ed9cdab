#pragma once
// The framework's one configuration record: platform facts, the target store, the app's titles,
// the save-store name, sizes, timings, flags, and the shared objects (stage, root, counters, ad
// manifest, promotion strip). The game writes it before the framework starts, the start-up root
// adds the device flags and the manifest loader the manifest; everything else reads it directly.
// There is one record for the process, `LibConsts`; reset() gives a fresh application its
// initial values.
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Stage;
}

namespace fw {

class AdManifest;
class MyStatistics;
class PromotionUtil_IOS;
class Root;

class LibConstsRecord {
  public:
    // Shared objects; the stage and the root belong to the runtime and the game.
    rt::Stage* stage = nullptr;
    Root* root = nullptr;
    std::shared_ptr<MyStatistics> statistics;
    std::shared_ptr<AdManifest> manifest;
    std::shared_ptr<PromotionUtil_IOS> promotion;

    // Titles by language; "en" also stands for every language without its own.
    std::string APP_NAME_EN;
    std::string APP_NAME_CN;
    std::string APP_NAME_TW;
    std::string APP_NAME_RU;
    std::string APP_NAME_IT;

    double SCALE_Y = 1;
    double SCALE_Y_DEFAULT = 1;
    double WIDTH_DESIGN = 640;
    double HEIGHT_DESIGN = 480;
    bool isDebug = false;
    bool isIOS = false;
    bool isIOS7 = false;
    bool isLandscape = true;

    std::string targetAppStore = "google";
    static constexpr std::string_view TARGET_APP_STORE_AMAZON = "amazon";
    static constexpr std::string_view TARGET_APP_STORE_GOOGLE = "google";
    static constexpr std::string_view TARGET_APP_STORE_APPLE = "apple";
    static constexpr std::string_view TARGET_APP_STORE_SAMSUNG = "samsung";
    static constexpr std::string_view TARGET_APP_STORE_CHINA = "china";

    static constexpr double IOS_IPAD_RATE = 768.0 / 1024.0;

    std::string FLURRY_API_KEY_ANDROID;
    std::string FLURRY_API_KEY_IOS;
    std::string SHARED_OBJECT_NAME;
    std::string app_version = "1.0.0";
    std::string os_version;
    int frameRate = 30;
    int SPLASH_TIME = 3500;
    bool isTablet = false;
    static constexpr int INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE = 120000;
    bool isActvated = true;

    // Every set announces "LOAD_MANIFEST_AD_OK" with the new value on the application bus, also
    // when the value does not change.
    bool isLoadMinifestOk() const { return isLoadMinifestOk_; }
    void setIsLoadMinifestOk(bool value);

    void reset() { *this = LibConstsRecord{}; }

  private:
    bool isLoadMinifestOk_ = false;
};

inline LibConstsRecord LibConsts;

}  // namespace fw
