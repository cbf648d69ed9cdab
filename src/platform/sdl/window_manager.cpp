/*
 * Searches the X root window's list of supported hints for full screen; a failed window query
 * counts as true, a failed property read as false.
 */
#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

namespace sdl {

bool managerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* x = info.info.x11.display;
    // With True no atom is created: a name nobody has interned gives None, so it cannot be listed.
    const Atom supported = XInternAtom(x, "_NET_SUPPORTED", True);
    const Atom fullscreen = XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullscreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &left, &data) != Success)
        return false;
    // Xlib hands back format 32 items as longs, even where long has 64 bits, which matches Atom.
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    const bool does = data && format == 32 && std::find(atoms, atoms + count, fullscreen) != atoms + count;
    if (data) XFree(data);
    return does;
}

}  // namespace sdl
