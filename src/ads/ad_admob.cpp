#include "ads/ad_admob.h"

#include "ane/admob.h"

namespace ads {

AdAdmob::AdAdmob(std::shared_ptr<fw::AdManifest> manifest)
    : BannerAdapter("admob", std::move(manifest)), network_(ane::Admob::getInstance()) {
    setAdInstance(network_);
}

void AdAdmob::updateManifest() {
    BannerAdapter::updateManifest();
    if (ad_id1.empty() && !ad_id2.empty()) ad_id1 = ad_id2;
    network_->setBannerKeys(ad_id1);
    network_->setInterstitialKeys(ad_id2);
}

bool AdAdmob::networkInterstitialReady() {
    return network_->isInterstitialReady();
}
void AdAdmob::networkCacheInterstitial() {
    network_->cacheInterstitial();
}
void AdAdmob::networkShowInterstitial() {
    network_->showInterstitial();
}

std::vector<AdSize> AdAdmob::bannerSizes() const {
    using ane::Admob;
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IPAD_PORTRAIT, Admob::IPAD_LANDSCAPE, Admob::IAB_MRECT};
}

std::vector<AdSize>& AdAdmob::banners() {
    return sharedBannerTable<AdAdmob>();
}

void AdAdmob::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::AdmobSize(size.width, size.height), banner_align);
}

void AdAdmob::networkShowBannerAbsolute(const AdSize& size, double x, double y) {
    network_->showBannerAbsolute(ane::AdmobSize(size.width, size.height), x, y);
}

void AdAdmob::networkHideBanner() {
    network_->hideBanner();
}

}  // namespace ads
