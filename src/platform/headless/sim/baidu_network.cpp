/*
 * Checks the app's calls and moves the banner and the interstitial through the states kept by
 * SimulatedNetwork. setKeys comes first: the other known functions go through keyed, which reports
 * a violation and stops the call while no key is stored. A banner goes up within its show call,
 * while an interstitial must be cached and loaded before it can be shown.
 */
#include "platform/headless/sim/baidu_network.h"

#include "ads/ad_position.h"

namespace headless::sim {

BaiduNetwork::BaiduNetwork(SimulatedAds& owner) : SimulatedNetwork(owner, "baidu", "sim.ane.baidu") {}

bool BaiduNetwork::keyed(const std::string& function) {
    if (id1_) return true;
    violation(function + " before setKeys");
    return false;
}

rt::Json BaiduNetwork::answer(const std::string& f, const std::vector<rt::Json>& args) {
    if (f == "setKeys") {
        if (!argsAre(f, args, "ss")) return nullptr;
        // Keys sent again replace the earlier ones without a violation.
        id1_ = args[0].get<std::string>();
        id2_ = args[1].get<std::string>();
    } else if (f == "showBanner") {
        // argsAre runs ahead of keyed, so a call with wrong arguments is not also reported for
        // missing keys.
        if (!argsAre(f, args, "iii") || !keyed(f)) return nullptr;
        const int anchor = args[2].get<int>();
        if (anchor != 0 && anchor != 1) {
            violation(f + " at anchor " + std::to_string(anchor) + ", not 0 or 1");
            return nullptr;
        }
        ShownAd at;
        at.width = args[0].get<int>();
        at.height = args[1].get<int>();
        // The library's 0 and 1 become AdPosition codes, since an anchor of 0 in a ShownAd means
        // placed at x, y.
        at.anchor = anchor == 0 ? ads::AdPosition::TOP_CENTER : ads::AdPosition::BOTTOM_CENTER;
        sendStatus("onBannerReceive", std::to_string(at.width) + "_" + std::to_string(at.height));
        putUpBanner(at);
    } else if (f == "showBannerAbsolute") {
        if (!argsAre(f, args, "iirr") || !keyed(f)) return nullptr;
        ShownAd at;
        at.width = args[0].get<int>();
        at.height = args[1].get<int>();
        at.x = args[2].get<double>();
        at.y = args[3].get<double>();
        // A banner of 320 by 50 reports "320_50". The anchor keeps its default of 0, which makes x
        // and y count.
        sendStatus("onBannerReceive", std::to_string(at.width) + "_" + std::to_string(at.height));
        putUpBanner(at);
    } else if (f == "hideBanner") {
        if (argsAre(f, args, "") && keyed(f)) takeDown(AdKind::Banner);
    } else if (f == "isInterstitialReady") {
        // Failed checks answer false and not null, so the app gets a boolean either way.
        if (!argsAre(f, args, "") || !keyed(f)) return false;
        return state(AdKind::Interstitial) == AdState::Loaded;
    } else if (f == "cacheInterstitial") {
        if (argsAre(f, args, "") && keyed(f)) startLoad(AdKind::Interstitial);
    } else if (f == "showInterstitial") {
        if (argsAre(f, args, "") && keyed(f)) showLoaded(AdKind::Interstitial);
    } else {
        violation("unknown function " + f);
    }
    return nullptr;
}

}  // namespace headless::sim
