#pragma once
// The calls the adapters make alike, each on its network's one wrapper or client (Network):
// the interstitial trio of every network with banners or interstitials, and the banner calls
// of the networks with banners. Only the names of the network's types differ between them.
#include <memory>
#include <string_view>
#include <vector>

#include "ads/ad_size.h"
#include "ads/banner_adapter.h"
#include "ads/network_adapter.h"

namespace ads {

// An adapter of Base bound to Network's instance, which also hears the network's events.
template <class Network, class Base = NetworkAdapter>
class NetworkCalls : public Base {
protected:
    NetworkCalls(std::string_view name, std::shared_ptr<fw::AdManifest> manifest)
        : Base(name, std::move(manifest)), network_(Network::getInstance()) {
        this->setAdInstance(network_);
    }

    bool networkInterstitialReady() override { return network_->isInterstitialReady(); }
    void networkCacheInterstitial() override { network_->cacheInterstitial(); }
    void networkShowInterstitial() override { network_->showInterstitial(); }

    std::shared_ptr<Network> network_;
};

// A banner adapter whose network takes its own size type (Size) and shares one size table
// among its adapters.
template <class Network, class Size>
class BannerCalls : public NetworkCalls<Network, BannerAdapter> {
protected:
    using NetworkCalls<Network, BannerAdapter>::NetworkCalls;

    std::vector<AdSize>& banners() override { return sharedBannerTable<Network>(); }
    void networkShowBannerAbsolute(const AdSize& size, double x, double y) override {
        this->network_->showBannerAbsolute(Size(size.width, size.height), x, y);
    }
    void networkHideBanner() override { this->network_->hideBanner(); }
};

}  // namespace ads
