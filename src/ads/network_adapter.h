#pragma once
// The interstitial rules the networks share on top of the base: the readiness query stored and
// logged, a request that shows a loaded ad or else loads one and counts either way, the first
// arrival shown at once for the game-start network, presentations and load failures driving the
// main rotation, and the fail limit. Each network supplies its calls.
#include <memory>
#include <string_view>

#include "ads/ad_base.h"

namespace ads {

class NetworkAdapter : public AdBase {
public:
    bool isInterstitialReady() override;
    void showInterstitial_wrap_native() override;

protected:
    using AdBase::AdBase;

    virtual bool networkInterstitialReady() = 0;
    virtual void networkCacheInterstitial() = 0;
    virtual void networkShowInterstitial() = 0;
    // How the network shows the ad of its first arrival.
    virtual void showFirstArrival() = 0;
    // Whether reaching the fail limit also asks the manager to drop the adapter.
    virtual bool leavesAfterFailures() const { return true; }

    void _showInterstitial() override;
    void _cacheInterstitial() override { networkCacheInterstitial(); }
    void onInterstitialFailedReceive() override;
    void onInterstitialPresent() override;
    void onInterstitialReceive() override;
};

}  // namespace ads
