#pragma once
// The simulated analytics service of the headless device: it keeps the session and the settings
// the app gives it, the events logged while a session is open, and every call with its
// arguments. Nothing leaves the machine.
#include <string>
#include <vector>

#include "platform/headless/sim/arguments.h"

namespace rt {
class Runtime;
}

namespace headless::sim {

// The device's analytics state, one per runtime; every context of the extension shares it.
class SimulatedAnalytics {
  public:
    struct LoggedEvent {
        std::string name;
        rt::Json parameters;  // null when none were given
    };

    // Carries out a call of the analytics extension; its result (null for none).
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args);

    const std::vector<ExtensionCall>& calls() const { return calls_; }
    // Events (plain and timed) logged while a session was open and logging was on.
    const std::vector<LoggedEvent>& events() const { return events_; }
    bool sessionOpen() const { return sessionOpen_; }
    const std::string& sessionKey() const { return sessionKey_; }
    const std::string& appVersion() const { return appVersion_; }
    int sessionContinueSeconds() const { return sessionContinueSeconds_; }
    bool eventLoggingEnabled() const { return eventLogging_; }

  private:
    rt::Json logEvent(const std::vector<rt::Json>& args);

    std::vector<ExtensionCall> calls_;
    std::vector<LoggedEvent> events_;
    bool sessionOpen_ = false;
    std::string sessionKey_;
    std::string appVersion_;
    int sessionContinueSeconds_ = 10;
    bool secureTransport_ = false;
    bool eventLogging_ = true;
};

// Gives the device the analytics extension; its state is the runtime's SimulatedAnalytics.
void addAnalytics(rt::Runtime& runtime);

}  // namespace headless::sim
