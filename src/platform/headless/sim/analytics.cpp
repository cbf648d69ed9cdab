/*
 * Answers the analytics extension from memory. addAnalytics registers a factory that makes a
 * library per context, and these libraries pass their calls to the one SimulatedAnalytics of the
 * current runtime. There call records the function and its arguments, traces them, and then acts
 * by name: it opens or closes the session, reads or sets a setting, or hands an event to logEvent.
 * Events are kept while a session is open and logging is on, so startSession has to come before
 * them.
 */
#include "platform/headless/sim/analytics.h"

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/service_extensions.h"

namespace headless::sim {
namespace {

// Each context forwards to the runtime's one state, so a test sees every context's calls.
class AnalyticsLibrary : public rt::DeviceLibrary {
  public:
    rt::Json call(rt::ExtensionContext&, const std::string& function,
                  const std::vector<rt::Json>& args) override {
        return rt::Runtime::current().service<SimulatedAnalytics>().call(function, args);
    }
};

// A property read by a call without arguments and written by a call with the new value.
template <class T, class Read>
rt::Json property(T& value, const std::vector<rt::Json>& args, Read read, const std::string& name) {
    // No arguments means a read. A value that the reader rejects leaves the setting alone and
    // draws a warning: sessionContinueSeconds starts at 10, [30] makes it 30, and [2.5] is refused
    // by intArg because it is not whole, so the next read gives 30.
    if (args.empty()) return value;
    if (auto v = read(args, 0))
        value = static_cast<T>(*v);
    else
        rt::warn("analytics: " + name + " ignores the value " + rt::writeJson(args[0]));
    return nullptr;
}

}  // namespace

rt::Json SimulatedAnalytics::call(const std::string& function, const std::vector<rt::Json>& args) {
    // Recorded ahead of the checks and with the key unmasked, so calls() also holds unknown and
    // rejected calls.
    calls_.push_back({function, args});
    // The session's key is shown masked.
    std::vector<rt::Json> shown = args;
    if (function == "startSession" && !shown.empty() && shown[0].is_string())
        shown[0] = rt::masked(shown[0].get<std::string>());
    rt::traceEffect("analytics", function + " " + rt::writeJson(rt::Json(shown)));
    if (function == rt::service_extensions::IsSupported) return true;
    if (function == "flurryAgentVersion") return "simulated 1.0";
    if (function == "setAppVersion") {
        if (auto v = textArg(args, 0)) appVersion_ = *v;
        return nullptr;
    }
    if (function == "sessionContinueSeconds")
        return property(sessionContinueSeconds_, args, intArg, function);
    if (function == "secureTransportEnabled")
        return property(secureTransport_, args, boolArg, function);
    if (function == "eventLoggingEnabled") return property(eventLogging_, args, boolArg, function);
    if (function == "startSession") {
        const auto key = textArg(args, 0);
        // A missing, non-text or empty key leaves the state as it was: a session already open
        // stays open under its old key.
        if (!key || key->empty()) {
            rt::warn("analytics: no session without a key");
            return nullptr;
        }
        sessionOpen_ = true;
        sessionKey_ = *key;
        return nullptr;
    }
    if (function == "endSession") {
        // The key is kept, so sessionKey() still answers after the end.
        sessionOpen_ = false;
        return nullptr;
    }
    if (function == "logEvent" || function == "startTimedEvent") return logEvent(args);
    if (function == "endTimedEvent" || function == "logError" || function == "setUserId" ||
        function == "setUserAge" || function == "setUserGender" || function == "setLocation")
        return nullptr;
    rt::warn("analytics has no function \"" + function + "\"");
    return nullptr;
}

rt::Json SimulatedAnalytics::logEvent(const std::vector<rt::Json>& args) {
    const auto name = textArg(args, 0);
    // An event that does not qualify is dropped without a warning, but its call is already in
    // calls_.
    if (!name || !sessionOpen_ || !eventLogging_) return nullptr;
    events_.push_back({*name, args.size() > 1 ? args[1] : rt::Json()});
    return nullptr;
}

void addAnalytics(rt::Runtime& runtime) {
    runtime.extensions().add(rt::service_extensions::AnalyticsId, [](const std::string&) {
        return std::make_shared<AnalyticsLibrary>();
    });
}

}  // namespace headless::sim
