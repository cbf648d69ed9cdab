/*
 * Counts frames and rewrites a text panel on each EnterFrame. The frame time changes every frame,
 * while secondCheck() refreshes the other figures about once a second and starts a new count.
 * Values go by label through set() into sections_, and redraw() turns those into the panel's text
 * and size, so a label must be spelt alike in the constructor and in set() calls.
 */
#include "debug/movie_monitor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "model/lib_consts.h"
#include "runtime/runtime.h"
#include "utils/number_text.h"

namespace fw {
namespace {

constexpr size_t kSamples = 60;

// Divides by 1024 * 1024 and keeps three decimals: 1572864 bytes give "1.500".
std::string megabytes(double bytes) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", bytes / 1048576.0);
    return buf;
}

// Display objects in the tree under a container: each container adds its children.
size_t countChildren(const rt::Container& c) {
    // The container itself is not counted: one child that is a container of three gives 1 + 3 = 4.
    size_t n = c.numChildren();
    for (const auto& child : c.children())
        if (auto* sub = dynamic_cast<const rt::Container*>(child.get())) n += countChildren(*sub);
    return n;
}

// The box around everything drawn on the stage.
rt::Rect contentBounds(rt::Stage& stage) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (const auto& o : stage.allObjects()) {
        if (o.get() == &stage || o->bounds->empty()) continue;
        const rt::Rect r = o->stageBounds();
        // The first object replaces the zeros instead of being merged with them: a lone object
        // from x 100 to 150 gives a width of 50, not 150. With nothing drawn the box stays empty
        // at the origin.
        if (!any) {
            minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
            any = true;
        }
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.x + r.width);
        maxY = std::max(maxY, r.y + r.height);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

std::shared_ptr<MovieMonitor> MovieMonitor::create() {
    if (!LibConsts.isDebug) return nullptr;
    return std::make_shared<MovieMonitor>(Tag{});
}

MovieMonitor::MovieMonitor(Tag) : panel_(std::make_shared<rt::TextField>()) {
    setName("MovieMonitor");
    mouseEnabled = false;
    mouseChildren = false;
    panel_->setName("panel");
    panel_->alpha = Style::alpha;
    addChild(panel_);
    sections_ = {
        {"FPS MONITOR", {{"FPS: ", "-"}, {"Minute average: ", "-"}, {"ms per frame: ", "-"}}},
        {"MEMORY MONITOR",
         {{"Direct: ", "-"}, {"Max direct: ", "-"}, {"Total: ", "-"}, {"Garbage: ", "-"}}},
        {"STAGE MONITOR", {{"Width: ", "-"}, {"Height: ", "-"}, {"Children: ", "-"}}},
    };
    // Both times start at the present, so the first frame is measured from construction and not
    // from zero.
    lastCheck_ = lastFrame_ = std::floor(rt::Runtime::current().nowMs());
    redraw();
    addEventListener(rt::events::EnterFrame, {"MovieMonitor.onEnterFrame", this},
                     [this](rt::Event&) { onEnterFrame(); });
}

std::string MovieMonitor::value(std::string_view label) const {
    for (const auto& s : sections_)
        for (const auto& e : s.entries)
            if (e.label == label) return e.value;
    return {};
}

void MovieMonitor::set(std::string_view label, std::string value) {
    // Labels have to be unique across sections: the value is moved into the first match, so a
    // second would get a moved-from string. An unknown label changes nothing.
    for (auto& s : sections_)
        for (auto& e : s.entries)
            if (e.label == label) e.value = std::move(value);
}

void MovieMonitor::onEnterFrame() {
    // Whole milliseconds, as the platform's timer gives them.
    const double t = std::floor(rt::Runtime::current().nowMs());
    // With the last check at 5000, a frame at 6000 does not trigger and one at 6001 does. The
    // check runs before this frame is counted, so the frame opens the next count.
    if (t - 1000 > lastCheck_) secondCheck(t);
    ++frames_;
    set("ms per frame: ", numberText(t - lastFrame_));
    lastFrame_ = t;
    redraw();
}

void MovieMonitor::secondCheck(double t) {
    // The monitor must be on the stage when this runs, as the pointer is dereferenced.
    rt::Stage& stage = *this->stage();
    counts_.push_back(frames_);
    if (counts_.size() > kSamples) counts_.pop_front();
    // The push above keeps the divisor at one or more. Counts of 58, 60 and 61 give a mean of
    // 59.67, which is shown as 60.
    const double mean =
        std::accumulate(counts_.begin(), counts_.end(), 0.0) / static_cast<double>(counts_.size());
    set("FPS: ", std::to_string(frames_) + " / " + numberText(stage.frameRate()));
    set("Minute average: ", numberText(std::floor(mean + 0.5)));

    // The runtime reports memory in direct use and the process's private memory; what the
    // process holds beyond direct use stands for the runtime's unused memory.
    const rt::DeviceFacts& d = rt::Runtime::current().device();
    const auto direct = static_cast<double>(d.totalMemory);
    const auto total = static_cast<double>(d.privateMemory);
    // The highest of the once-a-second samples; a peak between two checks is not seen.
    maxDirect_ = std::max(maxDirect_, direct);
    set("Direct: ", megabytes(direct));
    set("Max direct: ", megabytes(maxDirect_));
    set("Total: ", megabytes(total));
    set("Garbage: ", megabytes(std::max(0.0, total - direct)));

    const rt::Rect content = contentBounds(stage);
    set("Width: ", numberText(content.width) + " / " + numberText(stage.stageWidth));
    set("Height: ", numberText(content.height) + " / " + numberText(stage.stageHeight));
    set("Children: ", std::to_string(countChildren(stage)));

    frames_ = 0;
    // Takes the actual time rather than the old one plus 1000, so a long stall is followed by one
    // check and not by a run of them.
    lastCheck_ = t;
}

void MovieMonitor::redraw() {
    std::string text;
    size_t lines = 0, longest = 0;
    const auto line = [&](const std::string& l) {
        if (!text.empty()) text += '\n';
        text += l;
        ++lines;
        longest = std::max(longest, l.size());
    };
    // Three titles and ten entries make 13 lines, so the panel is 13 * 9 * 1.25 = 146.25 high; a
    // longest line of 20 characters makes it 20 * 9 * 0.55 = 99 wide.
    for (const auto& s : sections_) {
        line(s.title);
        for (const auto& e : s.entries) line(e.label + e.value);
    }
    panel_->text = std::move(text);
    // Sized to the text from the left, at the average width and line height of the font.
    panel_->bounds = {0, 0, static_cast<double>(longest) * Style::fontSize * 0.55,
                      static_cast<double>(lines) * Style::fontSize * 1.25};
}

}  // namespace fw
