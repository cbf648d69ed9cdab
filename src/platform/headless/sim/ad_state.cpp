/*
 * Holds the wording and placement of simulated ads as functions of their arguments alone, shared
 * by script messages and by the test of which banner a touch meets.
 */
#include "platform/headless/sim/ad_state.h"

#include <algorithm>

namespace headless::sim {

std::string_view kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::MoreApps: return "moreapps";
        case AdKind::Video: return "video";
    }
    return "";
}

std::string adTitle(const ShownAd& ad) {
    switch (ad.kind) {
        case AdKind::Banner: return ad.network + " banner ad";
        case AdKind::Interstitial: return ad.network + " interstitial ad";
        case AdKind::MoreApps: return ad.network + " more games page";
        case AdKind::Video: return ad.network + " video ad";
    }
    return ad.network;
}

rt::Rect bannerBox(const ShownAd& ad, double stageWidth, double stageHeight) {
    // Capping the size at the stage keeps the upper bounds of the clamp below from going negative,
    // which std::clamp needs.
    const double w = std::min<double>(ad.width > 0 ? ad.width : 320, stageWidth);
    const double h = std::min<double>(ad.height > 0 ? ad.height : 50, stageHeight);
    double x = ad.x, y = ad.y;
    if (ad.anchor >= 1 && ad.anchor <= 9) {
        // Anchors count row by row from the top left. Anchor 6 gives column 2, row 1: a 320 by 50
        // banner on an 800 by 480 stage lands at 480, 215.
        const int col = (ad.anchor - 1) % 3, row = (ad.anchor - 1) / 3;
        x = col * (stageWidth - w) / 2;
        y = row * (stageHeight - h) / 2;
    }
    // A point too far out is pulled back: x 700 on that stage becomes 480.
    return {std::clamp(x, 0.0, stageWidth - w), std::clamp(y, 0.0, stageHeight - h), w, h};
}

std::string_view stateName(AdState state) {
    switch (state) {
        case AdState::Idle: return "idle";
        case AdState::Loading: return "loading";
        case AdState::Loaded: return "loaded";
        case AdState::Showing: return "showing";
    }
    return "";
}

}  // namespace headless::sim
