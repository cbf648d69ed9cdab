/*
 * Gives the Chartboost extension the id pair of the build's store and adds the more-apps calls to
 * the shared interstitial handling.
 */
#include "ads/ad_chartboost.h"

#include "model/ad_manifest.h"
#include "model/lib_consts.h"

namespace ads {

AdChartboost::AdChartboost(std::shared_ptr<fw::AdManifest> manifest)
    : NetworkCalls("chartboost", std::move(manifest)) {}

void AdChartboost::updateManifest() {
    NetworkAdapter::updateManifest();
    // Without a manifest the Amazon ids keep their earlier values.
    if (_manifest) {
        ad_id1_amazon = _manifest->getText("ad_id1_amazon_chartboost");
        ad_id2_amazon = _manifest->getText("ad_id2_amazon_chartboost");
    }
    // Must follow both reads, since it passes on whichever pair the store selects.
    giveKeys();
}

void AdChartboost::giveKeys() {
    const bool amazon = fw::LibConsts.targetAppStore == fw::LibConstsRecord::TARGET_APP_STORE_AMAZON;
    const std::string& first = amazon ? ad_id1_amazon : ad_id1;
    const std::string& second = amazon ? ad_id2_amazon : ad_id2;
    // Interstitials and the more-apps page share one pair.
    network_->setInterstitialKeys(first, second);
    network_->setMoreAppKeys(first, second);
}

void AdChartboost::_init() {
    // Keys are given again so that the extension has them before the base initialisation runs.
    giveKeys();
    NetworkAdapter::_init();
}

void AdChartboost::cacheMoreApps() {
    network_->cacheMoreApp();
    log("cacheMoreApps");
}

void AdChartboost::showMoreApps() {
    network_->showMoreApp();
    log("showMoreAppPage");
}

bool AdChartboost::isMoreAppReady() {
    const bool ready = network_->isMoreAppReady();
    log("hasCachedMoreAppPage", ready);
    return ready;
}

}  // namespace ads
