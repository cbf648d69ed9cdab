/*
 * Guards, counts and routes the work of an ad network adapter. The public operations test the
 * enable switches and the request limit, then call a virtual hook that the adapter fills in.
 * init() reads the manifest before it calls _init, which subscribes to the network's events;
 * onAdEvent sends each one to its virtual handler. The request count ties the parts together: once
 * it reaches the limit, interstitial calls stop and listeners are told to drop the adapter.
 */
#include "ads/ad_base.h"

#include "ads/ad_event.h"
#include "ads/ad_ios_util.h"
#include "ads/ad_platform_event.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "utils/device_util.h"
#include "utils/mobile.h"

namespace ads {
namespace {
// _init and _dispose must build the same key, or the listeners would not be found for removal.
rt::ListenerKey callbackKey(const AdBase* adapter) {
    return {"adBaseCallback", adapter};
}
}  // namespace

AdBase::AdBase(std::string_view name, std::shared_ptr<fw::AdManifest> manifest)
    : _tag(name), _manifest(std::move(manifest)) {}

// The network object may outlive the adapter; it must not call back into a destroyed one.
AdBase::~AdBase() {
    // The derived part is already destroyed here, so only the base version can run. If the network
    // object went with it, the weak pointer is empty and nothing is left to remove.
    AdBase::_dispose();
}

void AdBase::set_interstitial_request_times(int value) {
    interstitial_request_times_ = value;
    // Also taken below the limit when interstitials are switched off in the manifest.
    if (!isInterstitialEnable()) AdIosUtil::getInstance().disposeInterstitialAdPlatform(*this);
}

bool AdBase::isIpad() const {
    return fw::DeviceUtil::isIpad();
}

bool AdBase::isAndroid() const {
    return fw::Mobile::isAndroid();
}
bool AdBase::isIOS() const {
    return fw::Mobile::isIOS();
}

bool AdBase::supportDevice() const {
    return isAndroid() || isIOS();
}

// Can be called again: after a success it returns at once, and after a stop for lack of an enabled
// kind it reads the manifest afresh.
void AdBase::init() {
    if (_initedOk || !supportDevice()) return;
    updateManifest();
    if (!isBannerEnable() && !ad_enable_interstitial) return;
    _init();
    _initedOk = true;
    log("init");
}

void AdBase::updateManifest() {
    // Without a current record the adapter keeps the one it was built with.
    if (fw::LibConsts.manifest) _manifest = fw::LibConsts.manifest;
    if (!_manifest) return;
    const fw::AdManifest& m = *_manifest;
    // For the adapter "admob" the suffix is "_admob", so its first id is read from "ad_id1_admob".
    const std::string suffix = "_" + _tag;
    _isLandscape = m.is_landscape;
    ad_enable_interstitial = m.getBoolean("ad_enable_interstitial" + suffix);
    ad_enable_banner = m.getBoolean("ad_enable_banner" + suffix);
    ad_show_interstitial_at_game_start = m.getBoolean("ad_show_interstitial_at_game_start" + suffix);
    ad_cache_interstitial = m.getBoolean("ad_cache_interstitial" + suffix);
    ad_id1 = m.getText("ad_id1" + suffix);
    ad_id2 = m.getText("ad_id2" + suffix);
    ad_interstitial_ration = m.getInteger("ad_interstitial_ration" + suffix);
    ad_interstitial_times = m.getInteger("ad_interstitial_times" + suffix);
    ad_banner_ration = m.getInteger("ad_banner_ration" + suffix);
    log("updateManifest");
}

void AdBase::dispose() {
    _dispose();
    log("dispose");
}

bool AdBase::isBannerEnable() const {
    // A ration of 0, or the initial -1, turns banners off even when the switch is on.
    return ad_enable_banner && ad_banner_ration > 0;
}

void AdBase::reportLimitReached() {
    // The message says that full-screen ads have passed their maximum number of shows and will no
    // longer appear.
    log("全屏广告展示次数超过", ad_interstitial_times, "次最大展示次数,将不再显示");
    AdPlatformEvent e(AdPlatformEvent::AD_PLATFORM_DISPOSE);
    dispatchEvent(e);
}

bool AdBase::isInterstitialEnable() {
    // With a limit of 3, counts 0 to 2 pass and 3 fails. The initial limit of -1 fails even at
    // count 0, so an adapter with no bound value shows no interstitials.
    if (interstitial_request_times_ >= ad_interstitial_times) {
        reportLimitReached();
        return false;
    }
    return ad_enable_interstitial;
}

void AdBase::setBannerAlign(int align) {
    // Only stored; an adapter that uses it passes it along with a later banner call.
    banner_align = align;
    log("setBannerAlign", align);
}

void AdBase::showBanner() {
    if (!isBannerEnable()) return;
    _showBanner();
    log("showBanner");
}

void AdBase::showBanner320_50() {
    if (!isBannerEnable()) return;
    _showBanner320_50();
    log("showBanner320_50");
}

void AdBase::showBannerAbsolute(double x, double y) {
    if (!isBannerEnable()) return;
    _showBannerAbsolute(x, y);
    log("showBannerAbsolute", x, y);
}

void AdBase::showBannerAbsolute320_50(double x, double y) {
    if (!isBannerEnable()) return;
    _showBannerAbsolute320_50(x, y);
    log("showBannerAbsolute", x, y);
}

void AdBase::hideBanner() {
    if (!isBannerEnable()) return;
    _hideBanner();
    log("hideBanner");
}

void AdBase::showInterstitial() {
    // This test is not a plain query: at the limit it also notifies the listeners before the call
    // is dropped.
    if (!isInterstitialEnable()) return;
    _showInterstitial();
    log("showInterstitial");
}

// The base version only logs; adapters put the native show call in their overrides.
void AdBase::showInterstitial_wrap_native() {
    log("showInterstitial_wrap_native");
}

void AdBase::cacheInterstitial() {
    if (!isInterstitialEnable()) return;
    // An ad that is ready is kept rather than requested again; the log line below is written
    // either way.
    if (!isInterstitialReady()) _cacheInterstitial();
    log("cacheInterstitial");
}

bool AdBase::isInterstitialReady() {
    return _hasCachedInterstitial;
}

void AdBase::hideInterstitial() {
    if (!isInterstitialEnable()) return;
    _hideInterstitial();
    log("hideInterstitial");
}

void AdBase::loadInterstitialFailed() {
    log("_loadInterstitialFailed");
}

void AdBase::_init() {
    // Empty when no source was set or the network object is gone; then nothing is subscribed.
    auto source = adInstance.lock();
    if (!source) return;
    for (auto type : AdEvent::names)
        source->addEventListener(type, callbackKey(this), [this](rt::Event& e) { onAdEvent(e); });
}

void AdBase::_dispose() {
    auto source = adInstance.lock();
    if (!source) return;
    for (auto type : AdEvent::names) source->removeEventListener(type, callbackKey(this));
}

void AdBase::onAdEvent(rt::Event& event) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no
    // string, and an empty text is logged.
    const std::string* text = std::any_cast<std::string>(&event.data);
    log("onAdEvent", _tag, text ? *text : std::string());
    // The three LeaveApplication callbacks run nothing beyond the line above.
    using Run = void (*)(AdBase&);
    // The lambdas capture nothing, so they convert to plain function pointers. They call through
    // AdBase&, so an adapter's override of a handler still runs.
    static const std::pair<std::string_view, Run> callbacks[] = {
        {AdEvent::onBannerFailedReceive, [](AdBase& a) { a.onBannerFailedReceive(); }},
        {AdEvent::onBannerPresent, [](AdBase& a) { a.onBannerPresent(); }},
        {AdEvent::onBannerReceive, [](AdBase& a) { a.onBannerReceive(); }},
        {AdEvent::onBannerDismiss, [](AdBase& a) { a.onBannerDismiss(); }},
        {AdEvent::onInterstitialDismiss, [](AdBase& a) { a.onInterstitialDismiss(); }},
        {AdEvent::onInterstitialFailedReceive, [](AdBase& a) { a.onInterstitialFailedReceive(); }},
        {AdEvent::onInterstitialPresent, [](AdBase& a) { a.onInterstitialPresent(); }},
        {AdEvent::onInterstitialReceive, [](AdBase& a) { a.onInterstitialReceive(); }},
        {AdEvent::onMoreAppDismiss, [](AdBase& a) { a.onMoreAppDismiss(); }},
        {AdEvent::onMoreAppFailedReceive, [](AdBase& a) { a.onMoreAppFailedReceive(); }},
        {AdEvent::onMoreAppPresent, [](AdBase& a) { a.onMoreAppPresent(); }},
        {AdEvent::onMoreAppReceive, [](AdBase& a) { a.onMoreAppReceive(); }},
    };
    // A type missing from the table falls through the loop without effect.
    for (const auto& [type, run] : callbacks) {
        if (event.type() != type) continue;
        run(*this);
        return;
    }
}

