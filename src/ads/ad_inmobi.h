#pragma once
// The InMobi adapter: the id pair goes to every kind; the network runs on the first id.
#include <memory>

#include "ads/network_calls.h"
#include "ane/inmobi.h"

namespace ads {

class AdInmobi final : public BannerCalls<ane::Inmobi, ane::InmobiSize> {
public:
    explicit AdInmobi(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

protected:
    void showFirstArrival() override { showInterstitial_wrap_native(); }
    std::vector<AdSize> bannerSizes() const override;
    void networkShowBanner(const AdSize& size) override;
};

}  // namespace ads
