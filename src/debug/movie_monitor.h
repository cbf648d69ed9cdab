#pragma once
// The developer's overlay: frame rate, memory and stage figures in one text panel, updated every
// frame. It exists only in a debug build: create() gives none while isDebug is off. The panel's
// sections are kept as data (title, labels, values) with the look the window draws them in.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"

namespace fw {

class MovieMonitor : public rt::Container {
  public:
    struct Entry {
        std::string label;
        std::string value;
    };
    struct Section {
        std::string title;
        std::vector<Entry> entries;
    };
    // The panel: 9 px Arial, titles orange, labels light grey, values white, on black at 0.8.
    struct Style {
        static constexpr std::string_view font = "Arial";
        static constexpr int fontSize = 9;
        static constexpr std::uint32_t titleColor = 0xFFAA00;
        static constexpr std::uint32_t labelColor = 0xCCCCCC;
        static constexpr std::uint32_t valueColor = 0xFFFFFF;
        static constexpr std::uint32_t background = 0x000000;
        static constexpr double alpha = 0.8;
    };

    // A monitor started on its own frames, or none when the build is not a debug build.
    static std::shared_ptr<MovieMonitor> create();

    const std::vector<Section>& sections() const { return sections_; }
    // The value shown beside a label ("FPS: "), or empty for no such label.
    std::string value(std::string_view label) const;
    const rt::TextField& panel() const { return *panel_; }

  private:
    struct Tag {};

  public:
    explicit MovieMonitor(Tag);

  private:
    void onEnterFrame();
    void secondCheck(double t);
    void set(std::string_view label, std::string value);
    void redraw();

    std::shared_ptr<rt::TextField> panel_;
    std::vector<Section> sections_;
    std::deque<int> counts_;  // frames of each of the last 60 seconds
    int frames_ = 0;
    double lastCheck_ = 0;
    double lastFrame_ = 0;
    double maxDirect_ = 0;
};

}  // namespace fw
