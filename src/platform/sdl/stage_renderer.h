#pragma once
// Draws the display tree as placeholder art: every visible object, back to front, as a box in
// the colours of its kind with its caption, and the scene caption of the root timeline's frame.
#include <string>
#include <unordered_set>

#include "platform/sdl/painter.h"
#include "runtime/display.h"

namespace sdl {

class StageRenderer {
public:
    explicit StageRenderer(Painter& painter) : painter_(painter) {}

    // The whole stage into the painter's current target; scene is the timeline whose frame
    // caption names the scene (none: no caption).
    void draw(rt::Stage& stage, const rt::MovieClip* scene);

private:
    void drawTree(const rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha);
    // One object's own look, without its children; m places it on the stage.
    void drawObject(const rt::DisplayObject& o, const rt::Matrix& m, double alpha);
    void drawBox(const rt::DisplayObject& o, const rt::Matrix& m, double alpha, bool tappable);
    void drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha);
    void drawSceneCaption(const std::string& caption);

    Painter& painter_;
    // Objects that mask another are not drawn themselves.
    std::unordered_set<const rt::DisplayObject*> masks_;
};

}  // namespace sdl