void AdBase::onBannerFailedReceive() {
    log("onBannerFailedReceive");
}
void AdBase::onBannerPresent() {
    log("onBannerPresent");
}
void AdBase::onBannerDismiss() {
    log("onBannerDismiss");
}
void AdBase::onBannerReceive() {
    log("onBannerReceive");
}

void AdBase::onInterstitialDismiss(const std::string* value) {
    log("onInterstitialDismiss", value ? *value : std::string());
    // Fetches the next ad as soon as one closes. cacheInterstitial tests the limit first, so at
    // the limit this reports it instead of loading.
    if (ad_cache_interstitial) cacheInterstitial();
}

void AdBase::onInterstitialFailedReceive() {
    log("onInterstitialFailedReceive");
}

void AdBase::onInterstitialPresent() {
    // Counts ads that appeared, apart from the request count; the limit test reads only requests.
    ++interstitial_present_times;
    log("onInterstitialPresent");
}

void AdBase::onInterstitialReceive() {
    log("onInterstitialReceive");
}
void AdBase::onMoreAppDismiss() {
    log("onMoreAppDismiss");
}
void AdBase::onMoreAppFailedReceive() {
    log("onMoreAppFailedReceive");
}
void AdBase::onMoreAppPresent() {
    log("onMoreAppPresent");
}
void AdBase::onMoreAppReceive() {
    log("onMoreAppReceive");
}

}  // namespace ads
