#include "platform/sdl/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "content_walk.h"
#include "platform/sdl/software_stage.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

class LabelLayoutTest : public testing::SoftwareStageTest {
protected:
    void SetUp() override {
        SoftwareStageTest::SetUp();
        if (!painter->hasText()) GTEST_SKIP() << "no font on this machine";
    }
};

TEST_F(LabelLayoutTest, ANameStandsAlongTheFootOrBelowOnTwoLinesAtMost) {
    LabelPlacer placer(*painter);
    // One line along the foot of the thing.
    const PlacedLabel door = placer.place("door", {100, 100, 100, 80});
    EXPECT_TRUE(door.fits);
    EXPECT_EQ(door.lines, 1);
    EXPECT_DOUBLE_EQ(door.strip.y + door.strip.height, 180);
    EXPECT_DOUBLE_EQ(door.strip.width, 100);
    EXPECT_GE(door.strip.height, 11) << "never smaller than a person reads";

    // Two lines would hide more than half of a low thing: below it.
    const PlacedLabel shelf = placer.place("shelf with a stick", {300, 100, 70, 30});
    EXPECT_TRUE(shelf.fits);
    EXPECT_EQ(shelf.lines, 2);
    EXPECT_DOUBLE_EQ(shelf.strip.y, 130);
    EXPECT_NE(shelf.text.find('\n'), std::string::npos);

    // At the stage's foot, above it; and not over a name placed before.
    const PlacedLabel slot = placer.place("a short stick", {300, 440, 70, 40});
    EXPECT_LE(slot.strip.y + slot.strip.height, 440);
    const PlacedLabel next = placer.place("cloth", {300, 100, 70, 40});
    EXPECT_FALSE(next.overAnother);
    EXPECT_FALSE(next.strip.y < shelf.strip.y + shelf.strip.height && shelf.strip.y < next.strip.y + next.strip.height)
        << "it stood over the shelf's name";

    // What does not fit: a word wider than the thing, or more than two lines.
    const PlacedLabel word = placer.place("Extraordinarily", {500, 100, 40, 60});
    EXPECT_FALSE(word.fits);
    EXPECT_GT(word.strip.width, 40) << "it stands out of the thing, at its size";
    EXPECT_FALSE(placer.place("a very long name for a small thing", {600, 200, 60, 60}).fits);
    EXPECT_TRUE(placer.place("", {0, 0, 50, 50}).text.empty());
}

// Every name of the content laid out as the window lays it out at 800x480, with the labels on:
// those that need more than two lines or hold a word wider than their thing, and those that find
// no place clear of the names before them on a frame.
struct Fault {
    std::string where;
    std::string why;
};

std::vector<Fault> namesThatDoNotFit(Painter& painter, const fs::path& stageDir) {
    std::vector<Fault> faults;
    const auto files = contentcheck::readContent(stageDir);
    // Names stand on what is drawn and on the stage: the closed options panel waits above it.
    const auto labelled = [](const contentcheck::Thing& t) {
        const bool pictured = !t.def->picture.empty() || (t.def->clip && !t.def->clip->pictures.empty());
        return pictured && t.def->visible && t.box.y >= 0 && t.box.y + t.box.height <= kDesignHeight;
    };
    int frameCount = 1;
    for (const auto& f : files) {
        frameCount = std::max(frameCount, f.data.main()->frameCount);
        for (const auto& t : f.things) {
            if (!labelled(t)) continue;
            for (const auto& [frame, name] : t.names) {
                LabelPlacer alone(painter);
                const PlacedLabel p = alone.place(name, t.box);
                if (!p.fits)
                    faults.push_back({t.where(frame),
                                      "\"" + name + "\" takes " + std::to_string(p.lines) +
                                          (p.lines == 1 ? " line" : " lines") +
                                          (p.lines <= 2 ? ", a word wider than the thing" : "")});
            }
        }
    }
    // With every name on at once, frame by frame, in the order they are drawn.
    for (int frame = 1; frame <= frameCount; ++frame) {
        LabelPlacer placer(painter);
        for (const auto& f : files)
            for (const auto& t : f.things) {
                if (!t.top || !t.on(frame) || t.names.empty() || !labelled(t)) continue;
                const PlacedLabel p = placer.place(t.names.front().second, t.box);
                if (p.overAnother)
                    faults.push_back({t.where() + " on timeline frame " + std::to_string(frame),
                                      "\"" + t.names.front().second + "\" finds no place clear of another name"});
            }
    }
    std::sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.where < b.where; });
    faults.erase(std::unique(faults.begin(), faults.end(),
                             [](const Fault& a, const Fault& b) { return a.where == b.where && a.why == b.why; }),
                 faults.end());
    return faults;
}

TEST_F(LabelLayoutTest, TheCheckOfTheContentsNamesFindsWhatDoesNotFit) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("label_check_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "timeline.json") << R"({"frameCount": 2})";
    std::ofstream(dir / "room.json") << R"({"instances": [
      {"name": "door", "kind": "button", "frames": 1, "rect": [100, 100, 100, 80], "picture": "d", "caption": "door"},
      {"name": "jar", "kind": "clip", "frames": [1, 2], "rect": [300, 100, 80, 40], "picture": "j", "caption": "jar",
       "clip": {"frames": ["empty", "full of Extraordinarily"]}},
      {"name": "mat", "kind": "button", "frames": 2, "rect": [100, 400, 100, 80], "picture": "m", "caption": "mat"},
      {"name": "rug", "kind": "button", "frames": 2, "rect": [100, 400, 100, 80], "picture": "m", "caption": "rug"},
      {"name": "rag", "kind": "button", "frames": 2, "rect": [100, 400, 100, 80], "picture": "m", "caption": "rag"},
      {"name": "note", "kind": "shape", "frames": 1, "rect": [500, 100, 20, 20], "caption": "a note far too long"}
    ]})";
    const auto faults = namesThatDoNotFit(*painter, dir);
    fs::remove_all(dir);
    std::vector<std::string> where;
    for (const auto& f : faults) where.push_back(f.where);
    EXPECT_EQ(where, (std::vector<std::string>{"room.json: jar (frames 1-2), its frame 2",
                                               "room.json: rag (frame 2) on timeline frame 2"}));
}

TEST_F(LabelLayoutTest, TheShippedContentsNamesFit) {
    for (const auto& f : namesThatDoNotFit(*painter, fs::path(ESCAPE_SOURCE_DIR) / "assets/stage"))
        ADD_FAILURE() << f.where << ": " << f.why;
}

}  // namespace
}  // namespace sdl
