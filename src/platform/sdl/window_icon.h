#pragma once
// The window's icon, drawn here: a door in the game's orange on the splash's dark blue.
#include <SDL.h>

namespace sdl {

// A new surface of the icon (the caller frees it); null when SDL cannot make one.
SDL_Surface* makeWindowIcon();

}  // namespace sdl
