/*
 * Maps the ad enumerators to the lower-case words that scripts write and messages print.
 */
#include "platform/headless/sim/ad_state.h"

namespace headless::sim {

std::string_view kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::MoreApps: return "moreapps";
        case AdKind::Video: return "video";
    }
    // A value cast from outside the enumerators ends here and gets an empty view instead of
    // running off the end.
    return "";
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
