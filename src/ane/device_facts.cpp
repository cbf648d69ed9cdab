#include "ane/device_facts.h"

#include "runtime/runtime.h"

namespace ane::device {
namespace {
bool manufacturerHas(const char* word) {
    return rt::Runtime::current().device().manufacturer.find(word) != std::string::npos;
}
}  // namespace

bool manufacturerIsMobile() { return manufacturerHas("iOS") || manufacturerHas("Android"); }
bool manufacturerIsIos() { return manufacturerHas("iOS"); }
std::string osText() { return rt::Runtime::current().device().os; }

}  // namespace ane::device
