#pragma once
// Draws the display tree: every visible object, back to front, as its picture where it shows one
// (with its name as a small label on hotspots and items while the labels are shown, and always on
// the controls that need their word), else as a box in the colours of its kind with its caption
// (bitmaps as their pixels and caption), masked objects through their masks, what takes a tap
// now in the colours of buttons, and the name of what takes a tap under the pointer beside it.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/sdl/bitmap_textures.h"
#include "platform/sdl/label_layout.h"
#include "platform/sdl/mask_layers.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/picture_textures.h"
#include "runtime/bitmap.h"
#include "runtime/display.h"

namespace sdl {

// Whether an object takes a tap now, as far as its place in the tree tells: a button, or a clip
// acting as one, drawn as tappable only when a tap on it would reach a listener.
struct TapReach {
    // Every container above lets its children take the pointer.
    bool childrenTake = true;
    // Something above it, below the stage, listens for taps.
    bool listened = false;
};

// Whether o, reached as reach says, is drawn as something to tap: a button or a clip in button
// mode that takes the pointer and whose tap something (it or a parent below the stage) listens
// for, unless it is a slot's empty frame.
bool drawnTappable(const rt::DisplayObject& o, TapReach reach);

class StageRenderer {
public:
    // Pictures are read from artDir (assets/art); none without it.
    explicit StageRenderer(Painter& painter, std::filesystem::path artDir = {})
        : painter_(painter), bitmaps_(painter.renderer()), layers_(painter.renderer()),
          pictures_(painter.renderer(), std::move(artDir)), labelPlaces_(painter) {}

    // The names of every hotspot and item over their pictures, off by default.
    void setLabels(bool on) { labels_ = on; }
    // Where the pointer stands on the stage, in design points; none when it is off the stage or
    // is a finger (nothing hovers).
    void setPointer(std::optional<rt::Point> at) { pointer_ = at; }
    const PictureTextures& pictures() const { return pictures_; }

    // The whole stage into the painter's current target, through its view.
    void draw(rt::Stage& stage);
    // The same as commands added to the painter's recording (see Painter::startRecording).
    void record(rt::Stage& stage);
    // Draws a recorded frame into the painter's current target, through the list's view.
    void play(const DrawList& list);

private:
    // overlay: o is a clip laid over the whole of its parent, which shows the parent's state (a
    // slot's highlight): it leaves the parent's look and caption in sight, and is drawn as a ring
    // when it has left its first frame.
    void drawTree(const rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha,
                  TapReach reach, bool overlay);
    // The object and its children, placed by m, with its mask left to the caller.
    void drawUnmasked(const rt::DisplayObject& o, const rt::Matrix& m, double alpha, TapReach reach,
                      bool overlay);
    // One object's own look, without its children; m places it on the stage.
    void drawObject(const rt::DisplayObject& o, const rt::Matrix& m, double alpha, bool tappable);
    void drawOverlay(const rt::MovieClip& o, const rt::Matrix& m, double alpha);
    void drawBox(const rt::DisplayObject& o, const rt::Matrix& m, double alpha, bool tappable);
    void drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha);
    void drawBitmap(const rt::Bitmap& b, const rt::Matrix& m, double alpha);
    // The word of a control that needs one, written on it.
    void drawWord(const std::string& text, const rt::Rect& bounds, const rt::Matrix& m, double alpha);
    // The name of what a tap at the point would reach, beside it; nothing where a tap reaches
    // nothing.
    void drawPointerName(rt::Stage& stage, rt::Point at);
    // The object's picture over its bounds, at the size in pixels it has on the target; false
    // when it shows none or the picture cannot be read.
    bool drawPicture(const rt::DisplayObject& o, const rt::Rect& bounds, const rt::Matrix& m,
                     double alpha);
    void drawLabel(const std::string& text, const rt::Rect& bounds, const rt::Matrix& m,
                   double alpha);

    // Plays the commands from index i up to the end of the mask they are in (or of the list);
    // the index where it stopped.
    size_t playFrom(const DrawList& list, size_t i);

    Painter& painter_;
    BitmapTextures bitmaps_;
    MaskLayers layers_;
    PictureTextures pictures_;
    bool labels_ = false;
    std::optional<rt::Point> pointer_;
    LabelPlacer labelPlaces_;
    // Objects that mask another are not drawn themselves.
    std::unordered_set<const rt::DisplayObject*> masks_;
    DrawList scratch_;
};

}  // namespace sdl
