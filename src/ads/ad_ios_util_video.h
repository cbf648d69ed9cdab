#pragma once
// The video ad manager: the main manager's design over the AdColony video network alone, with
// its own instance, lists, counters and class-wide switches. The video button reaches the
// AdColony adapter through it.
#include "ads/ad_manager.h"

namespace ads {

class AdIosUtil_video final : public AdManager {
public:
    static AdIosUtil_video& getInstance();

    static bool& is_can_show_banner();
    static bool& is_banner_hide_when_show_video_ad();

    AdIosUtil_video();

protected:
    std::shared_ptr<AdBase> makeAdapter(std::string_view name,
                                        const std::shared_ptr<fw::AdManifest>& manifest) override;
    bool canShowBanner() const override { return is_can_show_banner(); }
    bool bannerHiddenForVideo() const override { return is_banner_hide_when_show_video_ad(); }
    bool logsShowRequests() const override { return true; }
};

}  // namespace ads
