#pragma once
// The analytics facade: one forwarder, chosen by platform when first initialised. One per run.
#include <memory>

#include "model/my_flurry_forwarder.h"

namespace fw {

class MyFlurry : public Iflurry {
public:
    static MyFlurry& getInstance();

    // Makes the platform's forwarder if there is none yet, and initialises it.
    void initialize();
    // The forwarder, or null before initialize.
    FlurryForwarder* forwarder() const { return forwarder_.get(); }

    bool isSupported() override;
    void setAppVersion(const std::string& version) override;
    std::string flurryAgentVersion() override;
    int sessionContinueSeconds() override;
    void setSessionContinueSeconds(int seconds) override;
    bool secureTransportEnabled() override;
    void setSecureTransportEnabled(bool enabled) override;
    void startSession(const std::string& key) override;
    void endSession() override;
    void logEvent(const std::string& name, const rt::Json& parameters = nullptr) override;
    void logError(const std::string& id, const std::string& message) override;
    void startTimedEvent(const std::string& name, const rt::Json& parameters = nullptr) override;
    void endTimedEvent(const std::string& name, const rt::Json& parameters = nullptr) override;
    void setUserId(const std::string& id) override;
    void setUserAge(int age) override;
    void setUserGender(const std::string& gender) override;
    void setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) override;
    bool eventLoggingEnabled() override;
    void setEventLoggingEnabled(bool enabled) override;

private:
    // The forwarder; operations before initialize make it.
    FlurryForwarder& target();

    std::unique_ptr<FlurryForwarder> forwarder_;
};

}  // namespace fw
