#pragma once
// The Baidu adapter: both ids go to the extension; anchored banners always sit at the
// extension's own bottom centre.
#include <memory>

#include "ads/network_calls.h"
#include "ane/baidu_ad.h"

namespace ads {

class AdBaidu final : public BannerCalls<ane::BaiduAd, ane::BaiduSize> {
public:
    explicit AdBaidu(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

protected:
    void showFirstArrival() override { networkShowInterstitial(); }
    std::vector<AdSize> bannerSizes() const override;
    void networkShowBanner(const AdSize& size) override;
};

}  // namespace ads
