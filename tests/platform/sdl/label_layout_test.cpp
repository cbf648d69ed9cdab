#include "platform/sdl/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <unistd.h>

#include "platform/sdl/software_stage.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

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

class ContentNames {
public:
    explicit ContentNames(Painter& painter) : painter_(painter) {}

    std::vector<Fault> check(const fs::path& stageDir) {
        // The order the runtime reads them in, which is the order they are stacked in.
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(stageDir))
            if (e.path().extension() == ".json" && e.path().filename() != "timeline.json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        int frameCount = 1;
        {
            std::ifstream in(stageDir / "timeline.json");
            frameCount = json::parse(in).value("frameCount", 1);
        }
        for (const auto& f : files) {
            std::ifstream in(f);
            const json doc = json::parse(in);
            for (const auto& i : doc.value("instances", json::array()))
                collect(f.filename().string(), i, "", 0, 0, true, things_);
        }
        std::vector<Fault> faults;
        for (const auto& t : things_)
            for (const auto& [frame, name] : t.names) {
                LabelPlacer alone(painter_);
                const PlacedLabel p = alone.place(name, t.box);
                if (!p.fits)
                    faults.push_back({t.where(frame), "\"" + name + "\" takes " + std::to_string(p.lines) +
                                                          (p.lines == 1 ? " line" : " lines") +
                                                          (p.lines <= 2 ? ", a word wider than the thing" : "")});
            }
        // With every name on at once, frame by frame.
        for (int frame = 1; frame <= frameCount; ++frame) {
            LabelPlacer placer(painter_);
            for (const auto& t : things_) {
                if (!t.top || frame < t.from || frame > t.to || t.names.empty()) continue;
                const PlacedLabel p = placer.place(t.names.front().second, t.box);
                if (p.overAnother)
                    faults.push_back({t.where(0) + " on timeline frame " + std::to_string(frame),
                                      "\"" + t.names.front().second + "\" finds no place clear of another name"});
            }
        }
        std::sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.where < b.where; });
        faults.erase(std::unique(faults.begin(), faults.end(),
                                 [](const Fault& a, const Fault& b) { return a.where == b.where && a.why == b.why; }),
                     faults.end());
        return faults;
    }

private:
    struct Thing {
        std::string file, path;
        int from = 1, to = 1;
        bool top = true;
        rt::Rect box;
        // The name it shows on each frame of its own (0 when it has one frame).
        std::vector<std::pair<int, std::string>> names;
        std::string where(int frame) const {
            std::string w = file + ": " + path;
            w += from == to ? " (frame " + std::to_string(from) + ")"
                            : " (frames " + std::to_string(from) + "-" + std::to_string(to) + ")";
            if (frame > 0) w += ", its frame " + std::to_string(frame);
            return w;
        }
    };

    static std::string captionOf(const json& frame) {
        if (frame.is_string()) return frame.get<std::string>();
        return frame.value("caption", "");
    }

    void collect(const std::string& file, const json& i, const std::string& parent, double ox, double oy,
                 bool top, std::vector<Thing>& out, const rt::Rect* parentBox = nullptr) {
        Thing t;
        t.file = file;
        t.path = parent.empty() ? i.value("name", "?") : parent + "." + i.value("name", "?");
        t.top = top;
        if (i.contains("frames")) {
            const json& f = i["frames"];
            t.from = f.is_array() ? f[0].get<int>() : f.get<int>();
            t.to = f.is_array() ? f[1].get<int>() : t.from;
        }
        const json& r = i["rect"];
        t.box = {ox + r[0].get<double>(), oy + r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
        const std::string kind = i.value("kind", "clip");
        const json clip = i.value("clip", json::object());
        const json frames = clip.value("frames", json::array());
        const json children = clip.value("children", json::array());
        // A slot's highlight shows its slot's state, not a name of its own.
        const bool coversParent = parentBox && kind == "clip" && children.empty() && t.box.x <= parentBox->x &&
                                  t.box.y <= parentBox->y &&
                                  t.box.x + t.box.width >= parentBox->x + parentBox->width &&
                                  t.box.y + t.box.height >= parentBox->y + parentBox->height;
        const bool pictured = i.contains("picture") ||
                              std::any_of(frames.begin(), frames.end(), [](const json& f) {
                                  return f.is_object() && f.contains("picture");
                              });
        // Names stand on what is on the stage: the closed options panel waits above it.
        const bool shown = i.value("visible", true) && t.box.y >= 0 && t.box.y + t.box.height <= kDesignHeight;
        if ((kind == "button" || kind == "clip") && pictured && !coversParent && shown) {
            const std::string caption = i.value("caption", "");
            if (frames.size() > 1) {
                for (size_t k = 0; k < frames.size(); ++k) {
                    // An empty slot is not named.
                    if (captionOf(frames[k]) == "empty") continue;
                    const std::string name = nameOf(caption, captionOf(frames[k]));
                    if (!name.empty()) t.names.push_back({static_cast<int>(k) + 1, name});
                }
            } else if (!caption.empty()) {
                t.names.push_back({0, caption});
            }
        }
        const rt::Rect box = t.box;
        out.push_back(std::move(t));
        for (const auto& c : children) collect(file, c, out.back().path, box.x, box.y, false, out, &box);
    }

    Painter& painter_;
    std::vector<Thing> things_;
};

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
    ContentNames check(*painter);
    const auto faults = check.check(dir);
    fs::remove_all(dir);
    std::vector<std::string> where;
    for (const auto& f : faults) where.push_back(f.where);
    EXPECT_EQ(where, (std::vector<std::string>{"room.json: jar (frames 1-2), its frame 2",
                                               "room.json: rag (frame 2) on timeline frame 2"}));
}

// The shipped content's names that do not fit, listed for the content to shorten them.
TEST_F(LabelLayoutTest, TheShippedContentsNamesThatDoNotFit) {
    ContentNames check(*painter);
    const auto faults = check.check(fs::path(ESCAPE_SOURCE_DIR) / "assets/stage");
    for (const auto& f : faults) std::cout << f.where << ": " << f.why << "\n";
    std::cout << faults.size() << " names do not fit\n";
}

}  // namespace
}  // namespace sdl
