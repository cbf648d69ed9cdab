/*
 * Declares a purely abstract set of analytics operations, so that callers can use the facade in
 * front and the extension forwarder behind it through the same signatures.
 */
#pragma once
// The operations of the analytics service.
#include <string>

#include "runtime/json.h"

namespace fw {

class Iflurry {
public:
    // Virtual so that an implementation can be destroyed through a base pointer, as MyFlurry does
    // with the forwarder it owns.
    virtual ~Iflurry() = default;

    virtual bool isSupported() = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual std::string flurryAgentVersion() = 0;
    virtual int sessionContinueSeconds() = 0;
    virtual void setSessionContinueSeconds(int seconds) = 0;
    virtual bool secureTransportEnabled() = 0;
    virtual void setSecureTransportEnabled(bool enabled) = 0;
    virtual void startSession(const std::string& key) = 0;
    virtual void endSession() = 0;
    // Parameters: an object of named values, or null for none.
    virtual void logEvent(const std::string& name, const rt::Json& parameters = nullptr) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
    // Default arguments follow the static type of the call, so overriding classes repeat the same
    // null; another default there would make the same call send different parameters.
    virtual void startTimedEvent(const std::string& name, const rt::Json& parameters = nullptr) = 0;
    virtual void endTimedEvent(const std::string& name, const rt::Json& parameters = nullptr) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserAge(int age) = 0;
    virtual void setUserGender(const std::string& gender) = 0;
    virtual void setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) = 0;
    virtual bool eventLoggingEnabled() = 0;
    virtual void setEventLoggingEnabled(bool enabled) = 0;
};

}  // namespace fw
