#pragma once
// The client of the network-information extension: whether the device is on Wi-Fi.
#include <memory>
#include <string_view>

#include "ane/extension_client.h"

namespace ane {

class NetworkInfo final : public ExtensionClient {
public:
    static constexpr std::string_view EXTENSION_ID = "sim.ane.networkinfo";

    static std::shared_ptr<NetworkInfo> getInstance();

    // False also when the device has no such extension.
    bool isWifiConnected();

protected:
    void onStatus(rt::Event&) override {}

private:
    NetworkInfo();
};

}  // namespace ane
