/*
 * Turns the ad lines of a play script into calls on the running application's SimulatedAds, and
 * their outcome into success or a failure text. registerAdCommands gives each handler its word
 * count, and the handlers index their arguments relying on it. They keep no state: ads and mode
 * belong to the ad service, the Wi-Fi flag to the device. A word a handler refuses is refused
 * before anything changes.
 */
#include "platform/headless/sim/ad_commands.h"

#include "platform/headless/script.h"
#include "platform/headless/sim/adcolony_network.h"
#include "platform/headless/sim/simulated_ads.h"

namespace headless::sim {
namespace {

SimulatedAds& adsOf(AppHost& host) { return host.runtime().service<SimulatedAds>(); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string describe(const ShownAd& ad) { return std::string(kindName(ad.kind)) + " from " + ad.network; }

CommandResult cmdMode(AppHost& host, const std::vector<std::string>& a) {
    if (a[0] == "scripted") adsOf(host).setMode(AdMode::Scripted);
    else if (a[0] == "auto") adsOf(host).setMode(AdMode::Automatic);
    else return "ad mode is scripted or auto, found " + quoted(a[0]);
    return std::nullopt;
}

CommandResult cmdLoad(AppHost& host, const std::vector<std::string>& a) {
    if (a[1] != "ok" && a[1] != "fail") return "ad load ends in ok or fail, found " + quoted(a[1]);
    auto* net = adsOf(host).network(a[0]);
    if (!net) return "no ad network " + quoted(a[0]) + " (admob, inmobi, chartboost, baidu, adcolony)";
    // The script names a network but no kind, so the first kind whose load can be finished takes
    // the result. With an interstitial and a video both pending, one "ad load" settles the
    // interstitial and a second one the video.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Video, AdKind::MoreApps})
        if (net->finishLoad(kind, a[1] == "ok")) return std::nullopt;
    return "no load of " + a[0] + " is pending (interstitial " +
           std::string(stateName(net->state(AdKind::Interstitial))) + ")";
}

CommandResult cmdClose(AppHost& host, const std::vector<std::string>&) {
    if (!adsOf(host).closeNewestFullScreen()) return "no ad is shown to close";
    return std::nullopt;
}

CommandResult cmdVideoFinish(AppHost& host, const std::vector<std::string>& a) {
    if (a[0] != "true" && a[0] != "false") return "video finish takes true or false, found " + quoted(a[0]);
    if (!adsOf(host).adcolony().finishVideo(a[0] == "true")) return "no video is playing";
    return std::nullopt;
}

CommandResult cmdWifi(AppHost& host, const std::vector<std::string>& a) {
    if (a[0] != "on" && a[0] != "off") return "wifi is on or off, found " + quoted(a[0]);
    // NetworkInfoLibrary answers the app from this device flag, so the ad service is not involved.
    host.runtime().device().wifi = a[0] == "on";
    return std::nullopt;
}

CommandResult cmdExpectAd(AppHost& host, const std::vector<std::string>& a) {
    const std::string wanted = a[0] + " from " + a[1];
    const auto& last = adsOf(host).lastShown();
    if (!last) return "expected ad " + wanted + ", but no ad has been shown";
    // Kind and network must both match. The kind word is not checked beforehand, so a misspelt one
    // fails here as a mismatch.
    if (kindName(last->kind) != a[0] || last->network != a[1])
        return "expected ad " + wanted + ", found " + describe(*last);
    return std::nullopt;
}

}  // namespace

void registerAdCommands() {
    ScriptCommands::add("ad mode", 1, false, cmdMode);
    ScriptCommands::add("ad load", 2, false, cmdLoad);
    ScriptCommands::add("ad close", 0, false, cmdClose);
    ScriptCommands::add("video finish", 1, false, cmdVideoFinish);
    ScriptCommands::add("wifi", 1, false, cmdWifi);
    ScriptCommands::add("expect ad", 2, false, cmdExpectAd);
    // A full-screen ad takes every touch and key; a banner the touches on it.
    ScriptCommands::addCover("ads", [](AppHost& host, std::optional<rt::Point> at) -> std::optional<std::string> {
        const auto* ads = host.runtime().findService<SimulatedAds>();
        if (!ads) return std::nullopt;
        // Tested before the point is looked at, because a full-screen ad blocks keys as well. With
        // several open, the last in the list is named.
        if (!ads->fullScreenShown().empty()) return "the " + adTitle(ads->fullScreenShown().back());
        const auto& stage = host.runtime().stage();
        // A key comes without a point, so a banner never holds one back.
        if (at)
            if (const ShownAd* banner = ads->bannerAt(*at, stage.stageWidth, stage.stageHeight))
                return "the " + adTitle(*banner);
        return std::nullopt;
    });
}

}  // namespace headless::sim
