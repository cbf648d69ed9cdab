#pragma once
// The AdMob wrapper: the one object through which the system speaks to the AdMob extension.
#include <memory>
#include <string_view>

#include "ads/ad_event.h"
#include "ads/ad_size.h"
#include "ane/banner_wrapper.h"

namespace ane {

// The size values the AdMob banner calls take; the same shape as AdSize.
class AdmobSize : public ads::AdSize {
public:
    using AdSize::AdSize;
};

// What the AdMob wrapper sends: a status code as the type, the level text (or, for
// "onBannerReceive", an AdmobSize) as data.
class AdmobEvent : public ads::AdEvent {
public:
    static constexpr std::string_view onLogging = "LOGGING";
    using AdEvent::AdEvent;
};

inline constexpr BannerFunNames AdmobFunNames{
    .hideBanner = "admobHideBanner",
    .showBannerAbsolute = "admobShowBannerAbsolute",
    .showBanner = "admobShowBanner",
    .initBanner = "admobInitBanner",
    .isMoreAppReady = "admobIsMoreAppReady",
    .showMoreApp = "admobShowMoreApp",
    .cacheMoreApp = "admobCacheMoreApp",
    .initInterstitial = "admobInitInterstitial",
    .isInterstitialReady = "admobIsInterstitialReady",
    .showInterstitial = "admobShowInterstitial",
    .cacheInterstitial = "admobCacheInterstitial",
    .showLogFromNativeSide = "admobShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "admobSetCacheInterstitialAfterDismissInterstitial",
};

class Admob final : public BannerWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.zelv.ane.ad.admob";

    static constexpr AdmobSize BANNER{320, 50};
    static constexpr AdmobSize IAB_MRECT{300, 250};
    static constexpr AdmobSize IAB_BANNER{468, 60};
    static constexpr AdmobSize IAB_LEADERBOARD{728, 90};
    static constexpr AdmobSize SMART_BANNER{-1, -2};
    static constexpr AdmobSize IAB_WIDE_SKYSCRAPER{160, 600};
    static constexpr AdmobSize IPHONE_LANDSCAPE{480, 32};
    static constexpr AdmobSize IPAD_PORTRAIT{769, 90};
    static constexpr AdmobSize IPAD_LANDSCAPE{1024, 90};

    // The one wrapper of this run, made (and the extension opened) on the first call.
    static std::shared_ptr<Admob> getInstance();

    void dispose() override;

protected:
    void traceCall(std::initializer_list<std::string> parts) const override;
    void traceStatus(const rt::Event& status) const override;
    std::any sizeValue(int width, int height) const override { return AdmobSize(width, height); }
    void dispatchWrapperEvent(std::string_view type, std::any data) override;
    void forgetInstance() override;

private:
    Admob();
};

}  // namespace ane
