#pragma once
// Where the name of a thing stands on the stage: in a strip along the foot of the thing's box, on
// one line or two, or below the box (or above it, at the stage's foot) when two lines would hide
// more than its lower half, and never over a name placed before when another place is free. The
// text is never made smaller for it: a name that needs more than two lines, or holds a word wider
// than the thing, does not fit, and that is for the content to mend.
#include <string>
#include <vector>

#include "platform/sdl/painter.h"
#include "runtime/geometry.h"

namespace sdl {

struct PlacedLabel {
    // The strip in design points, and its text broken into its lines.
    rt::Rect strip;
    std::string text;
    int lines = 0;
    // No word wider than the thing, and two lines at most.
    bool fits = true;
    // Every place left for it lay over a name placed before.
    bool overAnother = false;
};

class LabelPlacer {
public:
    explicit LabelPlacer(Painter& painter) : painter_(painter) {}

    // Forgets the names placed so far (a new frame).
    void clear() { placed_.clear(); }
    // Places the name of the thing whose box on the stage is box; nothing for an empty text or a
    // box off the stage.
    PlacedLabel place(const std::string& text, const rt::Rect& box);

private:
    Painter& painter_;
    std::vector<rt::Rect> placed_;
};

}  // namespace sdl
