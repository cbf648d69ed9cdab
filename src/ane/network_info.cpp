/*
 * Asks the extension for the Wi-Fi state at each call and keeps no answer of its own.
 */
#include "ane/network_info.h"

#include "ane/instance_slot.h"

namespace ane {

NetworkInfo::NetworkInfo() : ExtensionClient(EXTENSION_ID) {}

std::shared_ptr<NetworkInfo> NetworkInfo::getInstance() {
    return runInstance<NetworkInfo>([] { return new NetworkInfo(); });
}

bool NetworkInfo::isWifiConnected() { return callForBoolean("isWifiConnected"); }

}  // namespace ane
