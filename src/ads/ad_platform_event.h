#pragma once
// Sent by a network adapter to its own listeners when it can serve no further interstitials;
// the manager that built it drops it from the rotation. The adapter is the event's current target.
#include <any>
#include <string_view>
#include <utility>

#include "runtime/event.h"

namespace ads {

class AdPlatformEvent : public rt::Event {
public:
    static constexpr std::string_view AD_PLATFORM_DISPOSE = "ad_platform_dispose";

    explicit AdPlatformEvent(std::string_view type, std::any value = {}) : rt::Event(type), params(std::move(value)) {}

    std::any params;
};

}  // namespace ads
