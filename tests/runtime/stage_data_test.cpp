/*
 * Checks how stage data is read from JSON, looked up by frame and dotted path, and compared with
 * what a caller says it uses. Documents enter a StageData one at a time through addDocument, or as
 * a whole folder through load, and both return an error line or nothing. The frame count goes in
 * with or before the instances, whose spans are held against it. InstanceUses then gathers
 * required paths and frames, and its verify and coverings compare them with the loaded data. Some
 * tests read the shipped assets, others write small documents in place or in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "runtime/stage_data.h"

namespace rt {
namespace {

// Loads a fresh copy for each caller. It uses EXPECT because a googletest ASSERT returns without a
// value and cannot stand in a function that returns one; after a failed load the caller therefore
// goes on with whatever was read. The error is dereferenced only when the check fails, which is
// when there is one.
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
    // The first frame of each level, in level order. Levels count from 1 and the array from 0,
    // hence n - 1: level 3 is held to firstFrames[2], frame 39.
    const int firstFrames[] = {4, 19, 39, 56, 74, 94, 122, 142, 164, 185, 216, 245};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(d.frameOfLabel("lefkalv" + std::to_string(n)), firstFrames[n - 1]) << "level " << n;
    EXPECT_EQ(d.frameOfLabel("lv1fr2"), 5);
    EXPECT_EQ(d.frameOfLabel("LV2fr20"), 38);
    // A label that is not on the timeline gives 0, which cannot be mistaken for a frame because
    // frames count from 1.
    EXPECT_EQ(d.frameOfLabel("LV12fr18"), 0);
    EXPECT_EQ(d.scriptless(), (std::vector<int>{45, 215}));
    // Looks for an entry for the frame, not for text in it: an empty caption would pass here.
    for (int f = 1; f <= 267; ++f) EXPECT_TRUE(d.main()->captions.count(f)) << "frame " << f << " has no caption";
}

TEST(StageDataTest, TheShellsInstancesStandOnEveryFrame) {
    const StageData d = shipped();
    InstanceUses uses;
    // The two numbers are the first and last frame, both included, so a gap on a single frame
    // would make verify report a problem.
    uses.require(1, 267, "optionsBut");
    for (const char* child : {"mySoundButton", "mySoundFX", "howTo", "boxOfHelp", "backster", "moreEsc", "goTo",
                              "levInside", "uusGoTo", "klose"})
        uses.require(1, 267, std::string("valikud.") + child);
    for (int n = 1; n <= 12; ++n) uses.require(1, 267, "levels.lv" + std::to_string(n));
    EXPECT_EQ(uses.verify(d), std::vector<std::string>{});
}

// optionsBut does stand on frame 4 and adds no line, so four requirements give three problems. The
// one on frame 7 comes before the one on frame 3: the list is not sorted by frame.
TEST(StageDataTest, TheCheckNamesWhatIsMissingAndWhere) {
    const StageData d = shipped();
    InstanceUses uses;
    uses.require(4, "optionsBut");
    uses.require(7, "noSuchThing");
    uses.require(3, "valikud.nope");
    uses.requireSymbol("ghost");
    const auto problems = uses.verify(d);
    // Ends the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "'noSuchThing' is used on frame 7 but not authored there");
    EXPECT_EQ(problems[1], "'valikud.nope' is used on frame 3 but not authored there");
    EXPECT_EQ(problems[2], "library symbol 'ghost' is used but not authored");
}

TEST(StageDataTest, BrokenDocumentsAreRefusedWithTheirReason) {
    // Here error is only a part of the message to look for. The cases run on a timeline of five
    // frames, so [1, 9] runs past its end while [5, 2] is back to front. The spans [1,3] and [3,4]
    // clash because both include frame 3.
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
        // Each case starts from an empty StageData, because a refused document can leave its
        // instances behind and make the next one fail for the wrong reason.
        StageData d;
        d.addDocument(Json{{"frameCount", 5}}, "t");
        auto err = d.addDocument(*parseJson(c.json).value, "t");
        ASSERT_TRUE(err) << c.json;
        EXPECT_NE(err->find(c.error), std::string::npos) << *err;
    }
}

// Every field, mistyped: one line naming the file, the instance (or frame, or symbol) and the
// field, never an exception out of the reader.
TEST(StageDataTest, AMistypedFieldIsOneLineNamingTheFileTheInstanceAndTheField) {
    // Here error is the whole message. Clip frames are counted from 1 in it: in ["x", {"caption":
    // 5}] the fault is on clip frame 2. The large frame number is 2^32 + 1, which cut to 32 bits
    // would be 1, a frame that exists. The count 1e3 is refused although its value is whole and
    // positive.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "rotation": "abc"}]})",
         "t: instance 'a': rotation must be a number"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "visible": 5}]})",
         "t: instance 'a': visible must be true or false"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "caption": 5}]})",
         "t: instance 'a': caption must be a text"},
        {R"({"instances": [{"name": "a", "kind": "text", "rect": [0,0,1,1], "text": [1]}]})",
         "t: instance 'a': text must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "buttonMode": "yes"}]})",
         "t: instance 'a': buttonMode must be true or false"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "overlay": null}]})",
         "t: instance 'a': overlay must be true or false"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "alwaysLabelled": 1}]})",
         "t: instance 'a': alwaysLabelled must be true or false"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "standsFor": true}]})",
         "t: instance 'a': standsFor must be a text"},
        {R"({"instances": [{"name": "a", "kind": 3, "rect": [0,0,1,1]}]})", "t: instance 'a': kind must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "pivot": "middle"}]})",
         "t: instance 'a': pivot must be \"center\" or [x, y]"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "pivot": [1, "2"]}]})",
         "t: instance 'a': pivot must be \"center\" or [x, y]"},
        {R"({"instances": [{"name": "a", "rect": [0,0,"1",1]}]})", "t: instance 'a': rect must be [x, y, w, h]"},
        {R"({"instances": [{"name": "a", "frames": "1", "rect": [0,0,1,1]}]})",
         "t: instance 'a': frames must be a number or [first, last]"},
        // A frame number past what an int holds is refused, not wrapped onto a frame of the timeline.
        {R"({"instances": [{"name": "a", "frames": 4294967297, "rect": [0,0,1,1]}]})",
         "t: instance 'a': frames must be a number or [first, last]"},
        {R"({"instances": [5]})", "t: an instance must be an object"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"autoplay": "no"}}]})",
         "t: instance 'a': clip autoplay must be true or false"},
        {R"({"library": {"siuh": {"loop": 0}}})", "t: symbol 'siuh': clip loop must be true or false"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"frames": ["x", {"caption": 5}]}}]})",
         "t: instance 'a': clip frame 2: caption must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"frames": [{"label": false}]}}]})",
         "t: instance 'a': clip frame 1: label must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "picture": 4}]})", "t: instance 'a': picture must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"frames": [{"picture": ["x"]}]}}]})",
         "t: instance 'a': clip frame 1: picture must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"frames": [7]}}]})",
         "t: instance 'a': clip frame 1: a clip frame is a caption or an object"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"frames": "x"}}]})",
         "t: instance 'a': clip frames must be a non-empty list"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"children": {}}}]})",
         "t: instance 'a': children must be a list"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": []}]})", "t: instance 'a': clip must be an object"},
        // A child is named by its dotted path.
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"children": [
              {"name": "b", "rect": [0,0,1,1], "clip": {"children": [{"name": "c", "rect": [0,0,1,1], "caption": 1}]}}]}}]})",
         "t: instance 'a.b.c': caption must be a text"},
        {R"({"instances": [{"name": "a", "rect": [0,0,1,1], "clip": {"children": [7]}}]})",
         "t: instance 'a': an instance must be an object"},
        {R"({"frames": [{"frame": 2, "label": 5}]})", "t: frame 2: label must be a text"},
        {R"({"frames": [{"frame": 2, "caption": ["x"]}]})", "t: frame 2: caption must be a text"},
        {R"({"frames": [{"frame": "2"}]})", "t: each frame needs its number"},
        {R"({"frames": {"frame": 2}})", "t: frames must be a list"},
        {R"({"scriptless": ["x"]})", "t: scriptless must be a list of frame numbers"},
        {R"({"scriptless": 4})", "t: scriptless must be a list of frame numbers"},
        {R"({"scriptless": [9]})", "t: scriptless frame 9 outside the timeline"},
        {R"({"frameCount": 1e3})", "t: frameCount must be a positive number"},
        {R"({"frameCount": 18446744073709551615})", "t: frameCount must be a positive number"},
        {R"({"library": {"siuh": {"frames": [{"caption": 5}]}}})", "t: symbol 'siuh': clip frame 1: caption must be a text"},
        {R"({"library": {"siuh": {"children": [{"name": "s", "rect": [0,0,1,1], "visible": "no"}]}}})",
         "t: symbol 'siuh', instance 's': visible must be true or false"},
        {R"({"library": {"siuh": 5}})", "t: symbol 'siuh': clip must be an object"},
        {R"({"library": []})", "t: library must be an object"},
        {R"({"instances": {}})", "t: instances must be a list"},
        // What the file names cannot break the line.
        {R"({"instances": [{"name": "a\nb", "rect": [0,0,1,1], "caption": 1}]})",
         "t: instance 'a\\nb': caption must be a text"},
    };
    for (const auto& c : cases) {
        StageData d;
        ASSERT_FALSE(d.addDocument(Json{{"frameCount", 5}}, "t"));
        // Parsed apart from the call under test, so that a slip in the table's own JSON is
        // reported as such and the value is not dereferenced when there is none.
        const auto parsed = parseJson(c.json);
        ASSERT_TRUE(parsed) << c.json << ": " << parsed.error;
        // Declared outside the macro, which runs its statement in a block of its own. If the
        // reader throws, err stays empty and the next check ends the test as well.
        std::optional<std::string> err;
        EXPECT_NO_THROW(err = d.addDocument(*parsed.value, "t")) << c.json;
        ASSERT_TRUE(err) << c.json;
        // Compares the full line, so extra text fails too. For the name with a line break in it,
        // the message must hold a backslash and an n in place of the break.
        EXPECT_EQ(*err, c.error);
    }
}

// The fields of every kind, well typed, are taken as written.
TEST(StageDataTest, OptionalFieldsAreTakenAsWritten) {
    StageData d;
    ASSERT_FALSE(d.addDocument(*parseJson(R"({"frameCount": 3, "scriptless": [3],
      "frames": [{"frame": 1, "label": "one", "caption": "first"}],
      "instances": [{"name": "a", "rect": [0, 0, 10, 20], "pivot": "center", "rotation": -30, "visible": false,
                     "buttonMode": true, "overlay": true, "alwaysLabelled": true, "standsFor": "b", "caption": "a clip",
                     "clip": {"autoplay": true, "loop": false, "frames": ["x", {"label": "y", "caption": "why"}],
                              "children": [{"name": "t", "kind": "text", "frames": 2, "rect": [1, 2, 3, 4], "text": "hi"}]}}],
      "library": {"siuh": {"frames": ["sparkle"]}}})").value, "t"));
    // The instance gives no frames and is found on frame 2 here, and on frame 1 further down
    // through its child: without a span it stands on the whole timeline.
    const InstanceDef* a = d.findOnFrame(2, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rotation, -30);
    EXPECT_FALSE(a->visible);
    EXPECT_TRUE(a->buttonMode && a->overlay && a->alwaysLabelled);
    EXPECT_EQ(a->standsFor, "b");
    EXPECT_EQ(a->caption, "a clip");
    // "center" becomes a point within the rect, half its width and height: 10 by 20 gives (5, 10).
    EXPECT_EQ(a->pivot.x, 5);
    EXPECT_EQ(a->pivot.y, 10);
    ASSERT_TRUE(a->clip);
    EXPECT_TRUE(a->clip->autoplay);
    // The symbol below leaves loop out and gets true, so the false here must come from the
    // document and not from a default.
    EXPECT_FALSE(a->clip->loop);
    EXPECT_TRUE(d.symbol("siuh")->loop);
    // Labels and captions are keyed by clip frame counted from 1. The plain text "x" is frame 1's
    // caption, and the object after it is frame 2.
    EXPECT_EQ(a->clip->labels.at(2), "y");
    EXPECT_EQ(a->clip->captions.at(2), "why");
    // The child's span is frame 2 of its clip, yet it is found with timeline frame 1: the frame
    // asked for is matched against the outer instance, not against the child's own span.
    EXPECT_EQ(d.findOnFrame(1, "a.t")->text, "hi");
    EXPECT_EQ(d.scriptless(), std::vector<int>{3});
    EXPECT_EQ(d.frameOfLabel("one"), 1);
    EXPECT_TRUE(d.symbol("siuh"));
}

// Pictures named by instances and clip frames are read, and each must be a file of the art
// folder beside the stage folder: the first that is not is one line naming file, instance and
// picture.
TEST(StageDataTest, PicturesAreReadAndEachNamedOneMustExist) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / ("pictures_content_" + std::to_string(getpid()));
    // Clears what an earlier run may have left, since a failed ASSERT returns before the removal
    // at the end of the test.
    fs::remove_all(root);
    fs::create_directories(root / "stage");
    fs::create_directories(root / "art/room");
    // Opening the stream replaces the old text and the end of the statement closes it, so
    // room.json can be rewritten between loads and is complete each time.
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p) << text; };
    write(root / "stage/timeline.json", R"({"frameCount": 2})");
    write(root / "art/room/door.svg", "<svg/>");
    write(root / "art/room/chest-open.svg", "<svg/>");
    // Stops in the middle of the lock's picture name. Each use below adds the rest of the name and
    // the closing brackets, so the documents differ in that one picture alone.
    const std::string room = R"({"instances": [
      {"name": "door", "kind": "button", "rect": [0, 0, 10, 10], "picture": "room/door"},
      {"name": "chest", "rect": [0, 0, 10, 10], "clip": {"frames": ["shut", {"caption": "open", "picture": "room/chest-open"}],
       "children": [{"name": "lock", "kind": "shape", "rect": [0, 0, 1, 1], "picture": "room/)";
    write(root / "stage/room.json", room + R"(door"}]}}]})");
    StageData d;
    const auto err = StageData::load(root / "stage", d);
    ASSERT_FALSE(err) << *err;
    EXPECT_EQ(d.findOnFrame(1, "door")->picture, "room/door");
    EXPECT_EQ(d.findOnFrame(1, "chest.lock")->picture, "room/door");
    const auto& clip = *d.findOnFrame(1, "chest")->clip;
    // Only clip frames that name a picture have an entry. The frame "shut" has none, so the map
    // holds frame 2 alone.
    EXPECT_EQ(clip.pictures.size(), 1u);
    EXPECT_EQ(clip.pictures.at(2), "room/chest-open");
    EXPECT_EQ(clip.captions.at(2), "open");

    // The second name climbs out of the art folder into the stage folder, where timeline.json
    // lies, and must get the same refusal as a name that is simply absent.
    struct Case {
        const char* picture;
        const char* line;  // the message, after the file's path
    } cases[] = {
        {"lamp", "room.json: instance 'chest.lock': picture 'room/lamp' has no file "},
        {"../../stage/timeline", "room.json: instance 'chest.lock': picture 'room/../../stage/timeline' has no file "},
    };
    for (const auto& c : cases) {
        write(root / "stage/room.json", room + c.picture + R"("}]}}]})");
        StageData broken;
        const auto e = StageData::load(root / "stage", broken);
        ASSERT_TRUE(e) << c.picture;
        // A search backwards from position 0 can match only at the start, so this asks whether the
        // message begins with the line. What follows holds a temporary path, which is checked by
        // itself below.
        EXPECT_EQ(e->rfind(c.line, 0), 0u) << *e;
        EXPECT_NE(e->find((root / "art/room").string()), std::string::npos) << *e;
        EXPECT_EQ(e->find('\n'), std::string::npos) << *e;
    }
    // A clip frame's picture is checked too.
    write(root / "stage/room.json", R"({"instances": [{"name": "chest", "rect": [0, 0, 10, 10],
      "clip": {"frames": ["shut", {"picture": "room/chest-gone"}]}}]})");
    StageData frames;
    const auto e = StageData::load(root / "stage", frames);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->rfind("room.json: instance 'chest', clip frame 2: picture 'room/chest-gone' has no file ", 0), 0u) << *e;
    fs::remove_all(root);
}

// A run that draws the pictures refuses at the start, in one line naming the file, one too heavy
// to draw: over 64 KiB, or with more than 5,000 points in its paths however they are written. A
// run that draws nothing does not read them.
TEST(StageDataTest, APictureTooHeavyToDrawIsRefusedWhereThePicturesAreDrawn) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / ("heavy_pictures_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "stage");
    fs::create_directories(root / "art/room");
    std::ofstream(root / "stage/timeline.json") << R"({"frameCount": 1, "instances": [
      {"name": "wall", "kind": "shape", "rect": [0, 0, 10, 10], "picture": "room/wall"}]})";
    auto repeat = [](const std::string& s, int n) {
        std::string all;
        for (int i = 0; i < n; ++i) all += s;
        return all;
    };
    // Wraps path data in a minimal SVG, so that these cases differ only in how their points are
    // written.
    auto path = [](const std::string& d) { return "<svg viewBox=\"0 0 10 10\"><path d=\"" + d + "\"/></svg>"; };
    const std::string picture = (root / "art/room/wall.svg").string();
    // Three notations must all count to 6000. One move and 5999 lines make 6000. In the compact
    // form the move gives 2 points, and each of 2999 repeats packs 2 more into "l.5.5-1e-1-2E+1",
    // so 2 + 5998, with z adding none. The polygon lists 6000 pairs.
    const std::string points = "cannot be used: it has 6000 path points, more than 5000";
    struct Case {
        // An empty refused means the picture is accepted. The first case holds 1 + 4999 points,
        // exactly 5000, and must pass: the limit itself is allowed. The last has hardly any shape,
        // but its comment alone is 71680 bytes, past the 65536 a file may have.
        std::string svg, refused;
    } cases[] = {
        {path("M0 0" + repeat(" L1 2", 4999)), ""},
        {path("M0 0" + repeat(" L1 2", 5999)), points},
        {path("M0,0 1,1" + repeat("l.5.5-1e-1-2E+1", 2999) + "z"), points},
        {"<svg>\n<polygon fill='red'\n points = '" + repeat("1,2 ", 6000) + "'/></svg>", points},
        {"<svg><rect width=\"1\" height=\"1\"/><!--" + std::string(70 * 1024, ' ') + "--></svg>",
         "cannot be used: it is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        std::ofstream(picture, std::ios::trunc) << c.svg;
        StageData drawn;
        // The third argument says that pictures will be drawn, which is what makes load weigh
        // them. Without it, further down, the same file must load even in the cases refused here.
        const auto err = StageData::load(root / "stage", drawn, true);
        if (c.refused.empty()) {
            EXPECT_FALSE(err) << *err;
        } else {
            // Shows only the first 80 characters on failure, as some of these pictures run to tens
            // of thousands.
            ASSERT_TRUE(err) << c.svg.substr(0, 80);
            EXPECT_EQ(*err, "picture file " + picture + " " + c.refused);
        }
        StageData headless;
        EXPECT_FALSE(StageData::load(root / "stage", headless)) << "read only where pictures are drawn";
    }
    fs::remove_all(root);
}

// Every instance a player sees in the shipped content is drawn as a picture: buttons, shapes,
// containers and clips on each of their frames (a clip's frame shows its own picture or its
// instance's), text fields aside. A clip that only groups children, and a frame that shows
// nothing (no caption, or a slot's "empty"), need none. The list is printed for every file; a file fails only
// once it names a picture at all, so that a room whose art has not landed yet does not.
TEST(StageDataTest, EveryInstanceAPlayerSeesIsDrawnAsAPicture) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ESCAPE_SOURCE_DIR) / "assets/stage";
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return parseJson(ss.str());
    };
    const auto timeline = read(dir / "timeline.json");
    ASSERT_TRUE(timeline);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json" && e.path().filename() != "timeline.json") files.push_back(e.path());
    // A directory is listed in no fixed order; sorting keeps the printed report the same from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto doc = read(file);
        ASSERT_TRUE(doc) << file;
        // One StageData for each file, so that a gap or a named picture counts for that file
        // alone. The timeline goes in first because the spans need its frame count.
        StageData d;
        ASSERT_FALSE(d.addDocument(*timeline.value, "timeline.json"));
        ASSERT_FALSE(d.addDocument(*doc.value, file.filename().string()));
        std::vector<std::string> bare;
        // A std::function, because the lambda calls itself for nested clips and needs a name to do
        // so. The second argument is the dotted path so far, which makes a child read as
        // "valikud.boxOfHelp".
        std::function<void(const ClipDef&, const std::string&)> walk = [&](const ClipDef& clip, const std::string& in) {
            for (const auto& c : clip.children) {
                const std::string path = in + c.name;
                // Text and boxes without area are passed over themselves, but their children are
                // still walked below.
                if (c.kind != Kind::Text && !c.rect.empty()) {
                    // A clip with children and no frame pictures of its own counts as a mere
                    // container. It then matches neither branch below, and only what it holds is
                    // judged.
                    const bool groups = c.clip && !c.clip->children.empty() && c.clip->pictures.empty();
                    // Clips are judged frame by frame, since a picture may belong to one frame
                    // only; a picture on the instance serves all of them. Other kinds need their
                    // own picture even when they carry a clip.
                    if (c.kind == Kind::Clip && c.clip && !groups) {
                        for (int f = 1; f <= c.clip->frameCount; ++f) {
                            // A frame of no caption says nothing (an unlit highlight, a state the
                            // item never takes); an empty slot is seen, and drawn.
                            auto caption = c.clip->captions.find(f);
                            const std::string says = caption == c.clip->captions.end() ? "" : caption->second;
                            if (says.empty()) continue;
                            if (c.picture.empty() && !c.clip->pictures.count(f))
                                bare.push_back(path + " (frame " + std::to_string(f) + ")");
                        }
                    } else if (c.kind != Kind::Clip && c.picture.empty()) {
                        bare.push_back(path);
                    }
                }
                if (c.clip) walk(*c.clip, path + ".");
            }
        };
        walk(*d.main(), "");
        // Walks what each symbol contains; the frames of the symbol itself are not judged. The
        // prefix tells these paths from those on the timeline.
        for (const auto& [name, symbol] : d.symbols()) walk(*symbol, "symbol " + name + ": ");
        // Known gaps in art that has landed, each to go once drawn: the "used" state of two
        // slots level 1 never fills, and the how-to panel, whose caption is the text to read.
        static const std::set<std::string> kAwaitingArt = {
            "level01.json: LV1asi4 (frame 4)", "level01.json: LV1asi5 (frame 4)", "shell.json: valikud.boxOfHelp"};
        // Built before the awaited gaps are taken out, so the printed list still holds them, while
        // the list in the failure message, built afterwards, does not.
        std::string list;
        for (const auto& b : bare) list += "\n  " + b;
        std::erase_if(bare, [&](const std::string& b) { return kAwaitingArt.count(file.filename().string() + ": " + b) > 0; });
        if (!bare.empty()) std::cout << file.filename().string() << ": drawn without a picture:" << list << "\n";
        // The gaps become failures only when the loaded data names at least one picture.
        if (!d.pictureUses().empty()) {
            std::string strict;
            for (const auto& b : bare) strict += "\n  " + b;
            EXPECT_TRUE(bare.empty()) << file.filename().string() << " draws these without a picture:" << strict;
        }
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
  {"name": "tapestry", "kind": "shape", "frames": 2, "rect": [200, 0, 100, 100]},
  {"name": "screen", "kind": "clip", "frames": 2, "rect": [700, 100, 60, 60], "clip": {"frames": ["off", "on"]}},
  {"name": "cabinet", "kind": "button", "frames": 2, "rect": [690, 90, 80, 80], "standsFor": "screen"}]})";

// Asks for hotspots in a room whose later instances are drawn above earlier ones. A child's rect
// counts from its parent's corner: the coin at (40, 60) in a chest at (200, 0) lies at (240, 60),
// inside the tapestry that spans x 200-300 and y 0-100. Only paths and frames that were asked for
// are judged.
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
    uses.require(2, "screen");        // the hotspot that stands for it lies over it on purpose

    const auto problems = uses.verify(d);
    // The wall covers the door's y 0-60 and the rug y 50-100, so neither does it alone and both
    // are named. The text sign lies over the whole chest on frame 1, yet no line is expected
    // there: text does not count as a cover.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "'door' is used on frame 1 but covered there by 'wall', 'rug' drawn above it",
                            "'chest' is used on frame 2 but covered there by 'tapestry' drawn above it",
                            "'chest.coin' is used on frame 2 but covered there by 'tapestry' drawn above it",
                        }));

    // Coverings that leave part of a hotspot open are not problems for verify, but coverings still
    // lists them. The lock spans y 10-30 and the lid reaches down to 20, so half of it is under
    // the lid. The turned lid starts at x 640 and takes the last 10 of the box's 50 across.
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
    // The from value tells which of the instances called back was found: 5 is the one from the
    // second document. For lid.knob it is 1 although the lid starts on frame 4, because a child's
    // span counts the frames of its clip.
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
    // Three instances from the first document and one from the second. The knob belongs to the
    // lid's clip and is not counted here.
    EXPECT_EQ(d.main()->children.size(), 4u);
    int onFive = 0;
    // Visits the main clip's own instances on frame 5, the lid and the later back, without going
    // down into the lid for its knob.
    d.main()->forEachOn(5, [&](const InstanceDef&) { ++onFive; });
    EXPECT_EQ(onFive, 2);

    // The lid already stands on frames 4-5, so a second one on 5-6 clashes on frame 5, although
    // the two come from different documents and are of different kinds.
    auto err = d.addDocument(*parseJson(R"({"instances": [
      {"name": "lid", "kind": "button", "frames": [5, 6], "rect": [0,0,1,1]}]})").value, "three");
    ASSERT_TRUE(err);
    EXPECT_EQ(*err, "three: 'lid' stands twice on frame 5");
    // Even an empty document is refused now, with the old clash under the new document's name:
    // adding checks all that has been gathered, not just what is new. A StageData that has refused
    // a clashing document cannot be filled further.
    err = d.addDocument(Json::object(), "four");
    ASSERT_TRUE(err) << "the clash stays in the data";
    EXPECT_EQ(*err, "four: 'lid' stands twice on frame 5");
}

}  // namespace
}  // namespace rt
