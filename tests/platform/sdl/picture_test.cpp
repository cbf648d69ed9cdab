#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/sdl/input.h"
#include "platform/sdl/software_stage.h"
#include "platform/sdl/stage_renderer.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

// A sign: its left half red, its right half blue, so that a turn shows.
const char* kSign = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40">
  <rect x="0" y="0" width="50" height="40" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="40" fill="#0000ff"/></svg>)";

const char* kStage = R"({"frameCount": 1, "instances": [
  {"name": "sign", "kind": "shape", "rect": [100, 100, 100, 40], "picture": "t/sign", "caption": "a sign"},
  {"name": "door", "kind": "button", "rect": [400, 100, 100, 80], "picture": "t/sign", "caption": "door"},
  {"name": "back", "kind": "button", "rect": [400, 300, 100, 40], "picture": "t/sign", "caption": "Back", "alwaysLabelled": true},
  {"name": "lamp", "kind": "clip", "rect": [100, 300, 100, 40], "caption": "lamp",
   "clip": {"frames": ["off", {"caption": "on", "picture": "t/sign"}]}},
  {"name": "cover", "kind": "shape", "rect": [150, 90, 100, 60]},
  {"name": "gone", "kind": "shape", "rect": [600, 300, 100, 40], "picture": "t/none"}]})";

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

class PictureTest : public testing::SoftwareStageTest {
protected:
    fs::path art;
    std::unique_ptr<StageRenderer> stageRenderer;
    std::shared_ptr<rt::MovieClip> root;

