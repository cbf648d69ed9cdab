#include "platform/sdl/stage_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/letterbox.h"
#include "runtime/event.h"

namespace sdl {
namespace {

// The upright box around a transformed rectangle: captions stay readable on turned objects.
rt::Rect uprightBox(const rt::Rect& r, const rt::Matrix& m) {
    const rt::Point c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}),
                            m.apply({r.x, r.y + r.height}),
                            m.apply({r.x + r.width, r.y + r.height})};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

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
    std::string s = o.caption;
    if (const auto* mc = dynamic_cast<const rt::MovieClip*>(&o); mc && mc->totalFrames() > 1) {
        const std::string state = mc->frameCaption();
        if (!state.empty()) s += (s.empty() ? "" : "\n") + state;
    }
    return s;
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
    const rt::Rect r = uprightBox(child.bounds, child.localMatrix());
    const rt::Rect& p = parent.bounds;
    constexpr double kSlack = 0.5;
    return r.x <= p.x + kSlack && r.y <= p.y + kSlack && r.x + r.width >= p.x + p.width - kSlack &&
           r.y + r.height >= p.y + p.height - kSlack;
}

constexpr double kBorder = 2;
constexpr double kRing = 3;
// A label's strip along the bottom of a picture, in design points.
constexpr double kLabelHeight = 15;

// Hotspots and items say what they are under their picture; backdrops and parts of a scene
// (shapes, containers) do not.
bool labelled(const rt::DisplayObject& o) {
    return o.kind() == rt::Kind::Button || o.kind() == rt::Kind::Clip;
}

}  // namespace

bool drawnTappable(const rt::DisplayObject& o, TapReach reach) {
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&o);
    if (o.kind() != rt::Kind::Button && !(mc && mc->buttonMode)) return false;
    if (!o.mouseEnabled || !reach.childrenTake) return false;
    if (!reach.listened && !listensForTaps(o)) return false;
    // A slot with nothing in it: its tap does nothing to see.
    if (mc && mc->totalFrames() > 1 && mc->frameCaption() == "empty") return false;
    return true;
}

void StageRenderer::draw(rt::Stage& stage, const rt::MovieClip* scene) {
    painter_.startRecording(scratch_);
    record(stage, scene);
    painter_.stopRecording();
    play(scratch_);
}

void StageRenderer::record(rt::Stage& stage, const rt::MovieClip* scene) {
    masks_.clear();
    for (const auto& o : stage.allObjects())
        if (o->mask) masks_.insert(o->mask.get());
    painter_.clear(palette::Background);
    drawTree(stage, {}, 1, {}, false);
    if (scene) drawSceneCaption(scene->frameCaption());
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
        if (labelled(o)) {
            std::string text = label(o);
            std::replace(text.begin(), text.end(), '\n', ' ');
            drawLabel(text, o.bounds, m, alpha);
        }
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
    if (!labels_ || text.empty()) return;
    // Upright along the bottom of the box it covers on the stage, so that it reads on turned tiles.
    const rt::Rect box = onStage(uprightBox(bounds, m));
    if (box.empty()) return;
    const double h = std::min(kLabelHeight, box.height / 2);
    const rt::Rect strip{box.x, box.y + box.height - h, box.width, h};
    painter_.fill(strip, {}, palette::LabelFill, alpha);
    painter_.text(text, strip, TextSize::Label, TextPlace::Centre, palette::LabelText, alpha);
}

void StageRenderer::drawBox(const rt::DisplayObject& o, const rt::Matrix& m, double alpha,
                            bool tappable) {
    painter_.fill(o.bounds, m, tappable ? palette::ButtonFill : palette::BoxFill, alpha);
    painter_.frame(o.bounds, m, kBorder, tappable ? palette::ButtonBorder : palette::BoxBorder,
                   alpha);
    painter_.text(label(o), onStage(uprightBox(o.bounds, m)), TextSize::Caption,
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
    painter_.text(t.text, onStage(uprightBox(t.bounds, m)), TextSize::Caption, TextPlace::Centre,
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
        painter_.text(b.caption, onStage(uprightBox(r, m)), TextSize::Title, TextPlace::Centre,
                      palette::Text, alpha);
}

void StageRenderer::drawSceneCaption(const std::string& caption) {
    const rt::Point size = painter_.measure(caption, TextSize::Scene);
    if (size.x <= 0) return;
    const rt::Rect tab{0, 0, std::min<double>(size.x + 12, kDesignWidth), size.y + 6};
    painter_.fill(tab, {}, palette::SceneTab);
    painter_.text(caption, tab, TextSize::Scene, TextPlace::Left, palette::SceneText);
}

}  // namespace sdl
