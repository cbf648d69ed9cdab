#pragma once
// The device's keys: Back never leaves the app but asks through the quit dialog; Menu toggles the
// debug monitor in a debug build. One per run.
#include <memory>

namespace rt {
class Event;
}

namespace fw {

class MovieMonitor;

class KeyboardManager {
public:
    static KeyboardManager& getInstance();

    // Listens for key presses on the stage. Key releases mean nothing to the app, so nothing
    // listens for them.
    void initialize();

    // The debug monitor once the Menu key has made it, else null.
    MovieMonitor* monitor() const { return monitor_.get(); }

private:
    void onKeyDown(rt::Event& event);
    void toggleMonitor();

    std::shared_ptr<MovieMonitor> monitor_;
};

}  // namespace fw
