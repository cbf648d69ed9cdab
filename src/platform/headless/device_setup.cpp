#include "platform/headless/device_setup.h"

#include "platform/headless/dialog_link_commands.h"
#include "platform/headless/script.h"
#include "platform/headless/sim/service_libraries.h"
#include "runtime/runtime.h"

namespace headless {

void setUpSimulatedDevice(rt::Runtime& runtime) {
    sim::addServiceLibraries(runtime);
}

void registerAllCommands() {
    registerRuntimeCommands();
    registerDialogAndLinkCommands();
}

}  // namespace headless
