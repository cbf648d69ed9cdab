/*
 * Links network events to the main manager's rotation: a presentation, or a failure below the
 * limit, advances the slot and loads the next network's ad. Failures count in a row, since an
 * arrival resets them.
 */
#include "ads/network_adapter.h"

#include "ads/ad_ios_util.h"
#include "ads/ad_platform_event.h"

namespace ads {

bool NetworkAdapter::isInterstitialReady() {
    _hasCachedInterstitial = networkInterstitialReady();
    log("hasCachedInterstitial", _hasCachedInterstitial);
    return _hasCachedInterstitial;
}

void NetworkAdapter::showInterstitial_wrap_native() {
    networkShowInterstitial();
    AdBase::showInterstitial_wrap_native();
}

void NetworkAdapter::_showInterstitial() {
    if (networkInterstitialReady()) {
        showInterstitial_wrap_native();
        log("showInterstitial success (interstitial already cached)");
    } else {
        cacheInterstitial();
    }
    set_interstitial_request_times(interstitial_request_times() + 1);
}

void NetworkAdapter::onInterstitialReceive() {
    loadAdFailedTimes = 0;
    ++onInterstitialReceiveTimes;
    // Both counts must be exactly 1, so later arrivals do not show themselves.
    if (ad_show_interstitial_at_game_start && interstitial_request_times() == 1 && onInterstitialReceiveTimes == 1)
        showFirstArrival();
    AdBase::onInterstitialReceive();
}

void NetworkAdapter::onInterstitialPresent() {
    auto& manager = AdIosUtil::getInstance();
    // Advancing comes first; otherwise the slot just presented would be loaded again.
    manager.increaseRation();
    manager.cacheNextInterstitialAd();
    AdBase::onInterstitialPresent();
}

void NetworkAdapter::onInterstitialFailedReceive() {
    ++loadAdFailedTimes;
    AdBase::onInterstitialFailedReceive();
    // The larger limit decides: with 3 and 5, the fifth straight failure disables the network.
    if (loadAdFailedTimes >= interstitial_max_failed && loadAdFailedTimes >= ad_interstitial_times) {
        ad_enable_interstitial = false;
        if (leavesAfterFailures()) {
            AdPlatformEvent e(AdPlatformEvent::AD_PLATFORM_DISPOSE);
            dispatchEvent(e);
        }
        return;
    }
    auto& manager = AdIosUtil::getInstance();
    // With no other network to turn to, moving on would only lead back to this one.
    if (manager.onlyThisOneLeft(*this)) return;
    manager.increaseRation();
    manager.cacheNextInterstitialAd();
}

}  // namespace ads
