#pragma once
// The InMobi wrapper: built like the AdMob one, with InMobi's id and function names, and a
// debug trace of each arriving event in place of AdMob's call traces.
#include <memory>
#include <string_view>

#include "ads/ad_event.h"
#include "ads/ad_size.h"
#include "ane/banner_wrapper.h"

namespace ane {

class InmobiSize : public ads::AdSize {
public:
    using AdSize::AdSize;
};

class InmobiEvent : public ads::AdEvent {
public:
    static constexpr std::string_view onLogging = "LOGGING";
    using AdEvent::AdEvent;
};

// The more-apps names are bare, and the re-cache switch lacks AdMob's "Set".
inline constexpr BannerFunNames InmobiFunNames{
    .hideBanner = "inmobiHideBanner",
    .showBannerAbsolute = "inmobiShowBannerAbsolute",
    .showBanner = "inmobiShowBanner",
    .initBanner = "inmobiInitBanner",
    .isMoreAppReady = "isMoreAppReady",
    .showMoreApp = "showMoreApp",
    .cacheMoreApp = "cacheMoreApp",
    .initInterstitial = "inmobiInitInterstitial",
    .isInterstitialReady = "inmobiIsInterstitialReady",
    .showInterstitial = "inmobiShowInterstitial",
    .cacheInterstitial = "inmobiCacheInterstitial",
    .showLogFromNativeSide = "inmobiShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "inmobiCacheInterstitialAfterDismissInterstitial",
};

class Inmobi final : public BannerWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.zelv.ane.ad.inmobi";

    static constexpr InmobiSize BANNER{320, 50};
    static constexpr InmobiSize IAB_MRECT{300, 250};
    static constexpr InmobiSize IPAD_BANNER{468, 60};
    static constexpr InmobiSize IPAD_LEADERBOARD{728, 90};
    static constexpr InmobiSize TABLE_LANDSCAPE{120, 600};

    static std::shared_ptr<Inmobi> getInstance();

protected:
    void traceStatus(const rt::Event& status) const override;
    std::any sizeValue(int width, int height) const override { return InmobiSize(width, height); }
    void dispatchWrapperEvent(std::string_view type, std::any data) override;
    void forgetInstance() override;

private:
    Inmobi();
};

}  // namespace ane
