/*
 * Starts an X server in the background through a shell script, then works on it as an ordinary
 * client over one Xlib connection. The constructor and the script meet in the temporary folder:
 * the script writes the display there, the constructor polls for it, and the server is held while
 * the folder exists. The other methods use the connection without testing it, so ok() has to be
 * checked first.
 */
#ifdef ESCAPE_WINDOW
#include "program/bare_x.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <fstream>

#include "program/shell.h"

namespace programtest {
namespace {

// An X error (a window gone while it was looked at) fails the call, not the whole test program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Searches the window tree depth first from w. A window with the right name that is not viewable
// yet does not end the search: its children are still looked at.
std::optional<::Window> named(Display* x, ::Window w, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(x, w, &title) && title) {
        const bool found = name == title;
        XFree(title);
        XWindowAttributes a;
        if (found && XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable) return w;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, w, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<::Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) found = named(x, children[i], name);
    if (children) XFree(children);
    return found;
}

// The 8 bits of a colour in a pixel, by the visual's mask of it.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    // Dividing by the mask's lowest set bit moves the channel down: pixel 0x123456 with mask
    // 0xff00 gives 0x3400 / 0x100 = 0x34.
    return static_cast<unsigned char>((pixel & mask) / (mask & (~mask + 1)));
}

}  // namespace

BareX::BareX(int width, int height) {
    const auto& dir = folder_.path;
    // Under the server, a script tells its display and holds it while the test's folder is there
    // (two minutes at most, should the test not end well).
    std::ofstream(dir / "hold.sh") << "echo \"$DISPLAY\" >\"$1/display.new\" && mv \"$1/display.new\" \"$1/display\"\n"
                                      "for i in $(seq 1200); do [ -d \"$1\" ] || exit 0; sleep 0.1; done\n";
    std::string out;
    runShell("(" + std::string(ESCAPE_SOURCE_DIR) + "/tests/virtual_x.sh " + std::to_string(width) + "x" +
                 std::to_string(height) + "x24 sh " + (dir / "hold.sh").string() + " " + dir.string() +
                 ") >/dev/null 2>&1 &",
             out);
    // Up to 200 looks 50 ms apart, about ten seconds. The script renames a finished file into
    // place, so the display is never read half written.
    for (int i = 0; i < 200 && display_.empty(); ++i) {
        std::ifstream(dir / "display") >> display_;
        if (display_.empty()) ::usleep(50000);
    }
    if (display_.empty()) return;
    // The handler holds for the whole process; Xlib's default one would exit the program on an
    // error.
    XSetErrorHandler(ignoreError);
    x_ = XOpenDisplay(display_.c_str());
}

BareX::~BareX() {
    if (x_) XCloseDisplay(x_);
}

ScreenRect BareX::screen() const {
    return {0, 0, DisplayWidth(x_, DefaultScreen(x_)), DisplayHeight(x_, DefaultScreen(x_))};
}

std::optional<unsigned long> BareX::waitForWindow(const std::string& name, int limitSeconds) {
    // The default of 30 seconds gives 300 looks; a limit of 0 gives none.
    for (int i = 0; i < limitSeconds * 10; ++i) {
        if (const auto w = named(x_, DefaultRootWindow(x_), name)) return *w;
        ::usleep(100000);
    }
    return std::nullopt;
}

ScreenRect BareX::geometry(unsigned long window) {
    XWindowAttributes a;
    ::Window child = 0;
    ScreenRect r;
    // The attributes' own x and y are relative to the parent window, so the position comes from
    // translating the window's origin to the root.
    if (!XGetWindowAttributes(x_, window, &a) ||
        !XTranslateCoordinates(x_, window, DefaultRootWindow(x_), 0, 0, &r.x, &r.y, &child))
        return {};
    r.width = a.width;
    r.height = a.height;
    return r;
}

void BareX::pressKey(unsigned long window, const std::string& key) {
    XKeyEvent e{};
    e.display = x_;
    e.window = window;
    e.root = DefaultRootWindow(x_);
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(x_, XStringToKeysym(key.c_str()));
    e.type = KeyPress;
    XSendEvent(x_, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&e));
    e.type = KeyRelease;
    XSendEvent(x_, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    // Xlib buffers requests; without the flush the events could wait for a later call.
    XFlush(x_);
}

std::vector<unsigned char> BareX::read(const ScreenRect& r) {
    std::vector<unsigned char> rgb;
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (!image) return rgb;
    rgb.reserve(static_cast<size_t>(r.width) * r.height * 3);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            rgb.insert(rgb.end(), {channel(p, image->red_mask), channel(p, image->green_mask),
                                   channel(p, image->blue_mask)});
        }
    XDestroyImage(image);
    return rgb;
}

}  // namespace programtest
#endif
