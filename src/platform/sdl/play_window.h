#pragma once
// Plays the application in a window: a person's run on the real clock (frames at the stage's
// frame rate, the window's input queued for the next frame, the stage drawn after each one), or
// a play script's run (see script_player.h).
#include <filesystem>
#include <vector>

#include "platform/headless/app_host.h"
#include "platform/headless/script.h"

namespace sdl {

struct WindowRun {
    // When set, the stage is written here as a PNG and the run ends: once the app's clock reaches
    // afterMs, or with a script, when the script ends.
    std::filesystem::path screenshot;
    double afterMs = 0;
    // When set, the window plays these commands in place of a person (its app must then be on
    // the virtual clock), with the app's clock running speed times as fast as the real one.
    const std::vector<headless::Command>* script = nullptr;
    double speed = 1;
};

// Runs the started application until the window is closed, the application exits, the screenshot
// is taken or the script ends. The application's runtime must be on the real clock for a person's
// run. Needs an open sdl::Video. Returns the program's exit status (a script's as headless).
int playInWindow(headless::AppHost& host, const WindowRun& run);

}  // namespace sdl
