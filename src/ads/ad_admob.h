#pragma once
// The AdMob adapter: id1 is the banner unit, id2 the interstitial unit.
#include <memory>

#include "ads/network_calls.h"
#include "ane/admob.h"

namespace ads {

class AdAdmob final : public BannerCalls<ane::Admob, ane::AdmobSize> {
public:
    explicit AdAdmob(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

protected:
    void showFirstArrival() override { showInterstitial_wrap_native(); }
    std::vector<AdSize> bannerSizes() const override;
    void networkShowBanner(const AdSize& size) override;
};

}  // namespace ads
