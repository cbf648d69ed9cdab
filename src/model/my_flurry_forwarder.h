#pragma once
// The forwarder to the analytics extension: every operation calls the extension's function of
// the same name with the same arguments. A device without the extension answers nothing.
#include <memory>

#include "model/ane.h"
#include "model/iflurry.h"

namespace rt {
class ExtensionContext;
}

namespace fw {

class FlurryForwarder : public Ane, public Iflurry {
public:
    void initialize() override;
    void dispose() override;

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
    rt::Json call(const char* function, std::vector<rt::Json> args = {});

    std::shared_ptr<rt::ExtensionContext> context_;
};

// The two platforms' forwarders are the same.
class MyFlurryForAndroid final : public FlurryForwarder {};
class MyFlurryForIos final : public FlurryForwarder {};

}  // namespace fw
