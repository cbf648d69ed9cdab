#include "platform/sdl/draw_list.h"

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

bool DrawList::operator==(const DrawList& o) const {
    if (view.width != o.view.width || view.height != o.view.height) return false;
    if (commands.size() != o.commands.size()) return false;
    using Op = DrawCommand::Op;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& a = commands[i];
        const DrawCommand& b = o.commands[i];
        if (a.op != b.op) return false;
        switch (a.op) {
            case Op::Clear:
                if (!(a.colour == b.colour)) return false;
                break;
            case Op::Fill:
                if (!(a.colour == b.colour) || a.alpha != b.alpha || !same(a.rect, b.rect) ||
                    !same(a.m, b.m))
                    return false;
                break;
            case Op::Picture:
                if (a.width != b.width || a.height != b.height || text(a) != o.text(b)) return false;
                [[fallthrough]];
            case Op::Bitmap:
                if (a.bitmap != b.bitmap || a.version != b.version || a.alpha != b.alpha ||
                    !same(a.rect, b.rect) || !same(a.m, b.m))
                    return false;
                break;
            case Op::Text:
                if (a.size != b.size || a.place != b.place || !(a.colour == b.colour) ||
                    a.alpha != b.alpha || !same(a.rect, b.rect) || text(a) != o.text(b))
                    return false;
                break;
            case Op::BeginMask:
                if (a.end != b.end || !same(a.mask, b.mask)) return false;
                break;
            case Op::EndMask:
                break;
        }
    }
    return true;
}

}  // namespace sdl
