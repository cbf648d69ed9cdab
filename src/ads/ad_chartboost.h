#pragma once
// The Chartboost adapter: interstitials and a more-apps page, no banners. The Amazon build uses
// its own id pair.
#include <memory>

#include "ads/network_adapter.h"

namespace ane {
class Chartboost;
}

namespace ads {

class AdChartboost final : public NetworkAdapter {
public:
    explicit AdChartboost(std::shared_ptr<fw::AdManifest> manifest);

    void updateManifest() override;

    void cacheMoreApps();
    void showMoreApps();
    bool isMoreAppReady();

protected:
    bool networkInterstitialReady() override;
    void networkCacheInterstitial() override;
    void networkShowInterstitial() override;
    void showFirstArrival() override { networkShowInterstitial(); }
    void _init() override;
    void _dispose() override {}

private:
    // The id pair of the build's store goes to the wrapper.
    void giveKeys();

    std::shared_ptr<ane::Chartboost> network_;
};

}  // namespace ads
