/*
 * Answers the Wi-Fi question from the current runtime's device at each call, keeping no copy, and
 * answers other function names with a warning and null.
 */
#include "platform/headless/sim/network_info_library.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace headless::sim {

rt::Json NetworkInfoLibrary::call(rt::ExtensionContext&, const std::string& function, const std::vector<rt::Json>&) {
    if (function == "isWifiConnected") return rt::Runtime::current().device().wifi;
    rt::warn("network information: unknown function " + function);
    return nullptr;
}

}  // namespace headless::sim
