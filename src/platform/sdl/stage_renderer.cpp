#include "platform/sdl/stage_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/label_layout.h"
#include "platform/sdl/letterbox.h"
#include "runtime/event.h"

namespace sdl {
namespace {

// The part of a box that is on the stage, so that the caption of a panel pulled mostly off the
// stage stays readable on the edge that shows.
rt::Rect onStage(const rt::Rect& r) {
    const double x0 = std::max(r.x, 0.0), y0 = std::max(r.y, 0.0);
    const double x1 = std::min(r.x + r.width, double{kDesignWidth}),
                 y1 = std::min(r.y + r.height, double{kDesignHeight});
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// What a person reads on an object: its caption and, for clips with several frames, the state
// its current frame shows.
std::string label(const rt::DisplayObject& o) {
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&o);
    return rt::thingName(o.caption, mc && mc->totalFrames() > 1 ? mc->frameCaption() : std::string());
}

bool hasChildren(const rt::DisplayObject& o) {
    const auto* c = dynamic_cast<const rt::Container*>(&o);
    return c && c->numChildren() > 0;
}

bool listensForTaps(const rt::DisplayObject& o) {
    // A press, or a click (press and release on one object), which is heard on the release.
    return o.hasEventListener(rt::events::MouseDown) || o.hasEventListener(rt::events::MouseUp);
}

// A clip of no children of its own whose box covers the whole of its parent's: the parent's
// state laid over it, not a thing of its own.
bool coversParent(const rt::DisplayObject& child, const rt::DisplayObject& parent) {
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&child);
    if (!mc || mc->buttonMode || hasChildren(child) || parent.bounds->empty()) return false;
    const rt::Rect r = child.localMatrix().boundsOf(child.bounds);
    const rt::Rect& p = parent.bounds;
    constexpr double kSlack = 0.5;
    return r.x <= p.x + kSlack && r.y <= p.y + kSlack && r.x + r.width >= p.x + p.width - kSlack &&
           r.y + r.height >= p.y + p.height - kSlack;
}

constexpr double kBorder = 2;
constexpr double kRing = 3;
// The name under the pointer: how far from the pointer's tip, in design points, and how wide
// at most before it takes a second line.
constexpr double kPointerGap = 16;
constexpr double kPointerNameWidth = 260;
// A wide control's word starts this many of its heights from its left; a small one's stands in a
// strip this high along its foot.
constexpr double kWordIndent = 1.15;
constexpr double kFootWord = 17;

// Hotspots and items say what they are under their picture; backdrops and parts of a scene
// (shapes, containers) do not.
bool labelled(const rt::DisplayObject& o) {
    return o.kind() == rt::Kind::Button || o.kind() == rt::Kind::Clip;
}

// A slot with nothing in it has nothing to name either.
bool emptySlot(const rt::DisplayObject& o) {
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&o);
    return mc && mc->totalFrames() > 1 && mc->frameCaption() == "empty";
}

bool alwaysLabelled(const rt::DisplayObject& o) { return o.def() && o.def()->alwaysLabelled; }

// How a touch reaches o: whether every container above lets it through, and whether one of
// them below the stage listens.
TapReach reachOf(const rt::DisplayObject& o) {
    TapReach reach;
    for (const rt::Container* c = o.parent(); c && c->kind() != rt::Kind::Stage; c = c->parent()) {
        reach.childrenTake = reach.childrenTake && c->mouseChildren;
        reach.listened = reach.listened || listensForTaps(*c);
    }
    return reach;
}

}  // namespace

bool drawnTappable(const rt::DisplayObject& o, TapReach reach) {
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&o);
    if (o.kind() != rt::Kind::Button && !(mc && mc->buttonMode)) return false;
    if (!o.mouseEnabled || !reach.childrenTake) return false;
    if (!reach.listened && !listensForTaps(o)) return false;
    // A slot with nothing in it: its tap does nothing to see.
    return !emptySlot(o);
}

void StageRenderer::draw(rt::Stage& stage) {
    painter_.startRecording(scratch_);
    record(stage);
    painter_.stopRecording();
    play(scratch_);
}

void StageRenderer::record(rt::Stage& stage) {
    masks_.clear();
    for (const auto& o : stage.allObjects())
        if (o->mask) masks_.insert(o->mask.get());
    labelPlaces_.clear();
    painter_.clear(palette::Background);
    drawTree(stage, {}, 1, {}, false);
    if (pointer_) drawPointerName(stage, *pointer_);
}

void StageRenderer::play(const DrawList& list) {
    painter_.setView(list.view);
    playFrom(list, 0);
    painter_.endFrame();
    bitmaps_.endFrame();
    pictures_.endFrame();
}

