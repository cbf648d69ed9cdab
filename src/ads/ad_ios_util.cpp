/*
 * Builds the main manager's adapters by network name and holds two banner switches shared by the
 * ad code. The manager and the switches are services of the current runtime, so callers reach the
 * same objects through static functions.
 */
#include "ads/ad_ios_util.h"

#include "ads/ad_admob.h"
#include "ads/ad_baidu.h"
#include "ads/ad_chartboost.h"
#include "ads/ad_inmobi.h"
#include "runtime/runtime.h"

namespace ads {
namespace {
struct MainSwitches {
    bool canShowBanner = true;
    bool hideForVideo = false;
};
}  // namespace

AdIosUtil::AdIosUtil() : AdManager("Ios AdManager") {}

AdIosUtil& AdIosUtil::getInstance() {
    return rt::Runtime::current().service<AdIosUtil>();
}

bool& AdIosUtil::is_can_show_banner() {
    return rt::Runtime::current().service<MainSwitches>().canShowBanner;
}

// Returns a reference, so callers such as the AdColony adapter set the switch by assignment.
bool& AdIosUtil::is_banner_hide_when_show_video_ad() {
    return rt::Runtime::current().service<MainSwitches>().hideForVideo;
}

std::shared_ptr<AdBase> AdIosUtil::makeAdapter(std::string_view name, const std::shared_ptr<fw::AdManifest>& manifest) {
    if (name == "admob") return std::make_shared<AdAdmob>(manifest);
    if (name == "chartboost") return std::make_shared<AdChartboost>(manifest);
    if (name == "inmobi") return std::make_shared<AdInmobi>(manifest);
    if (name == "baidu") return std::make_shared<AdBaidu>(manifest);
    // A name outside these four, "adcolony" included, gives null, so the caller must test the
    // result.
    return nullptr;
}

}  // namespace ads
