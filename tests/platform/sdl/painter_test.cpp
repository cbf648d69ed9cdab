#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/software_stage.h"

namespace sdl {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class PainterTest : public testing::SoftwareStageTest {
protected:
    void SetUp() override {
        SoftwareStageTest::SetUp();
        if (!painter->hasText()) GTEST_SKIP() << "no font on this machine";
    }
    // The rows from the first to the last that the text drawn in the box marks.
    int inkHeight(const rt::Rect& pixels) const {
        int first = -1, last = -1;
        for (int y = static_cast<int>(pixels.y); y < pixels.y + pixels.height; ++y)
            if (marked({pixels.x, double(y), pixels.width, 1}, palette::Background)) {
                if (first < 0) first = y;
                last = y;
            }
        return first < 0 ? 0 : last - first + 1;
    }
};

// A caption is broken into lines only between its words and is never made smaller: a word too
// long for the box stands on a line of its own, wider than the box.
TEST_F(PainterTest, CaptionsBreakOnlyBetweenWordsAndNeverShrink) {
    const struct {
        const char* text;
        rt::Rect box;
        bool fits;
    } cases[] = {
        {"scales with the apple, weighed down", {0, 0, 170, 100}, true},
        {"note up close: 5921", {0, 0, 76, 50}, true},
        {"Extraordinarily", {0, 0, 60, 40}, false},
        {"an Extraordinarily long word", {0, 0, 60, 80}, false},
    };
    for (const auto& c : cases) {
        const TextLayout l = painter->layout(c.text, c.box, TextSize::Caption, TextPlace::Centre);
        ASSERT_FALSE(l.lines.empty()) << c.text;
        std::string joined;
        for (const auto& line : l.lines) joined += line + " ";
        EXPECT_EQ(wordsOf(joined), wordsOf(c.text)) << c.text << ": a word was cut";
        for (const auto& line : l.lines) EXPECT_FALSE(line.empty()) << c.text;
        EXPECT_EQ(l.width <= c.box.width - 6, c.fits) << c.text;
        EXPECT_EQ(l.points, 13) << c.text;
    }
    // The caption's own line breaks stand.
    const TextLayout twoLines = painter->layout("Music\non", {0, 0, 160, 55}, TextSize::Caption, TextPlace::Centre);
    EXPECT_EQ(twoLines.lines, (std::vector<std::string>{"Music", "on"}));
}

// Text is laid out and rendered at its size in the window's pixels, so that it is as sharp in a
// large window as in a small one.
TEST_F(PainterTest, TextIsRenderedAtTheSizeItHasInTheWindow) {
    const rt::Rect box{100, 100, 200, 60};
    const struct {
        int width, height, points;
    } sizes[] = {{800, 480, 13}, {1600, 960, 26}, {1200, 480, 13}, {1200, 720, 20}, {400, 240, 7}};
    int inkAtOne = 0;
    for (const auto& size : sizes) {
        useSize(size.width, size.height);
        const TextLayout l = painter->layout("Hedge", box, TextSize::Caption, TextPlace::Centre);
        EXPECT_EQ(l.points, size.points) << size.width << "x" << size.height;
        EXPECT_EQ(l.lines, std::vector<std::string>{"Hedge"});
        painter->clear(palette::Background);
        painter->text("Hedge", box, TextSize::Caption, TextPlace::Centre, palette::Text);
        readBack();
        const Letterbox view{size.width, size.height};
        const rt::Point at = view.toWindow({box.x, box.y});
        const double s = view.scale();
        const int ink = inkHeight({at.x, at.y, box.width * s, box.height * s});
        if (size.points == 13) {
            inkAtOne = ink;
            continue;
        }
        ASSERT_GT(inkAtOne, 0);
        EXPECT_NEAR(double(ink) / inkAtOne, s, 0.25) << size.width << "x" << size.height;
    }
}

}  // namespace
}  // namespace sdl
