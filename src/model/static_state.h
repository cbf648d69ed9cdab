#pragma once
// The framework's process-wide state (the configuration record, the application bus, the hint
// counter) back to its initial values, as at the start of a fresh process. A restart of the
// application in the same process, and every test, begins with it.
namespace fw {

void resetStaticState();

}  // namespace fw
