#pragma once
// The AdMob and InMobi device libraries: banners shown at an anchor or a point after a banner
// init, and interstitials loaded and shown after one interstitial init. The two differ only in
// their function names.
#include <optional>
#include <string>

#include "platform/headless/sim/simulated_network.h"

namespace headless::sim {

class BannerNetwork final : public SimulatedNetwork {
public:
    struct Protocol {
        std::string network;
        std::string extensionId;
        std::string hideBanner;
        std::string showBannerAbsolute;
        std::string showBanner;
        std::string initBanner;
        std::string isMoreAppReady;
        std::string showMoreApp;
        std::string cacheMoreApp;
        std::string initInterstitial;
        std::string isInterstitialReady;
        std::string showInterstitial;
        std::string cacheInterstitial;
        std::string showLogFromNativeSide;
        std::string cacheAfterDismiss;
    };
    static Protocol admobProtocol();
    static Protocol inmobiProtocol();

    BannerNetwork(SimulatedAds& owner, Protocol protocol);

    // The ad unit ids the wrapper initialised with, once it has.
    const std::optional<std::string>& bannerUnit() const { return bannerUnit_; }
    const std::optional<std::string>& interstitialUnit() const { return interstitialUnit_; }

protected:
    rt::Json answer(const std::string& function, const std::vector<rt::Json>& args) override;
    // The ad units of the two inits.
    bool isKey(const std::string& function, size_t index) const override {
        return (function == p_.initBanner && index == 2) || (function == p_.initInterstitial && index == 0);
    }
    void forgetInits() override {
        bannerUnit_.reset();
        interstitialUnit_.reset();
        recacheAfterDismiss_ = false;
    }
    bool autoLoadSucceeds(AdKind) const override { return interstitialUnit_ && !interstitialUnit_->empty(); }
    bool close(AdKind kind) override;

private:
    void bannerShow(const std::string& function, ShownAd placement);
    bool interstitialInited(const std::string& function);

    Protocol p_;
    std::optional<std::string> bannerUnit_;
    int bannerWidth_ = 0;
    int bannerHeight_ = 0;
    std::optional<std::string> interstitialUnit_;
    bool recacheAfterDismiss_ = false;
};

}  // namespace headless::sim
