#pragma once
// The application as the device sees it: in front or away, whether it keeps the screen awake,
// and its request to exit. One per runtime (Runtime::service<AppLifecycle>()).
namespace rt {

enum class SystemIdleMode { Normal, KeepAwake };

class AppLifecycle {
public:
    // In front until the device says otherwise.
    bool active() const { return active_; }
    // Called by the runtime as an activate or deactivate notification arrives, before any
    // listener hears it, so that listeners already see the new state.
    void setActive(bool active) { active_ = active; }

    SystemIdleMode systemIdleMode() const { return idleMode_; }
    void setSystemIdleMode(SystemIdleMode mode);
    bool keepsScreenAwake() const { return idleMode_ == SystemIdleMode::KeepAwake; }

    // Ends the application: noted here and passed to the runtime, whose loop then stops.
    void exit(int code = 0);
    bool exitAsked() const { return exitAsked_; }
    int exitCode() const { return exitCode_; }

private:
    bool active_ = true;
    SystemIdleMode idleMode_ = SystemIdleMode::Normal;
    bool exitAsked_ = false;
    int exitCode_ = 0;
};

}  // namespace rt
