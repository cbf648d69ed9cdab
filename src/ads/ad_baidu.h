#pragma once
// The Baidu adapter: both ids go to the extension; anchored banners always sit at the
// extension's own bottom centre.
#include <memory>

#include "ads/banner_adapter.h"

namespace ane {
class BaiduAd;
}

namespace ads {

class AdBaidu final : public BannerAdapter {
public:
    explicit AdBaidu(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

protected:
    bool networkInterstitialReady() override;
    void networkCacheInterstitial() override;
    void networkShowInterstitial() override;
    void showFirstArrival() override { networkShowInterstitial(); }
    std::vector<AdSize> bannerSizes() const override;
    std::vector<AdSize>& banners() override;
    void networkShowBanner(const AdSize& size) override;
    void networkShowBannerAbsolute(const AdSize& size, double x, double y) override;
    void networkHideBanner() override;

private:
    std::shared_ptr<ane::BaiduAd> network_;
};

}  // namespace ads
