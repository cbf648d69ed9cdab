#include "platform/sdl/label_layout.h"

#include <algorithm>

#include "platform/sdl/letterbox.h"

namespace sdl {
namespace {

constexpr int kMostLines = 2;
// Around the text in its strip, in design points: the painter's margins of a centred text.
constexpr double kSideRoom = 6;
constexpr double kTopRoom = 2;

bool overlaps(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool onStage(const rt::Rect& r) {
    return r.y >= 0 && r.y + r.height <= kDesignHeight;
}

}  // namespace

PlacedLabel LabelPlacer::place(const std::string& text, const rt::Rect& box) {
    PlacedLabel p;
    if (text.empty() || box.empty() || !painter_.hasText()) return p;
    const TextLayout l = painter_.layout(text, {0, 0, box.width, box.height}, TextSize::Label,
                                         TextPlace::Centre);
    if (l.lines.empty()) return p;
    const double s = painter_.view().scale();
    p.lines = static_cast<int>(l.lines.size());
    for (const auto& line : l.lines) p.text += (p.text.empty() ? "" : "\n") + line;
    const double textWidth = l.width / s;
    p.fits = p.lines <= kMostLines && textWidth <= box.width - kSideRoom;

    // As wide as the thing, or as its widest line where a word stands out of it, on the stage.
    const double width = std::min<double>(std::max(box.width, textWidth + kSideRoom), kDesignWidth);
    const double height = l.height / s + kTopRoom;
    const double x = std::clamp(box.x + (box.width - width) / 2, 0.0, kDesignWidth - width);
    const double foot = box.y + box.height;
    std::vector<rt::Rect> places;
    if (height <= box.height / 2) places.push_back({x, foot - height, width, height});
    places.push_back({x, foot, width, height});
    places.push_back({x, box.y - height, width, height});
    std::erase_if(places, [](const rt::Rect& r) { return !onStage(r); });
    // A thing as tall as the stage: its name stands inside it.
    if (places.empty()) places.push_back({x, std::clamp(foot - height, 0.0, kDesignHeight - height), width, height});

    const auto free = std::find_if(places.begin(), places.end(), [this](const rt::Rect& r) {
        return std::none_of(placed_.begin(), placed_.end(), [&](const rt::Rect& q) { return overlaps(r, q); });
    });
    p.overAnother = free == places.end();
    p.strip = p.overAnother ? places.front() : *free;
    placed_.push_back(p.strip);
    return p;
}

}  // namespace sdl