size_t StageRenderer::playFrom(const DrawList& list, size_t i) {
    using Op = DrawCommand::Op;
    for (; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        switch (c.op) {
            case Op::Clear:
                painter_.clear(c.colour);
                break;
            case Op::Fill:
                painter_.fill(c.rect, c.m, c.colour, c.alpha);
                break;
            case Op::Picture:
                painter_.image(c.texture, c.rect, c.m, c.alpha);
                break;
            case Op::Bitmap:
                if (SDL_Texture* t = bitmaps_.texture(*c.bitmap)) painter_.image(t, c.rect, c.m, c.alpha);
                break;
            case Op::Text:
                painter_.text(std::string(list.text(c)), c.rect, c.size, c.place, c.colour, c.alpha);
                break;
            case Op::BeginMask:
                layers_.drawMasked(c.mask, list.view, [&] { playFrom(list, i + 1); });
                i = c.end;
                break;
            case Op::EndMask:
                return i;
        }
    }
    return i;
}

void StageRenderer::drawTree(const rt::DisplayObject& o, const rt::Matrix& parent,
                             double parentAlpha, TapReach reach, bool overlay) {
    if (!o.visible || masks_.count(&o)) return;
    const double alpha = parentAlpha * o.alpha;
    if (alpha <= 0) return;
    const rt::Matrix m = parent * o.localMatrix();
    if (o.mask) {
        painter_.beginMask(MaskShape::of(*o.mask));
        drawUnmasked(o, m, alpha, reach, overlay);
        painter_.endMask();
    } else {
        drawUnmasked(o, m, alpha, reach, overlay);
    }
}

void StageRenderer::drawUnmasked(const rt::DisplayObject& o, const rt::Matrix& m, double alpha,
                                 TapReach reach, bool overlay) {
    if (overlay) {
        // A drawn highlight stands for the ring.
        if (!drawPicture(o, o.bounds, m, alpha)) drawOverlay(static_cast<const rt::MovieClip&>(o), m, alpha);
    } else
        drawObject(o, m, alpha, drawnTappable(o, reach));
    const auto* c = dynamic_cast<const rt::Container*>(&o);
    if (!c) return;
    const TapReach below{reach.childrenTake && c->mouseChildren,
                         reach.listened || (o.kind() != rt::Kind::Stage && listensForTaps(o))};
    for (const auto& child : c->children())
        drawTree(*child, m, alpha, below, o.kind() != rt::Kind::Stage && coversParent(*child, o));
}

void StageRenderer::drawObject(const rt::DisplayObject& o, const rt::Matrix& m, double alpha,
                               bool tappable) {
    if (o.bounds->empty()) return;
    switch (o.kind()) {
        case rt::Kind::Stage:
            return;
        case rt::Kind::Bitmap:
            if (const auto* b = dynamic_cast<const rt::Bitmap*>(&o))
                return drawBitmap(*b, m, alpha);
            break;
        default:
            break;
    }
    if (const auto* t = dynamic_cast<const rt::TextField*>(&o)) return drawTextField(*t, m, alpha);
    if (drawPicture(o, o.bounds, m, alpha)) {
        if (!labelled(o) || emptySlot(o)) return;
        if (alwaysLabelled(o))
            drawWord(label(o), o.bounds, m, alpha);
        else if (labels_)
            drawLabel(label(o), o.bounds, m, alpha);
        return;
    }
    drawBox(o, m, alpha, tappable);
}

bool StageRenderer::drawPicture(const rt::DisplayObject& o, const rt::Rect& bounds,
                                const rt::Matrix& m, double alpha) {
    const std::string& picture = o.shownPicture();
    if (picture.empty() || bounds.empty()) return false;
    // Its size on the target: the lengths of its edges under the view, turned or not.
    const rt::Matrix px = painter_.view().matrix() * m;
    const int w = static_cast<int>(std::lround(std::hypot(px.a, px.b) * bounds.width));
    const int h = static_cast<int>(std::lround(std::hypot(px.c, px.d) * bounds.height));
    if (w <= 0 || h <= 0) return true;  // too small to see: nothing of it shows
    SDL_Texture* t = pictures_.texture(picture, w, h);
    if (!t) return false;
    painter_.picture(t, picture, w, h, bounds, m, alpha);
    return true;
}

void StageRenderer::drawLabel(const std::string& text, const rt::Rect& bounds, const rt::Matrix& m,
                              double alpha) {
    // Upright by the box it covers on the stage, so that it reads on turned tiles.
    const PlacedLabel p = labelPlaces_.place(text, onStage(m.boundsOf(bounds)));
    if (p.text.empty()) return;
    painter_.fill(p.strip, {}, palette::LabelFill, alpha);
    painter_.text(p.text, p.strip, TextSize::Label, TextPlace::Centre, palette::LabelText, alpha);
}

