#pragma once
// Draws the display tree as placeholder art: every visible object, back to front, as a box in
// the colours of its kind with its caption (bitmaps as their pixels, masked objects through
// their masks), and the scene caption of the root timeline's frame.
#include <string>
#include <unordered_set>

#include "platform/sdl/bitmap_textures.h"
#include "platform/sdl/mask_layers.h"
#include "platform/sdl/painter.h"
#include "runtime/bitmap.h"
#include "runtime/display.h"

namespace sdl {

class StageRenderer {
public:
    explicit StageRenderer(Painter& painter)
        : painter_(painter), bitmaps_(painter.renderer()), layers_(painter.renderer()) {}

    // The whole stage into the painter's current target; scene is the timeline whose frame
    // caption names the scene (none: no caption).
    void draw(rt::Stage& stage, const rt::MovieClip* scene);

private:
    void drawTree(const rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha);
    // The object and its children, placed by m, with its mask left to the caller.
    void drawUnmasked(const rt::DisplayObject& o, const rt::Matrix& m, double alpha);
    // One object's own look, without its children; m places it on the stage.
    void drawObject(const rt::DisplayObject& o, const rt::Matrix& m, double alpha);
    void drawBox(const rt::DisplayObject& o, const rt::Matrix& m, double alpha, bool tappable);
    void drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha);
    void drawBitmap(const rt::Bitmap& b, const rt::Matrix& m, double alpha);
    void drawSceneCaption(const std::string& caption);

    Painter& painter_;
    BitmapTextures bitmaps_;
    MaskLayers layers_;
    // Objects that mask another are not drawn themselves.
    std::unordered_set<const rt::DisplayObject*> masks_;
};

}  // namespace sdl
