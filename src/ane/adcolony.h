#pragma once
// The client of the AdColony video extension. Made without arguments; its status reports (a
// level, "AdColony", and a code such as "AdStarted" or "AdFinished|true") are dispatched on
// this object as status events, as the extension sent them.
#include <string>
#include <string_view>

#include "ane/extension_client.h"

namespace ane {

class AdColony final : public ExtensionClient {
public:
    static constexpr std::string_view EXTENSION_ID = "sim.ane.adcolony";

    AdColony();

    bool isSupported();
    void configure(const std::string& appVersion, const std::string& appId, const std::string& zoneId);
    bool isVideoAvailable(const std::string& zoneId);
    void showVideo(const std::string& zoneId);
    void cancelVideo(const std::string& zoneId);

protected:
    void onStatus(rt::Event& status) override;
};

}  // namespace ane
