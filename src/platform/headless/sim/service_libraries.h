#pragma once
// The simulated service libraries of the headless device: analytics, the rating prompt, the
// dialog with a list of buttons and the share sheet.
namespace rt {
class Runtime;
}

namespace headless::sim {

void addServiceLibraries(rt::Runtime& runtime);

}  // namespace headless::sim
