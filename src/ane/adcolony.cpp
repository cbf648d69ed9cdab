/*
 * Forwards each request to the video extension by method name and passes its status reports on to
 * this object's listeners.
 */
#include "ane/adcolony.h"

namespace ane {

AdColony::AdColony() : ExtensionClient(EXTENSION_ID) {}

// A closed extension gives false without being called.
bool AdColony::isSupported() { return extensionOpen() && callForBoolean("isSupported"); }

void AdColony::configure(const std::string& appVersion, const std::string& appId, const std::string& zoneId) {
    call("configure", {appVersion, appId, zoneId});
}

bool AdColony::isVideoAvailable(const std::string& zoneId) { return callForBoolean("isVideoAvailable", {zoneId}); }
void AdColony::showVideo(const std::string& zoneId) { call("showVideo", {zoneId}); }
void AdColony::cancelVideo(const std::string& zoneId) { call("cancelVideo", {zoneId}); }

void AdColony::onStatus(rt::Event& status) {
    // Listeners get a new event holding the code and level unchanged.
    rt::Event e(rt::events::Status);
    e.code = status.code;
    e.level = status.level;
    dispatchEvent(e);
}

}  // namespace ane
