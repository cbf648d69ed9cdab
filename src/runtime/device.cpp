#include "runtime/device.h"

#include "runtime/runtime.h"

namespace rt {

DeviceFacts deviceFactsFor(const RuntimeOptions& o) {
    DeviceFacts d;
    if (o.os == "ios") {
        d.version = "IOS 14,0,0,179";
        d.manufacturer = "Adobe iOS";
        d.os = "iPhone OS 7.0.4 iPhone6,1";
        d.screenWidth = 1136;
        d.screenHeight = 640;
    }
    d.language = o.lang;
    d.cpuArchitecture = o.arch;
    return d;
}

}  // namespace rt
