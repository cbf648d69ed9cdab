#pragma once
// The device's open dialog, drawn over everything: the stage dimmed, a panel with the title,
// the message and the buttons. A click on a button presses it; the stage hears nothing while a
// dialog is open.
#include <vector>

#include "platform/sdl/painter.h"
#include "runtime/dialogs.h"

namespace sdl {

class DialogOverlay {
public:
    explicit DialogOverlay(rt::Dialogs& dialogs);
    ~DialogOverlay();
    DialogOverlay(const DialogOverlay&) = delete;
    DialogOverlay& operator=(const DialogOverlay&) = delete;

    bool open() const { return dialogs_.current() != nullptr; }
    void draw(Painter& painter) const;
    // A button is pressed when the pointer goes down and comes up on it.
    void press(rt::Point p);
    void release(rt::Point p);

    // Where a dialog with this many buttons puts its parts, in design points; buttons go in
    // rows of three (more when there are very many).
    struct Layout {
        rt::Rect panel;
        rt::Rect title;
        rt::Rect message;
        std::vector<rt::Rect> buttons;
    };
    static Layout layout(size_t buttons);

private:
    // The button (from 1) at p, or 0.
    int buttonAt(rt::Point p) const;

    rt::Dialogs& dialogs_;
    int pressed_ = 0;
};

}  // namespace sdl
