/*
 * Looks for a word anywhere in the manufacturer text, minding case: "android" would not match
 * "Android".
 */
#include "utils/mobile.h"

#include "runtime/runtime.h"

namespace fw {
namespace {
bool manufacturerHas(const char* word) {
    return rt::Runtime::current().device().manufacturer.find(word) != std::string::npos;
}
}  // namespace

bool Mobile::isIOS() {
    return manufacturerHas("iOS");
}

bool Mobile::isAndroid() {
    return manufacturerHas("Android");
}

}  // namespace fw
