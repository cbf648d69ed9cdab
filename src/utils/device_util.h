#pragma once
// Platform and device-model tests over the runtime's device facts. The operating-system text of
// an Apple device reads "iPhone OS <version> <model>", the model a name, a generation, a comma
// and a variant ("iPhone4,1", "iPad3,4"); every test copes with shorter or malformed texts.
#include <string>
#include <vector>

namespace fw {

class DeviceUtil {
  public:
    // The runtime's version text begins "IOS" / "AND".
    static bool isIOS();
    static bool isAndroid();
    // An Apple operating-system text whose model begins "iPad".
    static bool isIpad();
    // Every device but iPads from generation 3, iPhones from 4 and iPods from 5.
    static bool isLowAppleProduct();

    // The operating-system text split at each blank (start-up reads the version word from it).
    static std::vector<std::string> osWords();
};

}  // namespace fw
