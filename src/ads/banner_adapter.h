#pragma once
// The banner side of the AdMob, InMobi and Baidu adapters: the anchor set at start, a table of
// five banner sizes per network, and the size kind chosen from the device (pad or phone) and
// the manifest's orientation.
#include <vector>

#include "ads/ad_size.h"
#include "ads/network_adapter.h"
#include "runtime/runtime.h"

namespace ads {

// The size table all adapters of one network share, kept with the runtime.
template <class Network>
std::vector<AdSize>& sharedBannerTable() {
    struct Table {
        std::vector<AdSize> sizes;
    };
    return rt::Runtime::current().service<Table>().sizes;
}

class BannerAdapter : public NetworkAdapter {
public:
    // The table entry of a kind; any index outside the table gives 320x50.
    AdSize getBannerSize(int kind);

protected:
    using NetworkAdapter::NetworkAdapter;

    // The network's five sizes, in kind order.
    virtual std::vector<AdSize> bannerSizes() const = 0;
    // The table this network's adapters share.
    virtual std::vector<AdSize>& banners() = 0;
    void initBannerSize() { banners() = bannerSizes(); }

    virtual void networkShowBanner(const AdSize& size) = 0;
    virtual void networkShowBannerAbsolute(const AdSize& size, double x, double y) = 0;
    virtual void networkHideBanner() = 0;

    void _init() override;
    void _dispose() override {}
    void _showBanner() override;
    void _showBannerAbsolute(double x, double y) override;
    void _showBanner320_50() override;
    void _showBannerAbsolute320_50(double x, double y) override;
    void _hideBanner() override { networkHideBanner(); }

private:
    int fullKind() const;
    int smallKind() const;
};

}  // namespace ads
