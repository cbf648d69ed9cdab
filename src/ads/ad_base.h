#pragma once
// What every network adapter shares: the nine per-network values bound from the ad manifest,
// the enable tests with the request limit, the fail limit, the guarded public operations, the
// subscription to the network's fifteen callbacks and their dispatch, and the tagged log. An
// adapter sends "ad_platform_dispose" to its own listeners when it can serve no further
// interstitials; the manager that built it drops it then. Adapters live for the whole run: the
// managers keep every one they build, so an adapter may be dropped inside its own call.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads/tag_log.h"
#include "runtime/event.h"

namespace fw {
class AdManifest;
}

namespace ads {

class AdBase : public rt::EventDispatcher {
public:
    static constexpr int interstitial_max_failed = 5;

    AdBase(std::string_view name, std::shared_ptr<fw::AdManifest> manifest);
    ~AdBase() override;

    // Bound from the manifest ("<key>_<network name>").
    bool ad_enable_interstitial = false;
    bool ad_enable_banner = false;
    bool ad_show_interstitial_at_game_start = false;
    bool ad_cache_interstitial = false;
    std::string ad_id1;
    std::string ad_id2;
    // The ids of the Amazon store build; only the Chartboost adapter fills them.
    std::string ad_id1_amazon;
    std::string ad_id2_amazon;
    std::int32_t ad_interstitial_ration = -1;
    std::int32_t ad_interstitial_times = -1;
    std::int32_t ad_banner_ration = -1;
    int interstitial_present_times = 0;

    int interstitial_request_times() const { return interstitial_request_times_; }
    // Stores the count, then tests the limit: at the limit the adapter leaves the main rotation
    // at once.
    void set_interstitial_request_times(int value);

    const std::string& name() const { return _tag; }
    bool isIpad() const;
    bool supportedBanner() { return isBannerEnable(); }
    bool supportedInterstitial() { return isInterstitialEnable(); }

    // The device manufacturer names Android or iOS.
    bool supportDevice() const;
    bool isAndroid() const;
    bool isIOS() const;

    void init();
    virtual void updateManifest();
    void dispose();

    bool isBannerEnable() const;
    // At or over the request limit this logs the limit and sends "ad_platform_dispose" at every
    // call.
    bool isInterstitialEnable();

    void setBannerAlign(int align);
    void showBanner();
    void showBanner320_50();
    void showBannerAbsolute(double x, double y);
    void showBannerAbsolute320_50(double x, double y);
    bool isInterstitialAvariable() { return isInterstitialEnable(); }
    void showInterstitial();
    virtual void showInterstitial_wrap_native();
    void cacheInterstitial();
    virtual bool isInterstitialReady();
    void hideBanner();
    void hideInterstitial();
    void loadInterstitialFailed();

    // Observation of the adapter's own counters and switches.
    int bannerAlign() const { return banner_align; }
    int failedTimes() const { return loadAdFailedTimes; }
    bool initedOk() const { return _initedOk; }

protected:
    // The network's event source, from which the fifteen callbacks come. The adapter keeps its
    // network object alive itself; this is only where the base listens.
    void setAdInstance(std::weak_ptr<rt::EventDispatcher> instance) { adInstance = std::move(instance); }
    void onAdEvent(rt::Event& event);

    virtual void _init();
    virtual void _dispose();
    virtual void _showBanner() {}
    virtual void _showBannerAbsolute(double /*x*/, double /*y*/) {}
    virtual void _showBanner320_50() {}
    virtual void _showBannerAbsolute320_50(double /*x*/, double /*y*/) {}
    virtual void _hideBanner() {}
    virtual void _showInterstitial() {}
    virtual void _cacheInterstitial() {}
    virtual void _hideInterstitial() {}

    virtual void onBannerFailedReceive();
    virtual void onBannerPresent();
    virtual void onBannerDismiss();
    virtual void onInterstitialDismiss(const std::string* value = nullptr);
    virtual void onInterstitialFailedReceive();
    virtual void onInterstitialPresent();
    virtual void onInterstitialReceive();
    virtual void onMoreAppDismiss();
    virtual void onMoreAppFailedReceive();
    virtual void onMoreAppPresent();
    virtual void onMoreAppReceive();
    virtual void onBannerReceive();

    template <class... Values>
    void log(const Values&... values) const {
        tagLog(_tag, values...);
    }
    // Logs the limit and sends "ad_platform_dispose" to this adapter's listeners.
    void reportLimitReached();

    int banner_align = 0;
    int onInterstitialReceiveTimes = 0;
    bool _initedOk = false;
    bool _isLandscape = true;
    bool _hasCachedInterstitial = false;
    int loadAdFailedTimes = 0;
    std::string _tag;
    std::shared_ptr<fw::AdManifest> _manifest;
    std::weak_ptr<rt::EventDispatcher> adInstance;

private:
    int interstitial_request_times_ = 0;
};

}  // namespace ads
