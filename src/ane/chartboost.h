#pragma once
// The Chartboost wrapper: interstitials and a more-apps page, no banners, after one init that
// carries the app id and the app signature. Not used on iOS below version 6.
#include <any>
#include <memory>
#include <string_view>

#include "ads/ad_event.h"
#include "ane/network_wrapper.h"

namespace ane {

// What the Chartboost wrapper sends: a status code as the type and the level text as data.
class ChartboostEvent : public rt::Event {
public:
    static constexpr std::string_view onInterstitialDismiss = ads::AdEvent::onInterstitialDismiss;
    static constexpr std::string_view onInterstitialFailedReceive = ads::AdEvent::onInterstitialFailedReceive;
    static constexpr std::string_view onInterstitialLeaveApplication = ads::AdEvent::onInterstitialLeaveApplication;
    static constexpr std::string_view onInterstitialPresent = ads::AdEvent::onInterstitialPresent;
    static constexpr std::string_view onInterstitialReceive = ads::AdEvent::onInterstitialReceive;
    static constexpr std::string_view onMoreAppDismiss = ads::AdEvent::onMoreAppDismiss;
    static constexpr std::string_view onMoreAppFailedReceive = ads::AdEvent::onMoreAppFailedReceive;
    static constexpr std::string_view onMoreAppLeaveApplication = ads::AdEvent::onMoreAppLeaveApplication;
    static constexpr std::string_view onMoreAppPresent = ads::AdEvent::onMoreAppPresent;
    static constexpr std::string_view onMoreAppReceive = ads::AdEvent::onMoreAppReceive;
    static constexpr std::string_view onLogging = "LOGGING";

    ChartboostEvent(std::string_view type, std::any level) : rt::Event(type) { data = std::move(level); }
};

struct ChartboostFunNames {
    static constexpr std::string_view hideBanner = "hideBanner";
    static constexpr std::string_view showBannerAbsolute = "showBannerAbsolute";
    static constexpr std::string_view showBanner = "showBanner";
    static constexpr std::string_view initBanner = "initBanner";
    static constexpr std::string_view isMoreAppReady = "isMoreAppReady";
    static constexpr std::string_view showMoreApp = "showMoreApp";
    static constexpr std::string_view cacheMoreApp = "cacheMoreApp";
    static constexpr std::string_view initInterstitial = "initInterstitial";
    static constexpr std::string_view isInterstitialReady = "isInterstitialReady";
    static constexpr std::string_view showInterstitial = "showInterstitial";
    static constexpr std::string_view cacheInterstitial = "cacheInterstitial";
    static constexpr std::string_view showLogFromNativeSide = "showLogFromNativeSide";
    static constexpr std::string_view cacheInterstitialAfterDismissInterstitial = "cacheInterstitialAfterDismissInterstitial";
    static constexpr std::string_view setAnimationsOff = "setAnimationsOff";
    static constexpr std::string_view displayLoadingViewForMoreApps = "displayLoadingViewForMoreApps";
    static constexpr std::string_view cacheMoreAppsAfterDismissMoreApps = "cacheMoreAppsAfterDismissMoreApps";
};

class Chartboost final : public NetworkWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.zelv.ane.ad.chartboost";

    static std::shared_ptr<Chartboost> getInstance();

    // Made anew at each call: a phone platform with the extension, and not iOS below 6.
    bool supportDevice() const;
    bool supportedInterstitial() const { return supportDevice(); }
    bool supportedMoreApp() const { return supportDevice(); }

    void cacheInterstitial();
    void showInterstitial();
    bool isInterstitialReady();
    void cacheMoreApp();
    void showMoreApp();
    bool isMoreAppReady();

    void onAdHandler(rt::Event& status) override;

    // Switches of the native side, sent only on a supported device.
    void showLogFromNativeSide(bool on);
    void cacheInterstitialAfterDismissInterstitial(bool on);
    void displayLoadingViewForMoreApps(bool on);
    void cacheMoreAppsAfterDismissMoreApps(bool on);
    void setAnimationsOff(bool off);

protected:
    void dispatchWrapperEvent(std::string_view type, std::any data) override;
    void forgetInstance() override;

private:
    Chartboost();
    // The init (once, with the interstitial pair, also before more-apps calls), then the call.
    void initAndCall(std::string_view function, std::vector<rt::Json> args);
    void sendSwitch(std::string_view function, bool value);
};

}  // namespace ane
