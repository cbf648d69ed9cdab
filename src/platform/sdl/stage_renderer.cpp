#include "platform/sdl/stage_renderer.h"

#include <algorithm>

#include "platform/sdl/exact_fit.h"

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

constexpr double kBorder = 2;

}  // namespace

void StageRenderer::draw(rt::Stage& stage, const rt::MovieClip* scene) {
    masks_.clear();
    for (const auto& o : stage.allObjects())
        if (o->mask) masks_.insert(o->mask.get());
    painter_.clear(palette::Background);
    drawTree(stage, {}, 1);
    if (scene) drawSceneCaption(scene->frameCaption());
    painter_.endFrame();
}

void StageRenderer::drawTree(const rt::DisplayObject& o, const rt::Matrix& parent,
                             double parentAlpha) {
    if (!o.visible || masks_.count(&o)) return;
    const double alpha = parentAlpha * o.alpha;
    if (alpha <= 0) return;
    const rt::Matrix m = parent * o.localMatrix();
    drawObject(o, m, alpha);
    if (const auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) drawTree(*child, m, alpha);
}

void StageRenderer::drawObject(const rt::DisplayObject& o, const rt::Matrix& m, double alpha) {
    if (o.bounds.empty()) return;
    switch (o.kind()) {
        case rt::Kind::Stage:
            return;
        case rt::Kind::Button:
            return drawBox(o, m, alpha, true);
        default:
            break;
    }
    if (const auto* t = dynamic_cast<const rt::TextField*>(&o)) return drawTextField(*t, m, alpha);
    const auto* mc = dynamic_cast<const rt::MovieClip*>(&o);
    drawBox(o, m, alpha, mc && mc->buttonMode);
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

void StageRenderer::drawTextField(const rt::TextField& t, const rt::Matrix& m, double alpha) {
    painter_.text(t.text, onStage(uprightBox(t.bounds, m)), TextSize::Caption, TextPlace::Centre,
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
