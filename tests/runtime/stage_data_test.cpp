#include <gtest/gtest.h>

#include <set>

#include "runtime/stage_data.h"

namespace rt {
namespace {

StageData shipped() {
    StageData d;
    auto err = StageData::load(std::filesystem::path(ESCAPE_SOURCE_DIR) / "assets/stage", d);
    EXPECT_FALSE(err) << *err;
    return d;
}

TEST(StageDataTest, TheShippedTimelineHasEveryFrameAndTheLevelLabels) {
    const StageData d = shipped();
    EXPECT_EQ(d.main()->frameCount, 267);
    EXPECT_EQ(d.frameOfLabel("menuScreen"), 2);
    EXPECT_EQ(d.frameOfLabel("selectScreen"), 3);
    EXPECT_EQ(d.frameOfLabel("l6pp"), 214);
    const int firstFrames[] = {4, 19, 39, 56, 74, 94, 122, 142, 164, 185, 216, 245};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(d.frameOfLabel("lefkalv" + std::to_string(n)), firstFrames[n - 1]) << "level " << n;
    EXPECT_EQ(d.frameOfLabel("lv1fr2"), 5);
    EXPECT_EQ(d.frameOfLabel("LV2fr20"), 38);
    EXPECT_EQ(d.frameOfLabel("LV12fr18"), 0);
    EXPECT_EQ(d.scriptless(), (std::vector<int>{45, 215}));
    for (int f = 1; f <= 267; ++f) EXPECT_TRUE(d.main()->captions.count(f)) << "frame " << f << " has no caption";
}

TEST(StageDataTest, TheShellsInstancesStandOnEveryFrame) {
    const StageData d = shipped();
    InstanceUses uses;
    uses.require(1, 267, "optionsBut");
    for (const char* child : {"mySoundButton", "mySoundFX", "howTo", "boxOfHelp", "backster", "moreEsc", "goTo",
                              "levInside", "uusGoTo", "klose"})
        uses.require(1, 267, std::string("valikud.") + child);
    for (int n = 1; n <= 12; ++n) uses.require(1, 267, "levels.lv" + std::to_string(n));
    EXPECT_EQ(uses.verify(d), std::vector<std::string>{});
}

TEST(StageDataTest, TheCheckNamesWhatIsMissingAndWhere) {
    const StageData d = shipped();
    InstanceUses uses;
    uses.require(4, "optionsBut");
    uses.require(7, "noSuchThing");
    uses.require(3, "valikud.nope");
    uses.requireSymbol("ghost");
    const auto problems = uses.verify(d);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "'noSuchThing' is used on frame 7 but not authored there");
    EXPECT_EQ(problems[1], "'valikud.nope' is used on frame 3 but not authored there");
    EXPECT_EQ(problems[2], "library symbol 'ghost' is used but not authored");
}

TEST(StageDataTest, BrokenDocumentsAreRefusedWithTheirReason) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"instances": [{"kind": "button", "rect": [0,0,1,1]}]})", "needs a name"},
        {R"({"instances": [{"name": "a", "kind": "robot", "rect": [0,0,1,1]}]})", "unknown kind"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1]}]})", "rect must be"},
        {R"({"instances": [{"name": "a", "frames": [5, 2], "rect": [0,0,1,1]}]})", "frames outside"},
        {R"({"instances": [{"name": "a", "frames": [1, 9], "rect": [0,0,1,1]}]})", "frames outside"},
        {R"({"instances": [{"name": "a.b", "rect": [0,0,1,1]}]})", "may not hold a dot"},
        {R"({"instances": [{"name": "a", "frames": [1,3], "rect": [0,0,1,1]},
                           {"name": "a", "frames": [3,4], "rect": [0,0,1,1]}]})", "stands twice on frame 3"},
        {R"({"frames": [{"frame": 1, "label": "x"}, {"frame": 2, "label": "x"}]})", "used twice"},
        // Of several clashes, the one with the earliest first instance.
        {R"({"instances": [{"name": "a", "frames": [1,5], "rect": [0,0,1,1]},
                           {"name": "b", "frames": 1, "rect": [0,0,1,1]},
                           {"name": "b", "frames": 1, "rect": [0,0,1,1]},
                           {"name": "a", "frames": 4, "rect": [0,0,1,1]}]})", "'a' stands twice on frame 4"},
    };
    for (const auto& c : cases) {
        StageData d;
        d.addDocument(Json{{"frameCount", 5}}, "t");
        auto err = d.addDocument(*parseJson(c.json).value, "t");
        ASSERT_TRUE(err) << c.json;
        EXPECT_NE(err->find(c.error), std::string::npos) << *err;
    }
}

