/*
 * Hands each analytics operation to a single forwarder that is made on first need. The operations
 * all go through target(), which calls initialize() if no forwarder exists, so callers need not do
 * so themselves. LibConsts.isIOS is read only at that moment and must therefore be set before the
 * first operation.
 */
#include "model/my_flurry.h"

#include "model/lib_consts.h"
#include "runtime/runtime.h"

namespace fw {

MyFlurry& MyFlurry::getInstance() {
    return rt::Runtime::current().service<MyFlurry>();
}

void MyFlurry::initialize() {
    // The first choice stays for the life of this object, even if isIOS changes later.
    if (!forwarder_) {
        if (LibConsts.isIOS)
            forwarder_ = std::make_unique<MyFlurryForIos>();
        else
            forwarder_ = std::make_unique<MyFlurryForAndroid>();
    }
    // Runs on repeated calls too; the forwarder keeps an existing extension context and tries
    // again to create a missing one.
    forwarder_->initialize();
}

// The reference stays valid as long as this object, since forwarder_ is not replaced once made.
FlurryForwarder& MyFlurry::target() {
    if (!forwarder_) initialize();
    return *forwarder_;
}

// Even a plain query creates the forwarder, so forwarder() is no longer null afterwards.
bool MyFlurry::isSupported() {
    return target().isSupported();
}
void MyFlurry::setAppVersion(const std::string& version) {
    target().setAppVersion(version);
}
std::string MyFlurry::flurryAgentVersion() {
    return target().flurryAgentVersion();
}
int MyFlurry::sessionContinueSeconds() {
    return target().sessionContinueSeconds();
}
void MyFlurry::setSessionContinueSeconds(int seconds) {
    target().setSessionContinueSeconds(seconds);
}
bool MyFlurry::secureTransportEnabled() {
    return target().secureTransportEnabled();
}
void MyFlurry::setSecureTransportEnabled(bool enabled) {
    target().setSecureTransportEnabled(enabled);
}
void MyFlurry::startSession(const std::string& key) {
    target().startSession(key);
}
void MyFlurry::endSession() {
    target().endSession();
}
// Parameters pass through unchanged, including the null that stands for none.
void MyFlurry::logEvent(const std::string& name, const rt::Json& parameters) {
    target().logEvent(name, parameters);
}
void MyFlurry::logError(const std::string& id, const std::string& message) {
    target().logError(id, message);
}
void MyFlurry::startTimedEvent(const std::string& name, const rt::Json& parameters) {
    target().startTimedEvent(name, parameters);
}
void MyFlurry::endTimedEvent(const std::string& name, const rt::Json& parameters) {
    target().endTimedEvent(name, parameters);
}
void MyFlurry::setUserId(const std::string& id) {
    target().setUserId(id);
}
void MyFlurry::setUserAge(int age) {
    target().setUserAge(age);
}
void MyFlurry::setUserGender(const std::string& gender) {
    target().setUserGender(gender);
}
void MyFlurry::setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) {
    target().setLocation(latitude, longitude, horizontalAccuracy, verticalAccuracy);
}
bool MyFlurry::eventLoggingEnabled() {
    return target().eventLoggingEnabled();
}
void MyFlurry::setEventLoggingEnabled(bool enabled) {
    target().setEventLoggingEnabled(enabled);
}

}  // namespace fw
