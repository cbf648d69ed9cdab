#pragma once
// The device tests the wrappers make, over the framework's device utilities in one place.
#include <string>

namespace ane::device {

// The manufacturer text names a platform the networks' libraries exist for.
bool manufacturerIsMobile();
bool manufacturerIsIos();
// The operating-system text ("iPhone OS 7.0.4 iPhone6,1" on Apple devices).
std::string osText();

}  // namespace ane::device
