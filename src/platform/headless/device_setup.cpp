#include "platform/headless/device_setup.h"

#include "platform/headless/script.h"
#include "runtime/runtime.h"

namespace headless {

void setUpSimulatedDevice(rt::Runtime& /*runtime*/) {}

void registerAllCommands() { registerRuntimeCommands(); }

}  // namespace headless
