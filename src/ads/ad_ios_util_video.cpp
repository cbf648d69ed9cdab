/*
 * Supplies the video manager's AdColony adapter and looks up its instance and banner switches in
 * the current runtime on each call, so no state sits in a static here.
 */
#include "ads/ad_ios_util_video.h"

#include "ads/ad_adcolony.h"
#include "runtime/runtime.h"

namespace ads {
namespace {
struct VideoSwitches {
    bool canShowBanner = true;
    bool hideForVideo = false;
};
}  // namespace

AdIosUtil_video::AdIosUtil_video() : AdManager("Ios Video AdManager") {}

AdIosUtil_video& AdIosUtil_video::getInstance() {
    return rt::Runtime::current().service<AdIosUtil_video>();
}

bool& AdIosUtil_video::is_can_show_banner() {
    return rt::Runtime::current().service<VideoSwitches>().canShowBanner;
}

bool& AdIosUtil_video::is_banner_hide_when_show_video_ad() {
    return rt::Runtime::current().service<VideoSwitches>().hideForVideo;
}

std::shared_ptr<AdBase> AdIosUtil_video::makeAdapter(std::string_view name,
                                                     const std::shared_ptr<fw::AdManifest>& manifest) {
    // Null for other names makes init pass over them without listing anything.
    if (name == "adcolony") return std::make_shared<AdAdcolony>(manifest);
    return nullptr;
}

}  // namespace ads
