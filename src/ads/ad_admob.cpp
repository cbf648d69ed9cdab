/*
 * Binds the manifest's ids to the AdMob extension and passes each banner size and the stored
 * alignment to it.
 */
#include "ads/ad_admob.h"

namespace ads {

AdAdmob::AdAdmob(std::shared_ptr<fw::AdManifest> manifest) : BannerCalls("admob", std::move(manifest)) {}

void AdAdmob::updateManifest() {
    BannerAdapter::updateManifest();
    // With no banner id, the interstitial id serves both kinds. This must precede the key calls
    // below.
    if (ad_id1.empty() && !ad_id2.empty()) ad_id1 = ad_id2;
    network_->setBannerKeys(ad_id1);
    network_->setInterstitialKeys(ad_id2);
}

std::vector<AdSize> AdAdmob::bannerSizes() const {
    using ane::Admob;
    return {Admob::BANNER, Admob::IAB_BANNER, Admob::IPAD_PORTRAIT, Admob::IPAD_LANDSCAPE, Admob::IAB_MRECT};
}

void AdAdmob::networkShowBanner(const AdSize& size) {
    network_->showBanner(ane::AdmobSize(size.width, size.height), banner_align);
}

}  // namespace ads
