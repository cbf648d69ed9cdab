/*
 * Checks the app's calls and moves two independent full-screen ads, the interstitial and the
 * more-apps page, through loading, loaded and showing. initInterstitial has to come first for
 * both, despite its name: inited looks at the app id it stores and turns away earlier cache, show
 * and readiness calls. The states themselves and the reports about them are left to
 * SimulatedNetwork.
 */
#include "platform/headless/sim/chartboost_network.h"

#include "runtime/log.h"

namespace headless::sim {

ChartboostNetwork::ChartboostNetwork(SimulatedAds& owner)
    : SimulatedNetwork(owner, "chartboost", "com.zelv.ane.ad.chartboost") {}

bool ChartboostNetwork::inited(const std::string& function) {
    if (appId_) return true;
    violation(function + " before initInterstitial");
    return false;
}

rt::Json ChartboostNetwork::answer(const std::string& f, const std::vector<rt::Json>& args) {
    if (f == "initInterstitial") {
        if (!argsAre(f, args, "ss")) return nullptr;
        // A second init is a violation, yet its id and signature replace the first ones.
        if (appId_) violation(f + " sent a second time");
        appId_ = args[0].get<std::string>();
        appSignature_ = args[1].get<std::string>();
        sendStatus("LOGGING", "started with app id \"" + rt::masked(*appId_) + "\"");
    } else if (f == "isInterstitialReady" || f == "isMoreAppReady") {
        // Asking before the init or with wrong arguments answers false, the same as an ad that is
        // not loaded; the violation tells the cases apart.
        if (!argsAre(f, args, "") || !inited(f)) return false;
        return state(f == "isInterstitialReady" ? AdKind::Interstitial : AdKind::MoreApps) == AdState::Loaded;
    } else if (f == "cacheInterstitial") {
        if (argsAre(f, args, "s") && inited(f)) startLoad(AdKind::Interstitial);
    } else if (f == "showInterstitial") {
        if (argsAre(f, args, "s") && inited(f)) showLoaded(AdKind::Interstitial);
    } else if (f == "cacheMoreApp") {
        if (argsAre(f, args, "") && inited(f)) startLoad(AdKind::MoreApps);
    } else if (f == "showMoreApp") {
        if (argsAre(f, args, "") && inited(f)) showLoaded(AdKind::MoreApps);
    } else if (f == "showLogFromNativeSide" || f == "cacheInterstitialAfterDismissInterstitial" ||
               f == "setAnimationsOff" || f == "displayLoadingViewForMoreApps" ||
               f == "cacheMoreAppsAfterDismissMoreApps") {
        // These switches are checked for their argument and otherwise ignored, so turning on
        // caching after a dismissal starts no load here.
        argsAre(f, args, "b");
    } else if (f == "hideBanner" || f == "showBannerAbsolute" || f == "showBanner" || f == "initBanner") {
        violation(f + " is never sent");
    } else {
        violation("unknown function " + f);
    }
    return nullptr;
}

}  // namespace headless::sim
