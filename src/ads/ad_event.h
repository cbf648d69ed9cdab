#pragma once
// The callbacks an ad network reports, by name. The wrappers send their own event types under
// these names; the adapters listen for all fifteen on the network's event source.
#include <any>
#include <array>
#include <string_view>
#include <utility>

#include "runtime/event.h"

namespace ads {

class AdEvent : public rt::Event {
public:
    static constexpr std::string_view onBannerDismiss = "onBannerDismiss";
    static constexpr std::string_view onBannerFailedReceive = "onBannerFailedReceive";
    static constexpr std::string_view onBannerLeaveApplication = "onBannerLeaveApplication";
    static constexpr std::string_view onBannerPresent = "onBannerPresent";
    static constexpr std::string_view onBannerReceive = "onBannerReceive";
    static constexpr std::string_view onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr std::string_view onInterstitialFailedReceive = "onInterstitialFailedReceive";
    static constexpr std::string_view onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
    static constexpr std::string_view onInterstitialPresent = "onInterstitialPresent";
    static constexpr std::string_view onInterstitialReceive = "onInterstitialReceive";
    static constexpr std::string_view onMoreAppDismiss = "onMoreAppDismiss";
    static constexpr std::string_view onMoreAppFailedReceive = "onMoreAppFailedReceive";
    static constexpr std::string_view onMoreAppLeaveApplication = "onMoreAppLeaveApplication";
    static constexpr std::string_view onMoreAppPresent = "onMoreAppPresent";
    static constexpr std::string_view onMoreAppReceive = "onMoreAppReceive";

    // All fifteen in declaration order, for code that subscribes to every callback.
    static constexpr std::array<std::string_view, 15> names = {
        onBannerDismiss,       onBannerFailedReceive,          onBannerLeaveApplication,
        onBannerPresent,       onBannerReceive,                onInterstitialDismiss,
        onInterstitialFailedReceive, onInterstitialLeaveApplication, onInterstitialPresent,
        onInterstitialReceive, onMoreAppDismiss,               onMoreAppFailedReceive,
        onMoreAppLeaveApplication, onMoreAppPresent,           onMoreAppReceive};

    explicit AdEvent(std::string_view type, std::any value = {}) : rt::Event(type) { data = std::move(value); }
};

}  // namespace ads
