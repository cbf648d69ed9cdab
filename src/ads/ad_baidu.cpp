#include "ads/ad_baidu.h"

#include "ane/admob.h"
#include "ane/baidu_ad.h"

namespace ads {

AdBaidu::AdBaidu(std::shared_ptr<fw::AdManifest> manifest)
    : BannerAdapter("baidu", std::move(manifest)), network_(ane::BaiduAd::getInstance()) {
    setAdInstance(network_);
}

void AdBaidu::updateManifest() {
    BannerAdapter::updateManifest();
    network_->setKeys(ad_id1, ad_id2);
}

bool AdBaidu::networkInterstitialReady() {
    return network_->isInterstitialReady();
}
void AdBaidu::networkCacheInterstitial() {
    network_->cacheInterstitial();
}
void AdBaidu::networkShowInterstitial() {
    network_->showInterstitial();
}

std::vector<AdSize> AdBaidu::bannerSizes() const {
    using ane::Admob;
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IAB_LEADERBOARD, Admob::IAB_LEADERBOARD, Admob::IAB_MRECT};
}

std::vector<AdSize>& AdBaidu::banners() {
    return sharedBannerTable<AdBaidu>();
}

void AdBaidu::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::BaiduSize(size.width, size.height), ane::BaiduAd::BOTTOM_CENTER);
}

void AdBaidu::networkShowBannerAbsolute(const AdSize& size, double x, double y) {
    network_->showBannerAbsolute(ane::BaiduSize(size.width, size.height), x, y);
}

void AdBaidu::networkHideBanner() {
    network_->hideBanner();
}

}  // namespace ads
