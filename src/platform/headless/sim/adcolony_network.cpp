/*
 * Plays the video library's side of the exchange: answer takes the app's calls, and the report
 * methods send statuses back. configure must come first, since it stores the zone that forZone
 * compares with the one in later calls. From then on a video goes from loading to loaded to
 * showing, and finishing, cancelling or a failed load leads back to loading without the app asking
 * for it.
 */
#include "platform/headless/sim/adcolony_network.h"

#include "runtime/log.h"

namespace headless::sim {
namespace {
constexpr const char* kLevel = "AdColony";
}

AdColonyNetwork::AdColonyNetwork(SimulatedAds& owner) : SimulatedNetwork(owner, "adcolony", "sim.ane.adcolony") {}

bool AdColonyNetwork::forZone(const std::string& f, const std::vector<rt::Json>& args) {
    // The argument check comes first because args[0] is read as a string further down, and zone_
    // must hold a value before it is dereferenced.
    if (!argsAre(f, args, "s")) return false;
    if (!zone_) {
        violation(f + " before configure");
        return false;
    }
    if (args[0].get<std::string>() != *zone_) {
        violation(f + " for zone " + rt::masked(args[0].get<std::string>()) + ", configured " + rt::masked(*zone_));
        return false;
    }
    return true;
}

rt::Json AdColonyNetwork::answer(const std::string& f, const std::vector<rt::Json>& args) {
    if (f == "isSupported") {
        return argsAre(f, args, "");
    } else if (f == "configure") {
        if (!argsAre(f, args, "sss")) return nullptr;
        // A repeated configure is reported but still carried out, so its ids and zone replace the
        // earlier ones.
        if (zone_) violation(f + " sent a second time");
        appVersion_ = args[0].get<std::string>();
        appId_ = args[1].get<std::string>();
        zone_ = args[2].get<std::string>();
        // A video kept from an earlier instance is announced again to this one.
        if (state(AdKind::Video) == AdState::Loaded) reportLoad(AdKind::Video, true);
        else startLoad(AdKind::Video);
    } else if (f == "isVideoAvailable") {
        return forZone(f, args) && state(AdKind::Video) == AdState::Loaded;
    } else if (f == "showVideo") {
        if (forZone(f, args)) showLoaded(AdKind::Video);
    } else if (f == "cancelVideo") {
        // A video still playing stops without a report.
        if (forZone(f, args)) takeDown(AdKind::Video, AdState::Loading);
    } else {
        violation("unknown function " + f);
    }
    return nullptr;
}

void AdColonyNetwork::reportLoad(AdKind, bool ok) {
    sendStatus(std::string("AdAvailabilityChange|") + (ok ? "true" : "false") + "|" + zone_.value_or(""), kLevel);
    // The library keeps trying after a failure.
    if (!ok) startLoad(AdKind::Video);
}

void AdColonyNetwork::reportShown(AdKind) { sendStatus("AdStarted", kLevel); }

bool AdColonyNetwork::finishVideo(bool watched) {
    if (state(AdKind::Video) != AdState::Showing) return false;
    // The video leaves Showing before the status goes out, so an app that calls back while
    // handling AdFinished does not find it still playing.
    takeDown(AdKind::Video, AdState::Loading);
    sendStatus(std::string("AdFinished|") + (watched ? "true" : "false"), kLevel);
    return true;
}

// Closing from outside counts as not watched, whereas autoClose counts as watched to the end.
bool AdColonyNetwork::close(AdKind kind) { return kind == AdKind::Video && finishVideo(false); }

}  // namespace headless::sim
