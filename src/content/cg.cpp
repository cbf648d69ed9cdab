/*
 * Static handlers that trace their call and then either pass it on to ShareUtil or dispatch a
 * CommonEvent on the stage stored by init(). init() has to come first, since without a stage an
 * announcement ends as a logged error. The level end also schedules an interstitial request.
 */
#include "content/cg.h"

#include "ads/ad_ios_util.h"
#include "content/common_event.h"
#include "runtime/display.h"
#include "utils/delay.h"
#include "utils/log.h"
#include "utils/share_util.h"

namespace fw {
namespace {

void announce(std::string_view name) {
    // The event lives on this stack frame, so a listener must not keep a pointer to it after the
    // dispatch.
    CommonEvent event(name);
    if (rt::Stage* stage = CG::stage())
        stage->dispatchEvent(event);
    else
        Log::error("CG", "no stage for", name);
}

}  // namespace

void CG::init(rt::Stage* stage, const std::string& appId) {
    // A null stage leaves an earlier one in place and skips the appId test. An empty appId is only
    // logged; the stage is stored by then.
    if (!stage) {
        Log::error("stage is Error!");
        return;
    }
    s_stage = stage;
    if (appId.empty()) Log::error("appId is Error!");
}

void CG::sys_more_handler(rt::Event*) {
    Log::traced("CG", "sys_more_handler");
    ShareUtil::MOREGAMES();
}

// Ends in the same call as sys_more_handler(); only the trace text differs.
void CG::sys_store_handler(rt::Event*) {
    Log::traced("CG", "sys_store_handler");
    ShareUtil::MOREGAMES();
}

void CG::sys_star_handler(rt::Event*) {
    Log::traced("CG", "sys_star_handler");
    ShareUtil::rate();
}

void CG::sys_exit_handler(rt::Event*) {
    Log::traced("CG", "sys_exit_handler");
    announce(CommonEvent::contentevent_sys_exit);
}

void CG::common_introduction_begin_handler(rt::Event*) {
    Log::traced("CG", "common_introduction_begin_handler");
    announce(CommonEvent::contentevent_introduction_begin);
}

void CG::common_introduction_end_handler(rt::Event*) {
    Log::traced("CG", "common_introduction_end_handler");
    announce(CommonEvent::contentevent_introduction_end);
}

void CG::common_main_begin_handler(rt::Event*) {
    Log::traced("CG", "common_main_begin_handler");
    announce(CommonEvent::contentevent_main_begin);
}

void CG::common_main_end_handler(rt::Event*) {
    Log::traced("CG", "common_main_end_handler");
    announce(CommonEvent::contentevent_main_end);
}

void CG::common_main_pause_handler(rt::Event*) {
    Log::traced("CG", "common_main_pause_handler");
    announce(CommonEvent::contentevent_main_pause);
}

void CG::common_main_resume_handler(rt::Event*) {
    Log::traced("CG", "common_main_resume_handler");
    announce(CommonEvent::contentevent_main_resume);
}

void CG::ad_fullscreen_show_handler(rt::Event*) {
    Log::traced("CG", "ad_fullscreen_show_handler");
    announce(CommonEvent::contentevent_admob_fullscreen_show);
    // The manager is fetched now, so a level end before the ads started makes it at once.
    ads::AdIosUtil& manager = ads::AdIosUtil::getInstance();
    // The lambda holds a reference, so the manager must still exist when the delay ends.
    Delay::doIt(FULLSCREEN_DELAY_MS, [&manager] { manager.showInterstitialAd(); });
}

}  // namespace fw
