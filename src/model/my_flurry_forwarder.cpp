/*
 * Turns typed analytics operations into calls by name on a native extension context, and checks
 * the type of a reply before using it. They all pass through call(), which gives null when there
 * is no context. Before initialize(), after dispose() or without the extension, setters therefore
 * do nothing and getters return false, 0 or an empty string.
 */
#include "model/my_flurry_forwarder.h"

#include "runtime/native_extension.h"
#include "runtime/service_extensions.h"

namespace fw {

namespace ids = rt::service_extensions;

void FlurryForwarder::initialize() {
    // An existing context is kept; after a failed creation or a dispose(), the next call tries
    // again.
    if (!context_) context_ = rt::ExtensionContext::createExtensionContext(ids::AnalyticsId);
    Ane::initialize();
}

void FlurryForwarder::dispose() {
    if (context_) context_->dispose();
    // The pointer is shared, so resetting it only gives up this reference; that is why the context
    // is disposed explicitly first. Being null then turns later calls into no-ops.
    context_.reset();
    Ane::dispose();
}

rt::Json FlurryForwarder::call(const char* function, std::vector<rt::Json> args) {
    // A default-constructed value is null, which fails the type check in each getter.
    return context_ ? context_->call(function, std::move(args)) : rt::Json();
}

bool FlurryForwarder::isSupported() {
    const rt::Json r = call(ids::IsSupported);
    return r.is_boolean() && r.get<bool>();
}

void FlurryForwarder::setAppVersion(const std::string& version) {
    call("setAppVersion", {version});
}

std::string FlurryForwarder::flurryAgentVersion() {
    const rt::Json r = call("flurryAgentVersion");
    return r.is_string() ? r.get<std::string>() : std::string();
}

int FlurryForwarder::sessionContinueSeconds() {
    const rt::Json r = call("sessionContinueSeconds");
    // Only an integer reply counts: 10 gives 10, while 10.0 or a text gives 0.
    return r.is_number_integer() ? r.get<int>() : 0;
}

void FlurryForwarder::setSessionContinueSeconds(int seconds) {
    // Same function name as the getter; the presence of an argument is what tells a write from a
    // read. The two boolean settings work likewise.
    call("sessionContinueSeconds", {seconds});
}

bool FlurryForwarder::secureTransportEnabled() {
    const rt::Json r = call("secureTransportEnabled");
    return r.is_boolean() && r.get<bool>();
}

void FlurryForwarder::setSecureTransportEnabled(bool enabled) {
    call("secureTransportEnabled", {enabled});
}

void FlurryForwarder::startSession(const std::string& key) {
    call("startSession", {key});
}

void FlurryForwarder::endSession() {
    call("endSession");
}

void FlurryForwarder::logEvent(const std::string& name, const rt::Json& parameters) {
    // Null parameters are still sent, so the extension receives two arguments each time.
    call("logEvent", {name, parameters});
}

void FlurryForwarder::logError(const std::string& id, const std::string& message) {
    call("logError", {id, message});
}

void FlurryForwarder::startTimedEvent(const std::string& name, const rt::Json& parameters) {
    call("startTimedEvent", {name, parameters});
}

void FlurryForwarder::endTimedEvent(const std::string& name, const rt::Json& parameters) {
    call("endTimedEvent", {name, parameters});
}

void FlurryForwarder::setUserId(const std::string& id) {
    call("setUserId", {id});
}

void FlurryForwarder::setUserAge(int age) {
    call("setUserAge", {age});
}

void FlurryForwarder::setUserGender(const std::string& gender) {
    call("setUserGender", {gender});
}

void FlurryForwarder::setLocation(double latitude, double longitude, double horizontalAccuracy,
                                  double verticalAccuracy) {
    // Four doubles in a fixed order: the compiler would not notice a swapped pair.
    call("setLocation", {latitude, longitude, horizontalAccuracy, verticalAccuracy});
}

bool FlurryForwarder::eventLoggingEnabled() {
    const rt::Json r = call("eventLoggingEnabled");
    // False also covers a missing or non-boolean reply, so it does not prove that logging is off.
    return r.is_boolean() && r.get<bool>();
}

void FlurryForwarder::setEventLoggingEnabled(bool enabled) {
    call("eventLoggingEnabled", {enabled});
}

}  // namespace fw
