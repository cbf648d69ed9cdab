/*
 * Fills in the shared banner design for InMobi with its names, prefixes and event type; its call
 * traces stay the base's empty ones.
 */
#include "ane/inmobi.h"

#include "ane/instance_slot.h"
#include "ane/trace.h"

namespace ane {

Inmobi::Inmobi() : BannerWrapper(EXTENSION_ID, InmobiFunNames, "[Inmobi native]", "[Inmobi ANE]") {}

std::shared_ptr<Inmobi> Inmobi::getInstance() {
    return runInstance<Inmobi>([] { return new Inmobi(); });
}

void Inmobi::traceStatus(const rt::Event& status) const {
    // Log lines are left to traceIfNativeLog, which the shared handler runs next.
    if (status.code != onLogging) traceTabbed(tracePrefix(), {"onAdHandler", status.code, status.level});
}

void Inmobi::dispatchWrapperEvent(std::string_view type, std::any data) {
    InmobiEvent e(type, std::move(data));
    dispatchEvent(e);
}

void Inmobi::forgetInstance() {
    forgetRunInstance(this);
}

}  // namespace ane
