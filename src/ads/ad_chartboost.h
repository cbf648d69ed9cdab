#pragma once
// The Chartboost adapter: interstitials and a more-apps page, no banners. The Amazon build uses
// its own id pair.
#include <memory>

#include "ads/network_calls.h"
#include "ane/chartboost.h"

namespace ads {

class AdChartboost final : public NetworkCalls<ane::Chartboost> {
public:
    explicit AdChartboost(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

    void cacheMoreApps();
    void showMoreApps();
    bool isMoreAppReady();

protected:
    void showFirstArrival() override { networkShowInterstitial(); }
    void _init() override;
    void _dispose() override {}

private:
    // The id pair of the build's store goes to the wrapper.
    void giveKeys();
};

}  // namespace ads
