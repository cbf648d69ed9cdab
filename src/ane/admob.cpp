/*
 * Supplies the AdMob side of the shared banner design: its function names and trace prefixes, call
 * traces that obey enableTrace, and AdmobEvent as the event sent on.
 */
#include "ane/admob.h"

#include "ane/instance_slot.h"
#include "ane/trace.h"

namespace ane {

Admob::Admob() : BannerWrapper(EXTENSION_ID, AdmobFunNames, "[Admob native]", "[Admob ANE]") {}

std::shared_ptr<Admob> Admob::getInstance() {
    return runInstance<Admob>([] { return new Admob(); });
}

void Admob::traceCall(std::initializer_list<std::string> parts) const {
    if (enableTrace) traceTabbed(tracePrefix(), parts);
}

void Admob::traceStatus(const rt::Event& status) const { traceCall({"onAdHandler", status.code, status.level}); }

void Admob::dispatchWrapperEvent(std::string_view type, std::any data) {
    AdmobEvent e(type, std::move(data));
    dispatchEvent(e);
}

void Admob::dispose() {
    // Traced first, since the base dispose may release this object.
    traceCall({"dispose"});
    BannerWrapper::dispose();
}

void Admob::forgetInstance() {
    forgetRunInstance(this);
}

}  // namespace ane