// A small room: hotspots and the art drawn around them on two frames.
const char* kRoom = R"({"frameCount": 2, "instances": [
  {"name": "door", "kind": "button", "frames": 1, "rect": [0, 0, 100, 100]},
  {"name": "chest", "kind": "clip", "frames": [1, 2], "rect": [200, 0, 100, 100],
   "clip": {"frames": ["shut", "open"], "children": [
     {"name": "lock", "kind": "button", "rect": [10, 10, 20, 20]},
     {"name": "lid", "kind": "shape", "rect": [0, 0, 100, 20]},
     {"name": "coin", "kind": "button", "frames": 2, "rect": [40, 60, 20, 20]}]}},
  {"name": "wall", "kind": "shape", "frames": 1, "rect": [0, 0, 100, 60]},
  {"name": "rug", "kind": "shape", "frames": 1, "rect": [0, 50, 100, 50]},
  {"name": "sign", "kind": "text", "frames": 1, "rect": [200, 0, 100, 100]},
  {"name": "vase", "kind": "button", "frames": [1, 2], "rect": [400, 0, 50, 50]},
  {"name": "cloth", "kind": "shape", "frames": [1, 2], "rect": [400, 0, 50, 50], "visible": false},
  {"name": "notice", "kind": "shape", "frames": [1, 2], "rect": [380, 0, 100, 60], "overlay": true},
  {"name": "lamp", "kind": "button", "frames": 2, "rect": [0, 0, 100, 100]},
  {"name": "beam", "kind": "shape", "frames": 2, "rect": [0, 0, 100, 100], "pivot": "center", "rotation": 45},
  {"name": "box", "kind": "button", "frames": 2, "rect": [600, 0, 50, 40]},
  {"name": "lidOfBox", "kind": "shape", "frames": 2, "rect": [600, 0, 100, 20], "pivot": "center", "rotation": 90},
  {"name": "tapestry", "kind": "shape", "frames": 2, "rect": [200, 0, 100, 100]}]})";

TEST(StageDataTest, TheCheckNamesAHotspotThatWhatIsDrawnAboveItCoversWholly) {
    StageData d;
    ASSERT_FALSE(d.addDocument(*parseJson(kRoom).value, "room"));
    InstanceUses uses;
    uses.require(1, "door");          // the wall and the rug together cover it
    uses.require(1, 2, "chest");      // on frame 1 its own lid does not cover it; on frame 2 the tapestry does
    uses.require(1, "chest.lock");    // the lid is drawn above half of it
    uses.require(2, "chest.coin");    // the tapestry over the chest covers what it holds
    uses.require(1, 2, "vase");       // a hidden cloth covers nothing, nor a pop-up drawn over it on purpose
    uses.require(2, "lamp");          // a beam turned off the quarter is not taken as covering it all
    uses.require(2, "box");           // a lid turned a quarter stands 20 by 100 at (640, -40): over a strip of it
    uses.require(1, "wall");          // art is no hotspot

    const auto problems = uses.verify(d);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "'door' is used on frame 1 but covered there by 'wall', 'rug' drawn above it",
                            "'chest' is used on frame 2 but covered there by 'tapestry' drawn above it",
                            "'chest.coin' is used on frame 2 but covered there by 'tapestry' drawn above it",
                        }));

    std::vector<std::string> partly;
    for (const auto& c : uses.coverings(d))
        if (!c.whole) {
            std::string line = c.path + "@" + std::to_string(c.frame) + ":";
            for (const auto& a : c.above) line += " " + a;
            partly.push_back(line);
        }
    EXPECT_EQ(partly, (std::vector<std::string>{"chest.lock@1: chest.lid", "lamp@2: beam", "box@2: lidOfBox"}));
}

TEST(StageDataTest, ANameStandsOnManySpansAcrossDocumentsButNeverTwiceOnAFrame) {
    StageData d;
    ASSERT_FALSE(d.addDocument(*parseJson(R"({"frameCount": 6, "instances": [
      {"name": "back", "kind": "button", "frames": 1, "rect": [0,0,1,1]},
      {"name": "back", "kind": "button", "frames": [2, 3], "rect": [0,0,1,1]},
      {"name": "lid", "kind": "clip", "frames": [4, 5], "rect": [0,0,1,1],
       "clip": {"children": [{"name": "knob", "kind": "button", "rect": [0,0,1,1]}]}}]})").value, "one"));
    ASSERT_FALSE(d.addDocument(*parseJson(R"({"instances": [
      {"name": "back", "kind": "button", "frames": 5, "rect": [0,0,1,1]}]})").value, "two"));
    struct Case {
        int frame;
        const char* path;
        int from;  // of the instance found; 0: none
    } cases[] = {{1, "back", 1}, {3, "back", 2}, {4, "back", 0}, {5, "back", 5}, {6, "back", 0},
                 {5, "lid", 4}, {5, "lid.knob", 1}, {3, "lid.knob", 0}, {2, "nobody", 0}};
    for (const auto& c : cases) {
        const InstanceDef* found = d.findOnFrame(c.frame, c.path);
        EXPECT_EQ(found ? found->from : 0, c.from) << c.path << " on " << c.frame;
    }
    EXPECT_EQ(d.main()->children.size(), 4u);
    int onFive = 0;
    d.main()->forEachOn(5, [&](const InstanceDef&) { ++onFive; });
    EXPECT_EQ(onFive, 2);

    auto err = d.addDocument(*parseJson(R"({"instances": [
      {"name": "lid", "kind": "button", "frames": [5, 6], "rect": [0,0,1,1]}]})").value, "three");
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "three: 'lid' stands twice on frame 5");
    err = d.addDocument(Json::object(), "four");
    ASSERT_TRUE(err) << "the clash stays in the data";
    EXPECT_EQ(*err, "four: 'lid' stands twice on frame 5");
}

}  // namespace
}  // namespace rt
