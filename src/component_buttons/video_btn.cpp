/*
 * Ties a button to the class-wide AdAdcolony event source: a cached video may show it, while a
 * finished video or used-up plays may hide it, as the manifest flags say. The manifest is looked
 * up afresh on each event, and without one the events change nothing. The constructor and
 * destructor have to name the same event types and the same key, or a listener would stay behind.
 */
#include "component_buttons/video_btn.h"

#include "ads/ad_adcolony.h"
#include "ads/ad_ios_util_video.h"
#include "component_buttons/click.h"
#include "model/ad_manifest.h"
#include "model/lib_consts.h"
#include "runtime/runtime.h"
#include "utils/share_util.h"

namespace fw {
namespace {

using ads::AdAdcolony;

const AdManifest* manifest() {
    return LibConsts.manifest.get();
}

}  // namespace

// A video that starts changes nothing, so only three of the network's four events are heard.
VideoBtn::VideoBtn() {
    onEachClick(*this, [this] { onClick(); });
    visible = false;
    rt::EventDispatcher& videos = AdAdcolony::eventDispatcher();
    videos.addEventListener(AdAdcolony::INTERSTITIAL_CACHE_READY, {"VideoBtn", this},
                            [this](rt::Event&) { onCacheReady(); });
    videos.addEventListener(AdAdcolony::INTERSTITIAL_PLAY_FINISHED, {"VideoBtn", this},
                            [this](rt::Event&) { onPlayFinished(); });
    videos.addEventListener(AdAdcolony::FINISH_ALL_PLAYABLE_TIMES, {"VideoBtn", this},
                            [this](rt::Event&) { onFinishAllPlayableTimes(); });
}

// A button that is gone stops listening, so the class-wide source never calls into freed memory.
VideoBtn::~VideoBtn() {
    // The event source is left alone once the runtime is gone, for a button that outlives it.
    if (!rt::Runtime::exists()) return;
    rt::EventDispatcher& videos = AdAdcolony::eventDispatcher();
    for (auto type : {AdAdcolony::INTERSTITIAL_CACHE_READY, AdAdcolony::INTERSTITIAL_PLAY_FINISHED,
                      AdAdcolony::FINISH_ALL_PLAYABLE_TIMES})
        videos.removeEventListener(type, {"VideoBtn", this});
}

void VideoBtn::onClick() {
    ads::AdIosUtil_video& manager = ads::AdIosUtil_video::getInstance();
    auto* adcolony = dynamic_cast<AdAdcolony*>(manager.getAdPlatformByName("adcolony"));
    // The cast gives null both for a missing platform and for one of another class, so either case
    // ends the click here.
    if (!adcolony || !adcolony->isInterstitialAvariable() || !adcolony->isInterstitialReady()) return;
    manager.showInterstitialByAdType("adcolony");
}

void VideoBtn::onCacheReady() {
    const AdManifest* m = manifest();
    if (m && m->is_show_adcolony_video_icon_when_video_loaded && is_visible_able) visible = true;
}

void VideoBtn::onPlayFinished() {
    const AdManifest* m = manifest();
    if (!m) return;
    if (m->is_hide_adcolony_video_icon_when_video_played_once) visible = false;
    // The default flag wins when both are set, so one finished video makes at most one walkthrough
    // call.
    if (m->is_show_walkthrough_after_adcolony_video_finish_by_default)
        ShareUtil::showWalkthrough();
    else if (m->is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose)
        ShareUtil::walkthrough_ignore_rate();
}

void VideoBtn::onFinishAllPlayableTimes() {
    const AdManifest* m = manifest();
    if (m && m->is_hide_adcolony_video_icon_when_video_finish_all_times) {
        visible = false;
        // Hiding alone would not last, as the next cached video would show the button again;
        // onCacheReady() tests this flag, and nothing in this class sets it back.
        is_visible_able = false;
    }
}

}  // namespace fw
