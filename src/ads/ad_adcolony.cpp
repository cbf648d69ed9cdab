/*
 * Plays AdColony videos for one zone and turns the extension's status text into the adapter's own
 * events. The constructor makes the extension, _init picks the ids, subscribes and configures, and
 * the show calls start a video. onStatus then reads the replies and clears the banner switch that
 * showInterstitial_wrap_native set. Disposal has two steps: an announcement at once, and the
 * release of the extension after a delay.
 */
#include "ads/ad_adcolony.h"

#include <vector>

#include "ads/ad_ios_util.h"
#include "ane/adcolony.h"
#include "ane/network_info.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "runtime/runtime.h"
#include "utils/delay.h"

namespace ads {
namespace {

struct VideoEvents {
    rt::EventDispatcher source;
};

// The adapter's address is part of the key, so release() removes the listener that _init added for
// this adapter and no other.
rt::ListenerKey statusKey(const AdAdcolony* adapter) {
    return {"adcolonyStatus", adapter};
}

// Empty parts are kept and the result has at least one part: "AdFinished|true" gives "AdFinished"
// and "true", while a code without a bar comes back whole.
std::vector<std::string> splitAtBar(const std::string& code) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = code.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(code.substr(start, bar - start));
    parts.push_back(code.substr(start));
    return parts;
}

}  // namespace

rt::EventDispatcher& AdAdcolony::eventDispatcher() {
    return rt::Runtime::current().service<VideoEvents>().source;
}

AdAdcolony::AdAdcolony(std::shared_ptr<fw::AdManifest> manifest) : NetworkAdapter("adcolony", std::move(manifest)) {
    // Creates the object first; until then extension_ is null and the base would get nothing to
    // listen to.
    extension();
    setAdInstance(extension_);
}

ane::AdColony& AdAdcolony::extension() {
    if (!extension_) extension_ = std::make_shared<ane::AdColony>();
    return *extension_;
}

void AdAdcolony::announce(std::string_view type) {
    rt::Event e(type);
    eventDispatcher().dispatchEvent(e);
}

// The base call has to come first, since it rebinds these fields from the manifest. Off Wi-Fi the
// limit becomes 0, so a request count of 0 already meets it (0 >= 0) and the interstitial test
// fails.
void AdAdcolony::updateManifest() {
    NetworkAdapter::updateManifest();
    if (_manifest && _manifest->is_show_adcolony_video_only_in_wifi &&
        !ane::NetworkInfo::getInstance()->isWifiConnected()) {
        ad_enable_interstitial = false;
        ad_show_interstitial_at_game_start = false;
        ad_cache_interstitial = false;
        ad_interstitial_times = 0;
    }
}

void AdAdcolony::_init() {
    const bool amazon = fw::LibConsts.targetAppStore == fw::LibConstsRecord::TARGET_APP_STORE_AMAZON;
    if (_manifest) {
        // Replaces the ids the base bound from the plain keys, which here serve the Amazon build;
        // other stores read the "google" keys.
        ad_id1 = _manifest->getText(amazon ? "ad_id1_adcolony" : "ad_id1_google_adcolony");
        ad_id2 = _manifest->getText(amazon ? "ad_id2_adcolony" : "ad_id2_google_adcolony");
    }
    app_id_ = ad_id1;
    zone_id_ = ad_id2;
    if (extension().isSupported()) {
        // The listener goes on before configure, so a status sent during configuration is heard.
        extension().addEventListener(rt::events::Status, statusKey(this), [this](rt::Event& e) { onStatus(e); });
        extension().configure(fw::LibConsts.app_version, app_id_, zone_id_);
    } else {
        log("AdColony is not supported");
    }
    NetworkAdapter::_init();
}

bool AdAdcolony::networkInterstitialReady() {
    return extension().isVideoAvailable(zone_id_);
}

void AdAdcolony::networkShowInterstitial() {
    extension().showVideo(zone_id_);
}

void AdAdcolony::showFirstArrival() {
    networkShowInterstitial();
}

void AdAdcolony::showInterstitial_wrap_native() {
    log("plat.showInterstitial()");
    // The banner is hidden just when a video can start. Without one, no finish report would come
    // to clear the switch.
    if (extension().isVideoAvailable(zone_id_)) {
        AdIosUtil::is_banner_hide_when_show_video_ad() = true;
        AdIosUtil::getInstance().hiddenBannerAd();
        extension().showVideo(zone_id_);
    }
    AdBase::showInterstitial_wrap_native();
}

void AdAdcolony::_showInterstitial() {
    // Read before the show call, which may change the answer.
    const bool available = extension().isVideoAvailable(zone_id_);
    showInterstitial_wrap_native();
    if (available) log("showInterstitial success (interstitial already cached)");
    // Counted last, because the setter tests the limit and may have this adapter dropped from the
    // main rotation.
    set_interstitial_request_times(interstitial_request_times() + 1);
}

void AdAdcolony::_dispose() {
    announce(FINISH_ALL_PLAYABLE_TIMES);
    // The listener stays on meanwhile, so a video still playing can report its end. The delayed
    // call holds a plain this, so the adapter must live past the delay.
    fw::Delay::doIt(RELEASE_DELAY_MS, [this] { release(); });
}

void AdAdcolony::release() {
    // A second release, as after two disposals, finds no extension and does nothing.
    if (!extension_) return;
    extension_->cancelVideo(zone_id_);
    extension_->removeEventListener(rt::events::Status, statusKey(this));
    extension_.reset();
    // No finish report can arrive any more, so the banner must not stay hidden for the video.
    AdIosUtil::is_banner_hide_when_show_video_ad() = false;
}

void AdAdcolony::cancelInterstitial() {
    extension().cancelVideo(zone_id_);
    // A cancelled video sends no finish report to clear the banner switch.
    AdIosUtil::is_banner_hide_when_show_video_ad() = false;
}

void AdAdcolony::onStatus(rt::Event& status) {
    log("onStatus", status.level, status.code);
    if (status.level != "AdColony") return;
    const std::string& code = status.code;
    if (code == "AdStarted") {
        announce(INTERSTITIAL_PLAY_START);
    } else if (code.find("AdFinished") != std::string::npos) {
        const auto parts = splitAtBar(code);
        // A finish whose second part is not "true" announces nothing, but still clears the banner
        // switch below.
        if (parts.size() > 1 && parts[1] == "true") {
            announce(INTERSTITIAL_PLAY_FINISHED);
            // The count went up when the video was requested, so with a limit of 3 the third
            // finished video reports the limit.
            if (interstitial_request_times() >= ad_interstitial_times) reportLimitReached();
        }
        AdIosUtil::is_banner_hide_when_show_video_ad() = false;
    } else if (code.find("V4VCReward") == std::string::npos && code.find("AdAvailabilityChange") != std::string::npos) {
        const auto parts = splitAtBar(code);
        // Needs three parts with "true" in second place; the third part itself is not read.
        if (parts.size() >= 3 && parts[1] == "true") announce(INTERSTITIAL_CACHE_READY);
    }
}

}  // namespace ads
