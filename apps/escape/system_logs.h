#pragma once
// The system libraries under the window print lines of their own on standard error when there is
// no display or no sound card (Wayland's "XDG_RUNTIME_DIR is invalid or not set", eight lines of
// ALSA's), where the program prints one clear line of its own. This turns them off, or with trace
// shows them as trace lines.
namespace escape {

void quietSystemLibraries(bool trace);

}  // namespace escape
