#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sdl {
namespace {

bool same(const rt::Rect& a, const rt::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool same(const rt::Matrix& a, const rt::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool same(const MaskShape& a, const MaskShape& b) {
    return same(a.toStage, b.toStage) && same(a.bounds, b.bounds) &&
           same(a.stageBounds, b.stageBounds) && a.bitmap == b.bitmap && a.version == b.version;
}

}  // namespace

MaskShape MaskShape::of(const rt::DisplayObject& mask) {
    MaskShape s{mask.concatenatedMatrix(), mask.bounds, mask.stageBounds()};
    if (const auto* b = dynamic_cast<const rt::Bitmap*>(&mask); b && b->bitmapData()) {
        s.bitmap = b->bitmapData().get();
        s.version = s.bitmap->version();
    } else if (b) {
        // A bitmap mask without pixels lets nothing show: an empty bitmap stands for it.
        static const rt::BitmapData kNone(0, 0);
        s.bitmap = &kNone;
        s.version = kNone.version();
    }
    return s;
}

void DrawList::reset(const Letterbox& v) {
    view = v;
    commands.clear();
    chars_.clear();
}

DrawCommand& DrawList::add(DrawCommand::Op op) {
    DrawCommand& c = commands.emplace_back();
    c.op = op;
    return c;
}

void DrawList::setText(DrawCommand& c, std::string_view text) {
    c.textAt = static_cast<std::uint32_t>(chars_.size());
    c.textSize = static_cast<std::uint32_t>(text.size());
    chars_.append(text);
}

namespace {

bool sameCommand(const DrawList& la, const DrawCommand& a, const DrawList& lb, const DrawCommand& b) {
    using Op = DrawCommand::Op;
    if (a.op != b.op) return false;
    switch (a.op) {
        case Op::Clear:
            return a.colour == b.colour;
        case Op::Fill:
            return a.colour == b.colour && a.alpha == b.alpha && same(a.rect, b.rect) && same(a.m, b.m);
        case Op::Picture:
            if (a.width != b.width || a.height != b.height || la.text(a) != lb.text(b)) return false;
            [[fallthrough]];
        case Op::Bitmap:
            return a.bitmap == b.bitmap && a.version == b.version && a.alpha == b.alpha &&
                   same(a.rect, b.rect) && same(a.m, b.m);
        case Op::Text:
            return a.size == b.size && a.place == b.place && a.colour == b.colour &&
                   a.alpha == b.alpha && same(a.rect, b.rect) && la.text(a) == lb.text(b);
        case Op::BeginMask:
            return a.end == b.end && same(a.mask, b.mask);
        case Op::EndMask:
            return true;
    }
    return false;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// The target's pixels a command may touch, with two to spare all round for the smoothing and
// rounding of edges; a clear touches all of them.
SDL_Rect pixelsOf(const DrawCommand& c, const Letterbox& view) {
    using Op = DrawCommand::Op;
    const SDL_Rect all{0, 0, view.width, view.height};
    rt::Matrix m = view.matrix();
    rt::Rect r = c.rect;
    switch (c.op) {
        case Op::Fill:
        case Op::Picture:
        case Op::Bitmap:
            m = m * c.m;
            break;
        case Op::Text:
            break;
        case Op::BeginMask:
            // Nothing drawn through a mask shows outside the mask's box.
            r = c.mask.stageBounds;
            break;
        case Op::Clear:
        case Op::EndMask:
            return c.op == Op::Clear ? all : SDL_Rect{0, 0, 0, 0};
    }
    const rt::Rect placed = m.boundsOf(r);
    const double x0 = placed.x, y0 = placed.y, x1 = placed.x + placed.width, y1 = placed.y + placed.height;
    if (!(x0 <= x1 && y0 <= y1)) return all;  // not a number
    const auto at = [](double v, int limit) { return static_cast<int>(std::clamp(v, 0.0, double(limit))); };
    const int left = at(std::floor(x0) - 2, view.width), top = at(std::floor(y0) - 2, view.height);
    const int right = at(std::ceil(x1) + 2, view.width), bottom = at(std::ceil(y1) + 2, view.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The target's pixels where a mask shows otherwise than before, when only its bitmap's pixels
// changed and the bitmap still knows where; none otherwise.
std::optional<SDL_Rect> pixelsWiped(const MaskShape& now, const MaskShape& before, const Letterbox& view) {
    if (!now.bitmap || now.bitmap != before.bitmap || !same(now.toStage, before.toStage) ||
        !same(now.bounds, before.bounds) || !same(now.stageBounds, before.stageBounds))
        return std::nullopt;
    const auto box = now.bitmap->changedSince(before.version);
    if (!box) return std::nullopt;
    if (box->empty()) return SDL_Rect{0, 0, 0, 0};
    DrawCommand c;
    c.op = DrawCommand::Op::Fill;
    c.rect = box->rect();
    c.m = now.toStage;
    return pixelsOf(c, view);
}

}  // namespace

bool DrawList::operator==(const DrawList& o) const {
    if (view.width != o.view.width || view.height != o.view.height) return false;
    if (commands.size() != o.commands.size()) return false;
    for (size_t i = 0; i < commands.size(); ++i)
        if (!sameCommand(*this, commands[i], o, o.commands[i])) return false;
    return true;
}

FrameChange DrawList::changeFrom(const DrawList& shown) const {
    const FrameChange all{true, {0, 0, view.width, view.height}};
    if (view.width != shown.view.width || view.height != shown.view.height) return all;
    if (commands.size() != shown.commands.size()) return all;
    FrameChange change;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& a = commands[i];
        const DrawCommand& b = shown.commands[i];
        if (sameCommand(*this, a, shown, b)) continue;
        // Commands of other kinds, or masks around other commands: the lists are not alike.
        if (a.op != b.op || (a.op == DrawCommand::Op::BeginMask && a.end != b.end)) return all;
        // A mask whose pixels alone changed (the eraser's) changes what shows only there.
        if (const auto wiped = a.op == DrawCommand::Op::BeginMask ? pixelsWiped(a.mask, b.mask, view) : std::nullopt) {
            change.area = unite(change.area, *wiped);
            continue;
        }
        change.area = unite(change.area, unite(pixelsOf(a, view), pixelsOf(b, shown.view)));
    }
    // Past half of the target, one draw of all of it costs about as much.
    if (2LL * change.area.w * change.area.h > 1LL * view.width * view.height) return all;
    return change;
}

}  // namespace sdl