void StageRenderer::drawWord(const std::string& text, const rt::Rect& bounds, const rt::Matrix& m,
                             double alpha) {
    // The word is part of the control, light on a soft shadow so that it reads on any colour: a
    // wide control draws its icon in the square at its left and its word beside it, a small one
    // its word along its foot.
    const rt::Rect box = onStage(m.boundsOf(bounds));
    if (box.empty()) return;
    const bool wide = box.width >= 2 * box.height;
    const rt::Rect area = wide ? rt::Rect{box.x + kWordIndent * box.height, box.y,
                                          box.width - kWordIndent * box.height - 4, box.height}
                               : rt::Rect{box.x, box.y + box.height - kFootWord, box.width, kFootWord};
    const TextSize size = wide ? TextSize::Word : TextSize::Label;
    const rt::Rect shadow{area.x + 1, area.y + 1, area.width, area.height};
    painter_.text(text, shadow, size, TextPlace::Centre, palette::WordShadow, alpha);
    painter_.text(text, area, size, TextPlace::Centre, palette::WordText, alpha);
}

void StageRenderer::drawPointerName(rt::Stage& stage, rt::Point at) {
    // The thing the touch would reach: the target, or the hotspot or slot it is part of (a
    // slot's highlight lies over the slot).
    const rt::DisplayObject* o = stage.hitTest(at).target;
    while (o && o != &stage && !drawnTappable(*o, reachOf(*o))) o = o->parent();
    if (!o || o == &stage) return;
    const std::string text = label(*o);
    if (text.empty() || !painter_.hasText()) return;
    // Beside the pointer, down and to the right, or where the stage leaves room.
    const TextLayout l = painter_.layout(text, {0, 0, kPointerNameWidth, 0}, TextSize::Caption, TextPlace::Centre);
    const double s = painter_.view().scale();
    const double w = l.width / s + 10, h = l.height / s + 4;
    double x = at.x + kPointerGap, y = at.y + kPointerGap;
    if (x + w > kDesignWidth) x = std::max(0.0, at.x - kPointerGap / 2 - w);
    if (y + h > kDesignHeight) y = std::max(0.0, at.y - kPointerGap / 2 - h);
    const rt::Rect box{x, y, w, h};
    painter_.fill(box, {}, palette::LabelFill);
    std::string lines;
    for (const auto& line : l.lines) lines += (lines.empty() ? "" : "\n") + line;
    painter_.text(lines, box, TextSize::Caption, TextPlace::Centre, palette::LabelText);
}

void StageRenderer::drawBox(const rt::DisplayObject& o, const rt::Matrix& m, double alpha,
                            bool tappable) {
    painter_.fill(o.bounds, m, tappable ? palette::ButtonFill : palette::BoxFill, alpha);
    painter_.frame(o.bounds, m, kBorder, tappable ? palette::ButtonBorder : palette::BoxBorder,
                   alpha);
    painter_.text(label(o), onStage(m.boundsOf(o.bounds)), TextSize::Caption,
                  hasChildren(o) ? TextPlace::Top : TextPlace::Centre,
                  tappable ? palette::ButtonText : palette::Text, alpha);
}

void StageRenderer::drawOverlay(const rt::MovieClip& o, const rt::Matrix& m, double alpha) {
    // Inside the parent's edge, which stays in sight.
    const rt::Rect& b = o.bounds;
    if (o.currentFrame() != 1)
        painter_.frame({b.x + kBorder, b.y + kBorder, b.width - 2 * kBorder, b.height - 2 * kBorder},
                       m, kRing, palette::Ring, alpha);
}

void StageRenderer::drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha) {
    painter_.text(t.text, onStage(m.boundsOf(t.bounds)), TextSize::Caption, TextPlace::Centre,
                  palette::Text, alpha);
}

void StageRenderer::drawBitmap(const rt::Bitmap& b, const rt::Matrix& m, double alpha) {
    if (!b.bitmapData()) return;
    const rt::Rect r = b.bitmapData()->rect();
    // A drawn picture (the splash) holds its own title.
    if (drawPicture(b, r, m, alpha)) return;
    if (r.empty()) return;
    painter_.bitmap(*b.bitmapData(), r, m, alpha);
    // A picture's caption is its title, over it.
    if (!b.caption.empty())
        painter_.text(b.caption, onStage(m.boundsOf(r)), TextSize::Title, TextPlace::Centre,
                      palette::Text, alpha);
}

}  // namespace sdl
