/*
 * Hands the manifest's two ids to the Baidu extension and shows its banners, leaving the stored
 * alignment unused.
 */
#include "ads/ad_baidu.h"

#include "ane/admob.h"

namespace ads {

AdBaidu::AdBaidu(std::shared_ptr<fw::AdManifest> manifest) : BannerCalls("baidu", std::move(manifest)) {}

void AdBaidu::updateManifest() {
    BannerAdapter::updateManifest();
    network_->setKeys(ad_id1, ad_id2);
}

std::vector<AdSize> AdBaidu::bannerSizes() const {
    using ane::Admob;
    // The leaderboard fills two places, keeping five entries as in the AdMob list.
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IAB_LEADERBOARD, Admob::IAB_LEADERBOARD, Admob::IAB_MRECT};
}

void AdBaidu::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::BaiduSize(size.width, size.height), ane::BaiduAd::BOTTOM_CENTER);
}

}  // namespace ads
