#include "utils/mobile.h"

#include "runtime/runtime.h"

namespace fw {

bool Mobile::isIOS() {
    return rt::Runtime::current().device().manufacturer.find("iOS") != std::string::npos;
}

}  // namespace fw
