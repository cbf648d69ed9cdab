#pragma once
// What the desktop's window manager does for the window, where SDL does not say.
#include <SDL.h>

namespace sdl {

// Whether a window manager makes the window full screen when SDL asks it to. Under X that is one
// that says it does (_NET_WM_STATE_FULLSCREEN among the root window's _NET_SUPPORTED); with none,
// as on a bare X server, the request changes nothing on screen, while SDL takes the window for
// the display's size. Other video drivers make full screen themselves.
bool managerDoesFullScreen(SDL_Window* window);

}  // namespace sdl
