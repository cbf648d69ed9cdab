/*
 * Forwards each request straight to the extension by name and sends each status on as an AdEvent.
 * No support check or init state is kept here, so without an open extension the calls do nothing
 * and readiness is false.
 */
#include "ane/baidu_ad.h"

#include "ads/ad_event.h"
#include "ane/instance_slot.h"

namespace ane {

BaiduAd::BaiduAd() : ExtensionClient(EXTENSION_ID) {}

std::shared_ptr<BaiduAd> BaiduAd::getInstance() {
    // The constructor is private, so the object is made in a lambda written inside a member.
    return runInstance<BaiduAd>([] { return new BaiduAd(); });
}

void BaiduAd::setKeys(const std::string& id1, const std::string& id2) { call("setKeys", {id1, id2}); }

void BaiduAd::showBanner(const BaiduSize& size, int anchor) { call("showBanner", {size.width, size.height, anchor}); }

void BaiduAd::showBannerAbsolute(const BaiduSize& size, double x, double y) {
    call("showBannerAbsolute", {size.width, size.height, x, y});
}

void BaiduAd::hideBanner() { call("hideBanner"); }
bool BaiduAd::isInterstitialReady() { return callForBoolean("isInterstitialReady"); }
void BaiduAd::cacheInterstitial() { call("cacheInterstitial"); }
void BaiduAd::showInterstitial() { call("showInterstitial"); }

void BaiduAd::onStatus(rt::Event& status) {
    ads::AdEvent e(status.code, status.level);
    dispatchEvent(e);
}

}  // namespace ane
