#include "ane/network_info.h"

#include "ane/instance_slot.h"

namespace ane {

NetworkInfo::NetworkInfo() : ExtensionClient(EXTENSION_ID) {}

std::shared_ptr<NetworkInfo> NetworkInfo::getInstance() {
    auto& slot = instanceSlot<NetworkInfo>();
    if (!slot) slot.reset(new NetworkInfo());
    return slot;
}

bool NetworkInfo::isWifiConnected() { return callForBoolean("isWifiConnected"); }

}  // namespace ane
