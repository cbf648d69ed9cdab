#pragma once
// The AdMob and InMobi wrappers are built alike: banners with an init whenever the size
// changes, interstitials with one init, and the banner size of "onBannerReceive" parsed from
// its level text. This class holds that shared design; Admob and Inmobi give the extension id,
// the function names, their event and size types and their trace lines.
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_size.h"
#include "ane/network_wrapper.h"

namespace ane {

// The function names of a banner-and-interstitial extension, in its table's order.
struct BannerFunNames {
    std::string_view hideBanner;
    std::string_view showBannerAbsolute;
    std::string_view showBanner;
    std::string_view initBanner;
    std::string_view isMoreAppReady;
    std::string_view showMoreApp;
    std::string_view cacheMoreApp;
    std::string_view initInterstitial;
    std::string_view isInterstitialReady;
    std::string_view showInterstitial;
    std::string_view cacheInterstitial;
    std::string_view showLogFromNativeSide;
    std::string_view cacheInterstitialAfterDismissInterstitial;
};

class BannerWrapper : public NetworkWrapper {
public:
    // The device has the extension and is a phone platform.
    bool supportDevice() const;
    bool supportedBanner() const { return supportDevice(); }
    bool supportedInterstitial() const { return supportDevice(); }
    bool supportedMoreApp() const { return false; }

    // A banner of the size at an anchor code (1 to 9).
    void showBanner(const ads::AdSize& size, int position);
    void showBannerAbsolute(const ads::AdSize& size, double x, double y);
    void hideBanner();

    void cacheInterstitial();
    void showInterstitial();
    bool isInterstitialReady();

    void onAdHandler(rt::Event& status) override;

    // Switches of the native side, sent only on a supported device.
    void showLogFromNativeSide(bool on);
    void cacheInterstitialAfterDismissInterstitial(bool on);

    const std::optional<ads::AdSize>& lastBannerSize() const { return lastBannerSize_; }
    bool hasBannerInited() const { return hasBannerInited_; }

protected:
    BannerWrapper(std::string_view extensionId, const BannerFunNames& names, std::string_view nativeLogPrefix,
                  std::string_view tracePrefix);

    // The wrapper's own trace of its calls; AdMob writes them, InMobi does not.
    virtual void traceCall(std::initializer_list<std::string> /*parts*/) const {}
    // The trace of an arriving status event.
    virtual void traceStatus(const rt::Event& status) const = 0;
    // The event data of a received banner, in the network's own size type.
    virtual std::any sizeValue(int width, int height) const = 0;
    const std::string& tracePrefix() const { return tracePrefix_; }

private:
    void initBanner(const ads::AdSize& size);
    void interstitialCall(std::string_view label, std::string_view function);

    const BannerFunNames& names_;
    std::string tracePrefix_;
    std::optional<ads::AdSize> lastBannerSize_;
    bool hasBannerInited_ = false;
};

}  // namespace ane
