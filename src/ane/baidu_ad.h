#pragma once
// The client of the Baidu ad extension: banners at the extension's own anchors or at a point,
// interstitials, and events named like the AdEvent callbacks with the level text as data.
#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_size.h"
#include "ane/extension_client.h"

namespace ane {

class BaiduSize : public ads::AdSize {
public:
    using AdSize::AdSize;
};

class BaiduAd final : public ExtensionClient {
public:
    static constexpr std::string_view EXTENSION_ID = "sim.ane.baidu";
    // The extension's own anchor codes: 0 top centre, 1 bottom centre.
    static constexpr int BOTTOM_CENTER = 1;

    static std::shared_ptr<BaiduAd> getInstance();

    void setKeys(const std::string& id1, const std::string& id2);
    void showBanner(const BaiduSize& size, int anchor);
    void showBannerAbsolute(const BaiduSize& size, double x, double y);
    void hideBanner();
    bool isInterstitialReady();
    void cacheInterstitial();
    void showInterstitial();

protected:
    void onStatus(rt::Event& status) override;

private:
    BaiduAd();
};

}  // namespace ane
