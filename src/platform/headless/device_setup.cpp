/*
 * Gathers the set-up of the simulated device and of the script language, each behind one call.
 */
#include "platform/headless/device_setup.h"

#include "platform/headless/dialog_link_commands.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"
#include "platform/headless/sim/ad_commands.h"
#include "platform/headless/sim/service_libraries.h"
#include "platform/headless/sim/simulated_ads.h"
#include "runtime/runtime.h"

namespace headless {

void setUpSimulatedDevice(rt::Runtime& runtime) {
    sim::addServiceLibraries(runtime);
    sim::SimulatedAds::install(runtime);
}

// Adding a name again replaces its earlier entry. Both the runtime and the game layer add dump, so
// the game's must come later to win.
void registerAllCommands() {
    registerRuntimeCommands();
    registerDialogAndLinkCommands();
    sim::registerAdCommands();
    registerGameCommands();
}

}  // namespace headless
