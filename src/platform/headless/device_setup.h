#pragma once
// What the headless device has: the simulated device libraries behind the native extensions,
// and the play-script commands of every layer.
namespace rt {
class Runtime;
}

namespace headless {

// Registers the simulated device libraries in a fresh runtime, before the app starts.
void setUpSimulatedDevice(rt::Runtime& runtime);

// Registers every play-script command that this build provides.
void registerAllCommands();

}  // namespace headless
