#pragma once
// What the app hands to the device's browser, store app or share sheet, shown for a few seconds
// as a notice near the foot of the stage ("Would open: URL"). Nothing is opened by itself: a web
// link goes to the browser only when the player presses Enter or O while its notice shows, and
// then through SDL_OpenURL, which hands the address to the desktop as one argument and never
// builds a shell command line from it.
#include <SDL.h>

#include <string>

#include "platform/sdl/painter.h"
#include "runtime/links.h"
#include "runtime/runtime.h"

namespace sdl {

class LinkNotice {
public:
    static constexpr double kShowMs = 5000;

    LinkNotice(rt::Runtime& runtime, rt::LinkOpener& links);
    ~LinkNotice();
    LinkNotice(const LinkNotice&) = delete;
    LinkNotice& operator=(const LinkNotice&) = delete;

    bool showing() const;
    void draw(Painter& painter) const;
    // Opens the shown web link on Enter or O; whether the key was taken.
    bool key(SDL_Keycode key);

    // The notice's box on the stage.
    static rt::Rect box();

private:
    rt::Runtime& runtime_;
    rt::LinkOpener& links_;
    std::string text_;
    std::string webLink_;  // empty when what is shown is no web link
    double untilMs_ = 0;
};

}  // namespace sdl
