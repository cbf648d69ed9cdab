#pragma once
// The InMobi adapter: the id pair goes to every kind; the network runs on the first id.
#include <memory>

#include "ads/banner_adapter.h"

namespace ane {
class Inmobi;
}

namespace ads {

class AdInmobi final : public BannerAdapter {
public:
    explicit AdInmobi(std::shared_ptr<fw::AdManifest> manifest);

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
    std::shared_ptr<ane::Inmobi> network_;
};

}  // namespace ads
