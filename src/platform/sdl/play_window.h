#pragma once
// Plays the application in a window on the real clock: frames at the stage's frame rate, the
// window's input queued for the next frame, the stage drawn after each one.
#include <filesystem>

#include "platform/headless/app_host.h"

namespace sdl {

struct WindowRun {
    // When set, the stage is written here as a PNG once the app's clock reaches afterMs, and the
    // run ends.
    std::filesystem::path screenshot;
    double afterMs = 0;
};

// Runs the started application (whose runtime must be on the real clock) until the window is
// closed, the application exits or the screenshot is taken. Needs an open sdl::Video. Returns the
// program's exit status.
int playInWindow(headless::AppHost& host, const WindowRun& run);

}  // namespace sdl