    void SetUp() override {
        SoftwareStageTest::SetUp();
        // Tests run side by side: each its own folder.
        art = fs::path(::testing::TempDir()) /
              ("picture_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        fs::create_directories(art / "t");
        std::ofstream(art / "t/sign.svg") << kSign;
        stageRenderer = std::make_unique<StageRenderer>(*painter, art);
        root = makeRoot(kStage);
        root->get("cover").visible = false;
    }
    void TearDown() override {
        stageRenderer.reset();
        SoftwareStageTest::TearDown();
        fs::remove_all(art);
    }
    void resize(int w, int h) {
        stageRenderer.reset();
        useSize(w, h);
        stageRenderer = std::make_unique<StageRenderer>(*painter, art);
    }
    void draw() {
        stageRenderer->draw(runtime->stage());
        readBack();
    }
    rt::Point px(double x, double y) const { return painter->view().toWindow({x, y}); }
};

// The picture replaces the box, is rasterized once per size it is drawn at, and a picture that
// cannot be read leaves the placeholder box.
TEST_F(PictureTest, APictureIsRasterizedAtEachSizeItIsDrawnAt) {
    draw();
    EXPECT_TRUE(colourAt(110, 110, kRed));
    EXPECT_TRUE(colourAt(190, 110, kBlue));
    EXPECT_TRUE(colourAt(410, 110, kRed)) << "the door, the same picture at another size";
    EXPECT_TRUE(colourAt(610, 310, palette::BoxFill)) << "no file: the box as before";
    EXPECT_EQ(stageRenderer->pictures().rasterized(), 2u);
    draw();
    EXPECT_EQ(stageRenderer->pictures().rasterized(), 2u) << "kept from frame to frame";

    for (const auto& [w, h] : {std::pair{1600, 960}, std::pair{1000, 800}}) {
        resize(w, h);
        draw();
        EXPECT_EQ(stageRenderer->pictures().rasterized(), 2u) << w << "x" << h;
        EXPECT_TRUE(colourAt(px(102, 102), kRed)) << w << "x" << h;
        EXPECT_TRUE(colourAt(px(198, 138), kBlue)) << w << "x" << h;
        EXPECT_TRUE(colourAt(px(99, 120), palette::Background)) << w << "x" << h << ": nothing outside";
    }
}

// A clip shows its current frame's picture; a frame without one is drawn as before.
TEST_F(PictureTest, AClipShowsItsFramesPicture) {
    auto& lamp = root->clip("lamp");
    draw();
    EXPECT_TRUE(colourAt(110, 305, palette::BoxFill));
    lamp.gotoAndStop(2);
    EXPECT_EQ(lamp.shownPicture(), "t/sign");
    draw();
    EXPECT_TRUE(colourAt(110, 305, kRed));
}

TEST_F(PictureTest, AlphaRotationAndMaskApplyToAPicture) {
    auto& sign = root->get("sign");
    sign.alpha = 0.5;
    draw();
    EXPECT_TRUE(colourAt(110, 110, over(kRed, 128, palette::Background), 4));

    sign.alpha = 1;
    // Half a turn about its centre: the blue half on the left.
    sign.rotation = 180;
    sign.x = 200;
    sign.y = 140;
    draw();
    EXPECT_TRUE(colourAt(110, 110, kBlue));
    EXPECT_TRUE(colourAt(190, 130, kRed));

    // A mask over its right half leaves only that half (the erase-to-reveal's dirt, drawn).
    sign.rotation = 0;
    sign.x = 100;
    sign.y = 100;
    sign.mask = root->get("cover").shared_from_this();
    draw();
    EXPECT_TRUE(colourAt(120, 120, palette::Background));
    EXPECT_TRUE(colourAt(190, 120, kBlue));
}

// Hotspots and items show their name as a label along the bottom while the labels are on (L);
// backdrops and shapes do not. A control that needs its word shows it with the labels off too.
TEST_F(PictureTest, LabelsOnHotspotsToggleWithL) {
    draw();
    EXPECT_TRUE(colourAt(410, 175, kRed)) << "no label by default";
    EXPECT_TRUE(colourAt(490, 175, kBlue));
    // A wide control writes its word beside the icon at its left.
    const rt::Rect backWord{452, 305, 44, 30};
    EXPECT_TRUE(marked(backWord, kBlue)) << "Back says what it is";

    SDL_KeyboardEvent key{};
    key.keysym.sym = SDLK_l;
    ASSERT_TRUE(isLabelToggle(key));
    key.keysym.mod = KMOD_CTRL;
    EXPECT_FALSE(isLabelToggle(key));
    stageRenderer->setLabels(true);
    draw();
    EXPECT_FALSE(colourAt(410, 175, kRed)) << "the door's label";
    EXPECT_TRUE(colourAt(110, 138, kRed)) << "a shape has no label";
    EXPECT_TRUE(colourAt(410, 110, kRed)) << "the label leaves the rest of the picture";
    EXPECT_TRUE(marked(backWord, kBlue));
}

// The name of what a tap would reach stands beside the pointer, whether or not the labels are on;
// over what takes no tap, nothing is named.
TEST_F(PictureTest, TheNameOfWhatTakesATapStandsBesideThePointer) {
    root->get("door").addEventListener(rt::events::MouseDown, {"test"}, [](rt::Event&) {});
    // Down and to the right of the pointer, over both halves of the door's picture.
    const auto named = [&] { return !colourAt(444, 144, kRed) && !colourAt(456, 144, kBlue); };
    draw();
    EXPECT_FALSE(named());
    stageRenderer->setPointer(rt::Point{420, 120});
    draw();
    EXPECT_TRUE(named());
    stageRenderer->setPointer(rt::Point{120, 120});
    draw();
    EXPECT_FALSE(named()) << "a shape takes no tap";
    EXPECT_TRUE(colourAt(140, 130, kRed));
    // At the stage's right edge the name stands to the left of the pointer.
    root->get("door").x = 700;
    stageRenderer->setPointer(rt::Point{795, 120});
    draw();
    EXPECT_FALSE(colourAt(770, 144, kBlue));
}

// What the frame's commands say of a picture: its name and size, and the labels over it.
TEST_F(PictureTest, ThePictureItsSizeAndTheLabelsChangeTheFramesCommands) {
    const auto record = [&](DrawList& list) {
        painter->startRecording(list);
        stageRenderer->record(runtime->stage());
        painter->stopRecording();
    };
    std::ofstream(art / "t/other.svg") << kSign;
    DrawList before, after;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"picture", [&] { root->get("sign").picture = "t/other"; }},
        {"size", [&] { root->get("sign").scaleY = 1.2; }},
        {"labels", [&] { stageRenderer->setLabels(true); }},
        {"the pointer over a hotspot", [&] {
             root->get("door").addEventListener(rt::events::MouseDown, {"test"}, [](rt::Event&) {});
             record(before);
             stageRenderer->setPointer(rt::Point{450, 120});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        record(before);
        change();
        record(after);
        EXPECT_FALSE(before == after);
        record(before);
        EXPECT_TRUE(before == after);
    }
}

}  // namespace
}  // namespace sdl
