#pragma once
// The vocabulary of the simulated ad networks: what kind of ad, in which state, and where a
// shown one is placed.
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace headless::sim {

enum class AdState { Idle, Loading, Loaded, Showing };
enum class AdKind { Banner, Interstitial, MoreApps, Video };
enum class AdMode { Scripted, Automatic };

// "banner", "interstitial", "moreapps", "video": the words of play scripts.
std::string_view kindName(AdKind kind);
std::string_view stateName(AdState state);

// An ad on the screen. Banners have a size and either an anchor (an AdPosition code) or a point;
// full-screen ads (interstitial, more-apps page, video) cover the stage.
struct ShownAd {
    AdKind kind = AdKind::Interstitial;
    std::string network;
    int width = 0;
    int height = 0;
    int anchor = 0;  // 0 when placed at x, y
    double x = 0;
    double y = 0;
    bool fullScreen() const { return kind != AdKind::Banner; }
};

// What a person sees it as: "admob banner ad", "chartboost more games page".
std::string adTitle(const ShownAd& ad);
// Where a banner is on a stage of this size: its size (320 by 50 when it has none) at its anchor
// of the stage's three-by-three grid or at its point, kept on the stage.
rt::Rect bannerBox(const ShownAd& ad, double stageWidth, double stageHeight);

// What a window implements to draw shown ads over the stage. While one is attached that a person
// clicks, automatic mode leaves closing full-screen ads to it (SimulatedAds::closeAd on a click).
class AdDisplay {
public:
    virtual ~AdDisplay() = default;
    virtual void adShown(const ShownAd& ad) = 0;
    virtual void adClosed(const ShownAd& ad) = 0;
    // Whether the display's player closes full-screen ads (a person's clicks); a play script's
    // ads close as its ad mode says, as they do headless.
    virtual bool playerCloses() const = 0;
};

}  // namespace headless::sim
