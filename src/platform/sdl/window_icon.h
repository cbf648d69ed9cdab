#pragma once
// The window's icon: the game's icon picture (apps/escape/escape.svg, installed for the desktop
// as well), built into the program and drawn at the size a window icon is given.
#include <SDL.h>

#include <string_view>

namespace sdl {

// The icon picture's SVG text.
extern const std::string_view kWindowIconSvg;

// The side of the icon a window is given, in pixels.
inline constexpr int kWindowIconSize = 64;

// A new surface of the icon (the caller frees it); null when it cannot be drawn.
SDL_Surface* makeWindowIcon();

}  // namespace sdl
