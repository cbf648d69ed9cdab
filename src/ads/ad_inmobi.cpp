/*
 * Passes the manifest's id pair to the InMobi extension for banners, interstitials and more-apps,
 * and shows banners at the stored alignment.
 */
#include "ads/ad_inmobi.h"

#include "ane/admob.h"

namespace ads {

AdInmobi::AdInmobi(std::shared_ptr<fw::AdManifest> manifest) : BannerCalls("inmobi", std::move(manifest)) {}

void AdInmobi::updateManifest() {
    BannerAdapter::updateManifest();
    network_->setBannerKeys(ad_id1, ad_id2);
    network_->setInterstitialKeys(ad_id1, ad_id2);
    network_->setMoreAppKeys(ad_id1, ad_id2);
}

std::vector<AdSize> AdInmobi::bannerSizes() const {
    using ane::Admob;
    // The leaderboard stands in two places, so the list has five entries, as Baidu's does.
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IAB_LEADERBOARD, Admob::IAB_LEADERBOARD, Admob::IAB_MRECT};
}

void AdInmobi::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::InmobiSize(size.width, size.height), banner_align);
}

}  // namespace ads
