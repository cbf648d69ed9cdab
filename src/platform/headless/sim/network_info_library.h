#pragma once
// Our stand-in for the network-information library: answers "isWifiConnected" from the
// device's Wi-Fi state (the play script's `wifi on` / `wifi off`).
#include "runtime/native_extension.h"

namespace headless::sim {

class NetworkInfoLibrary final : public rt::DeviceLibrary {
public:
    static constexpr const char* kExtensionId = "sim.ane.networkinfo";
    rt::Json call(rt::ExtensionContext& context, const std::string& function, const std::vector<rt::Json>& args) override;
};

}  // namespace headless::sim
