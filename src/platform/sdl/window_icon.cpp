/*
 * Rasterises the embedded SVG text through a read-only memory stream, which is closed whether or
 * not drawing succeeds.
 */
#include "platform/sdl/window_icon.h"

#include <SDL_image.h>

namespace sdl {

SDL_Surface* makeWindowIcon() {
    SDL_RWops* in = SDL_RWFromConstMem(kWindowIconSvg.data(), static_cast<int>(kWindowIconSvg.size()));
    if (!in) return nullptr;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, kWindowIconSize, kWindowIconSize);
    SDL_RWclose(in);
    return icon;
}

}  // namespace sdl
