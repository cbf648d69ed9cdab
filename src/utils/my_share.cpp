/*
 * Passes texts to the native share sheet through an extension context made at the first share and
 * then kept.
 */
#include "utils/my_share.h"

#include "runtime/native_extension.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"
#include "utils/log.h"

namespace fw {

namespace ids = rt::service_extensions;

MyShare& MyShare::getInstance() {
    return rt::Runtime::current().service<MyShare>();
}

void MyShare::shareText(const std::string& title, const std::string& text, const std::string& chooserTitle) {
    // Records the attempt, not its success: after a failure no context is tried again and later
    // shares are only logged.
    if (!opened_) {
        opened_ = true;
        context_ = rt::ExtensionContext::createExtensionContext(ids::ShareId);
    }
    if (!context_) {
        Log::traced("MyShare", "no share sheet on this device:", title, text);
        return;
    }
    context_->call(ids::ShareText, {title, text, chooserTitle});
}

}  // namespace fw
