// What a player reads and where a player taps, held to the shipped content: names say what a thing
// is in a player's words, and a hotspot covers what is drawn for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <unistd.h>

#include "content_walk.h"

namespace {

namespace fs = std::filesystem;
using contentcheck::File;
using contentcheck::Thing;

// The design's terms and the hints of what to do, which a player's name for a thing never holds.
const std::pair<const char*, const char*> kNotAName[] = {
    {R"(\bitem \d)", "an item number"},
    {R"(\bslot\b|\bslot's\b)", "the inventory's slots"},
    {R"(\bhub\b)", "the design's views"},
    {R"(\bclose-?up\b|\bup close\b)", "the design's views"},
    {R"(\bstate\b|\bframe \d)", "the design's states"},
    {R"(\blook (closer|at)\b|\bgo closer\b)", "what to do"},
    {R"(\btake (it|them)\b|\buse the\b|\btap\b|\bfits\b)", "what to do"},
    {R"(\b(\w+)[ ,]+\1\b)", "a word said twice (two names run together)"},
};

// Compiles the table once, ignoring case, then tries each name of each thing against the rules in
// table order. The first rule that matches gives the reason, so a name earns at most one fault,
// and moving a rule in the table can change the reason reported.
std::vector<std::string> namesInTheDesignsTerms(const std::vector<File>& files) {
    std::vector<std::pair<std::regex, const char*>> rules;
    for (const auto& [pattern, why] : kNotAName) rules.push_back({std::regex(pattern, std::regex::icase), why});
    std::vector<std::string> faults;
    for (const auto& f : files)
        for (const auto& t : f.things)
            for (const auto& [frame, name] : t.names)
                for (const auto& [rule, why] : rules)
                    if (std::regex_search(name, rule)) {
                        faults.push_back(t.where(frame) + ": \"" + name + "\": " + why);
                        // Leaves the loop over the rules only; the thing's next name is still
                        // tried.
                        break;
                    }
    return faults;
}

// The area two upright boxes share. Boxes that lie apart give a negative width or height, and two
// negatives would multiply to a false positive area, so both are tested before the product. Boxes
// 100 wide at y 0-100 and y 30-130 share 100 by 70, or 7000.
double overlap(const rt::Rect& a, const rt::Rect& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// A hotspot that stands for another drawn instance covers most of it: the instance of that name
// among the hotspot's siblings (the top level, or the children of its clip) on a frame they share.
std::vector<std::string> hotspotsAsideOfWhatTheyStandFor(const std::vector<File>& files) {
    std::vector<std::string> faults;
    for (const auto& f : files)
        for (const auto& t : f.things) {
            const std::string& other = t.def->standsFor;
            if (other.empty()) continue;
            const Thing* drawn = nullptr;
            // Spans include both ends, so a thing on frame 3 shares nothing with one on frames
            // 1-2. The loop runs on after a match: if several siblings fit, the last is the one
            // measured.
            for (const auto& u : f.things)
                if (u.def->name == other && u.parentPath == t.parentPath && u.from <= t.to && t.from <= u.to)
                    drawn = &u;
            if (!drawn) {
                faults.push_back(t.where() + ": stands for \"" + other + "\", which is not beside it");
                continue;
            }
            const double area = drawn->box.width * drawn->box.height;
            // Exactly half covered still passes, and a drawn box of no area is not judged.
            if (area > 0 && overlap(t.box, drawn->box) < area / 2)
                faults.push_back(t.where() + ": most of \"" + other + "\" lies outside it");
        }
    return faults;
}

// ADD_FAILURE does not end the test, so one run lists all the faults together.
void hold(const std::vector<std::string>& faults) {
    for (const auto& f : faults) ADD_FAILURE() << f;
}

// A content folder of a three-frame timeline and one room, which lasts as long as the object. The
// process id in its name keeps test processes running side by side out of each other's files.
struct Fixture {
    fs::path dir = fs::path(::testing::TempDir()) / ("content_check_" + std::to_string(::getpid()));
    explicit Fixture(const char* room) {
        fs::create_directories(dir);
        // The unnamed stream closes at the end of its statement, so the text is on disk before a
        // check reads the folder.
        std::ofstream(dir / "timeline.json") << R"({"frameCount": 3})";
        std::ofstream(dir / "room.json") << room;
    }
    ~Fixture() { fs::remove_all(dir); }
    std::vector<std::string> faults(std::vector<std::string> (*check)(const std::vector<File>&)) const {
        return check(contentcheck::readContent(dir));
    }
};

TEST(ShippedContent, TheChecksFindNamesInTheDesignsTermsAndHotspotsAsideOfTheirThing) {
    const Fixture room(R"({"instances": [
      {"name": "chest", "kind": "button", "frames": 1, "rect": [0, 0, 100, 100], "caption": "locked chest"},
      {"name": "slot", "kind": "clip", "frames": [1, 3], "rect": [0, 400, 60, 60], "buttonMode": true,
       "clip": {"frames": ["empty", "item 3", "key"]}},
      {"name": "fire", "kind": "button", "frames": 2, "rect": [0, 0, 100, 100], "caption": "fire: hold a torch to it, take it"},
      {"name": "panel", "kind": "clip", "frames": 2, "rect": [200, 0, 100, 100], "caption": "panel",
       "clip": {"frames": ["shut", "panel, open"]}},
      {"name": "eyeFrame", "kind": "shape", "frames": [1, 2], "rect": [400, 0, 100, 100]},
      {"name": "eye", "kind": "button", "frames": 1, "rect": [400, 30, 100, 100], "standsFor": "eyeFrame"},
      {"name": "eyeLow", "kind": "button", "frames": 2, "rect": [400, 60, 100, 100], "standsFor": "eyeFrame"},
      {"name": "ghost", "kind": "button", "frames": 3, "rect": [0, 0, 10, 10], "standsFor": "eyeFrame"}
    ]})");
    // Captions are judged, not instance names: the instance called slot is reported for its "item
    // 3" alone. The panel's caption and its clip frame's "panel, open" are joined into one name,
    // which is how the word comes to stand twice.
    EXPECT_EQ(room.faults(namesInTheDesignsTerms),
              (std::vector<std::string>{"room.json: slot (frames 1-3), its frame 2: \"item 3\": an item number",
                                        "room.json: fire (frame 2): \"fire: hold a torch to it, take it\": what to do",
                                        "room.json: panel (frame 2), its frame 2: \"panel, panel, open\": a word said "
                                        "twice (two names run together)"}));
    // The hotspot eye, 30 lower than the frame it stands for, covers 7000 of 10000 and passes.
    // eyeLow, 60 lower, covers 4000, less than 5000. ghost stands on frame 3, where eyeFrame has
    // ended.
    EXPECT_EQ(room.faults(hotspotsAsideOfWhatTheyStandFor),
              (std::vector<std::string>{"room.json: eyeLow (frame 2): most of \"eyeFrame\" lies outside it",
                                        "room.json: ghost (frame 3): stands for \"eyeFrame\", which is not beside it"}));
}

const fs::path kStage = fs::path(ESCAPE_SOURCE_DIR) / "assets/stage";

TEST(ShippedContent, NamesSayWhatAThingIsInAPlayersWords) { hold(namesInTheDesignsTerms(contentcheck::readContent(kStage))); }

TEST(ShippedContent, EveryHotspotCoversMostOfWhatItStandsFor) {
    hold(hotspotsAsideOfWhatTheyStandFor(contentcheck::readContent(kStage)));
}

}  // namespace
