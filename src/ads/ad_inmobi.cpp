#include "ads/ad_inmobi.h"

#include "ane/admob.h"
#include "ane/inmobi.h"

namespace ads {

AdInmobi::AdInmobi(std::shared_ptr<fw::AdManifest> manifest)
    : BannerAdapter("inmobi", std::move(manifest)), network_(ane::Inmobi::getInstance()) {
    setAdInstance(network_);
}

void AdInmobi::updateManifest() {
    BannerAdapter::updateManifest();
    network_->setBannerKeys(ad_id1, ad_id2);
    network_->setInterstitialKeys(ad_id1, ad_id2);
    network_->setMoreAppKeys(ad_id1, ad_id2);
}

bool AdInmobi::networkInterstitialReady() {
    return network_->isInterstitialReady();
}
void AdInmobi::networkCacheInterstitial() {
    network_->cacheInterstitial();
}
void AdInmobi::networkShowInterstitial() {
    network_->showInterstitial();
}

std::vector<AdSize> AdInmobi::bannerSizes() const {
    using ane::Admob;
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IAB_LEADERBOARD, Admob::IAB_LEADERBOARD, Admob::IAB_MRECT};
}

std::vector<AdSize>& AdInmobi::banners() {
    return sharedBannerTable<AdInmobi>();
}

void AdInmobi::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::InmobiSize(size.width, size.height), banner_align);
}

void AdInmobi::networkShowBannerAbsolute(const AdSize& size, double x, double y) {
    network_->showBannerAbsolute(ane::InmobiSize(size.width, size.height), x, y);
}

void AdInmobi::networkHideBanner() {
    network_->hideBanner();
}

}  // namespace ads
