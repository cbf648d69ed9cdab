#pragma once
// The main ad manager: banners by weight and the interstitial rotation over AdMob, Chartboost,
// InMobi and Baidu. One per run, kept with the runtime, so a fresh application starts afresh.
#include "ads/ad_manager.h"

namespace ads {

class AdIosUtil final : public AdManager {
public:
    static AdIosUtil& getInstance();

    // Class-wide banner switches: false stops every banner; true while a video is shown.
    static bool& is_can_show_banner();
    static bool& is_banner_hide_when_show_video_ad();

    AdIosUtil();

protected:
    std::shared_ptr<AdBase> makeAdapter(std::string_view name,
                                        const std::shared_ptr<fw::AdManifest>& manifest) override;
    bool canShowBanner() const override { return is_can_show_banner(); }
    bool bannerHiddenForVideo() const override { return is_banner_hide_when_show_video_ad(); }
    bool appliesBannerSizeRule() const override { return true; }
};

}  // namespace ads
