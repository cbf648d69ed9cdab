#pragma once
// The AdMob adapter: id1 is the banner unit, id2 the interstitial unit.
#include <memory>

#include "ads/banner_adapter.h"

namespace ane {
class Admob;
}

namespace ads {

class AdAdmob final : public BannerAdapter {
public:
    explicit AdAdmob(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

protected:
    bool networkInterstitialReady() override;
    void networkCacheInterstitial() override;
    void networkShowInterstitial() override;
    void showFirstArrival() override { showInterstitial_wrap_native(); }
    std::vector<AdSize> bannerSizes() const override;
    std::vector<AdSize>& banners() override;
    void networkShowBanner(const AdSize& size) override;
    void networkShowBannerAbsolute(const AdSize& size, double x, double y) override;
    void networkHideBanner() override;

private:
    std::shared_ptr<ane::Admob> network_;
};

}  // namespace ads
