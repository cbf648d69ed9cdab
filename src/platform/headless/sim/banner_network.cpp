/*
 * Runs two ad libraries with one set of rules, by comparing the called function with the names in
 * a Protocol. The banner and the interstitial each have their own init, which stores an ad unit
 * that the later calls depend on. A banner show reports failure when there is no unit, while
 * interstitial calls before their init are violations. Banners go up within the show call, and
 * interstitials are cached first and then shown. Closing an interstitial can start the next load
 * by itself.
 */
#include "platform/headless/sim/banner_network.h"

#include "runtime/log.h"

namespace headless::sim {

// The values fill Protocol by position, so their order must follow its fields. As the fields are
// all strings, two swapped names would still compile and make answer take one call for another.
BannerNetwork::Protocol BannerNetwork::admobProtocol() {
    return {"admob", "com.zelv.ane.ad.admob", "admobHideBanner", "admobShowBannerAbsolute", "admobShowBanner",
            "admobInitBanner", "admobIsMoreAppReady", "admobShowMoreApp", "admobCacheMoreApp",
            "admobInitInterstitial", "admobIsInterstitialReady", "admobShowInterstitial", "admobCacheInterstitial",
            "admobShowLogFromNativeSide", "admobSetCacheInterstitialAfterDismissInterstitial"};
}

BannerNetwork::Protocol BannerNetwork::inmobiProtocol() {
    return {"inmobi", "com.zelv.ane.ad.inmobi", "inmobiHideBanner", "inmobiShowBannerAbsolute", "inmobiShowBanner",
            "inmobiInitBanner", "isMoreAppReady", "showMoreApp", "cacheMoreApp",
            "inmobiInitInterstitial", "inmobiIsInterstitialReady", "inmobiShowInterstitial", "inmobiCacheInterstitial",
            "inmobiShowLogFromNativeSide", "inmobiCacheInterstitialAfterDismissInterstitial"};
}

// The base class is initialised before p_, so it reads the network and extension id before the
// protocol is moved from.
BannerNetwork::BannerNetwork(SimulatedAds& owner, Protocol protocol)
    : SimulatedNetwork(owner, protocol.network, protocol.extensionId), p_(std::move(protocol)) {}

bool BannerNetwork::interstitialInited(const std::string& function) {
    if (interstitialUnit_) return true;
    violation(function + " before " + p_.initInterstitial);
    return false;
}

void BannerNetwork::bannerShow(const std::string& function, ShownAd placement) {
    // A show may come without an init when the app has no banner keys; there is then no ad
    // unit to show from.
    if (!bannerUnit_ || bannerUnit_->empty()) {
        sendStatus("onBannerFailedReceive", function + ": no banner ad unit");
        return;
    }
    // The size comes from the last banner init, as the show calls carry a position but no size.
    placement.width = bannerWidth_;
    placement.height = bannerHeight_;
    sendStatus("onBannerReceive", std::to_string(bannerWidth_) + "_" + std::to_string(bannerHeight_));
    putUpBanner(placement);
}

rt::Json BannerNetwork::answer(const std::string& f, const std::vector<rt::Json>& args) {
    if (f == p_.initBanner) {
        if (!argsAre(f, args, "iis")) return nullptr;
        const int w = args[0].get<int>(), h = args[1].get<int>();
        // Another init is accepted when it changes the size: 320x50 followed by 728x90 passes,
        // 320x50 twice is a violation. In both cases the new unit and size are stored, and a
        // changed unit with an unchanged size still counts as a repeat.
        if (bannerUnit_ && w == bannerWidth_ && h == bannerHeight_)
            violation(f + " again with the same size " + std::to_string(w) + "x" + std::to_string(h));
        bannerUnit_ = args[2].get<std::string>();
        bannerWidth_ = w;
        bannerHeight_ = h;
    } else if (f == p_.showBanner) {
        if (!argsAre(f, args, "is")) return nullptr;
        const int anchor = args[0].get<int>();
        // Zero is refused along with the rest, because bannerShow would pass it on as a banner
        // placed at a point, here 0, 0.
        if (anchor < 1 || anchor > 9) {
            violation(f + " at anchor " + std::to_string(anchor) + ", not one of 1 to 9");
            return nullptr;
        }
        ShownAd at;
        at.anchor = anchor;
        bannerShow(f, at);
    } else if (f == p_.showBannerAbsolute) {
        if (!argsAre(f, args, "rrs")) return nullptr;
        ShownAd at;
        at.x = args[0].get<double>();
        at.y = args[1].get<double>();
        bannerShow(f, at);
    } else if (f == p_.hideBanner) {
        if (!argsAre(f, args, "")) return nullptr;
        // Hiding before an init is reported but still carried out, unlike the interstitial calls,
        // which stop at their violation.
        if (!bannerUnit_) violation(f + " before any " + p_.initBanner);
        takeDown(AdKind::Banner);
    } else if (f == p_.initInterstitial) {
        if (!argsAre(f, args, "s")) return nullptr;
        if (interstitialUnit_) violation(f + " sent a second time");
        interstitialUnit_ = args[0].get<std::string>();
        sendStatus("LOGGING", "interstitial ad unit \"" + rt::masked(*interstitialUnit_) + "\"");
    } else if (f == p_.isInterstitialReady) {
        if (!argsAre(f, args, "") || !interstitialInited(f)) return false;
        return state(AdKind::Interstitial) == AdState::Loaded;
    } else if (f == p_.cacheInterstitial) {
        if (argsAre(f, args, "s") && interstitialInited(f)) startLoad(AdKind::Interstitial);
    } else if (f == p_.showInterstitial) {
        if (argsAre(f, args, "s") && interstitialInited(f)) showLoaded(AdKind::Interstitial);
    } else if (f == p_.showLogFromNativeSide) {
        // The call has no effect here; its argument is checked so that a malformed one is still
        // reported.
        argsAre(f, args, "b");
    } else if (f == p_.cacheAfterDismiss) {
        if (argsAre(f, args, "b")) recacheAfterDismiss_ = args[0].get<bool>();
    } else if (f == p_.isMoreAppReady || f == p_.showMoreApp || f == p_.cacheMoreApp) {
        // These names are matched apart from unknown ones to give a clearer violation, and the
        // readiness question still gets a boolean.
        violation(f + " is never sent");
        if (f == p_.isMoreAppReady) return false;
    } else {
        violation("unknown function " + f);
    }
    return nullptr;
}

bool BannerNetwork::close(AdKind kind) {
    // The base class closes the ad first, and the new load starts after that has succeeded. A
    // refused close must not start a load, and banners are left out because they are not loaded
    // ahead.
    if (!SimulatedNetwork::close(kind)) return false;
    if (kind == AdKind::Interstitial && recacheAfterDismiss_) startLoad(kind);
    return true;
}

}  // namespace headless::sim

