/*
 * Reads the device facts at each call, keeping no copy; "zh-TW" is not China here.
 */
#include "utils/location_util.h"

#include "runtime/runtime.h"

namespace fw {

std::string LocationUtil::language() {
    return rt::Runtime::current().device().language;
}

bool LocationUtil::isLocatedInChina() {
    return language() == "zh-CN";
}

}  // namespace fw
