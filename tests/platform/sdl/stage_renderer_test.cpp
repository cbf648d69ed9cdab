#include "platform/sdl/stage_renderer.h"

#include <gtest/gtest.h>

#include "platform/sdl/software_stage.h"
#include "runtime/bitmap.h"

namespace sdl {
namespace {

// Objects at known places; each test changes some of them and reads the drawn pixels back.
const char* kStage = R"({
  "frameCount": 2,
  "frames": [{"frame": 1, "caption": "the hall"}, {"frame": 2}],
  "instances": [
    {"name": "go", "kind": "button", "rect": [100, 100, 100, 60], "caption": "Go"},
    {"name": "plank", "kind": "shape", "rect": [400, 200, 100, 20]},
    {"name": "dirt", "kind": "shape", "rect": [600, 300, 50, 50]},
    {"name": "safe", "kind": "clip", "rect": [100, 300, 120, 100],
     "clip": {"frames": ["", "open"], "children": [{"name": "dial", "kind": "button", "rect": [10, 60, 30, 30]}]}}
  ]
})";

class StageRendererTest : public testing::SoftwareStageTest {
protected:
    // One renderer for the whole test, as in the window: its textures live from frame to frame.
    std::unique_ptr<StageRenderer> stageRenderer;
    std::shared_ptr<rt::MovieClip> root;

    void SetUp() override {
        SoftwareStageTest::SetUp();
        stageRenderer = std::make_unique<StageRenderer>(*painter);
        root = makeRoot(kStage);
    }
    void TearDown() override {
        stageRenderer.reset();
        SoftwareStageTest::TearDown();
    }
    void draw() {
        stageRenderer->draw(runtime->stage(), root.get());
        readBack();
    }
};

TEST_F(StageRendererTest, EachKindInItsColoursWhereTheContentPutsIt) {
    draw();
    EXPECT_TRUE(colourAt(105, 155, palette::ButtonFill));
    EXPECT_TRUE(colourAt(100, 130, palette::ButtonBorder));
    EXPECT_TRUE(colourAt(410, 210, palette::BoxFill));
    EXPECT_TRUE(colourAt(400, 210, palette::BoxBorder));
    EXPECT_TRUE(colourAt(105, 305, palette::BoxFill));
    EXPECT_TRUE(colourAt(115, 380, palette::ButtonFill)) << "a clip's children on top of it";
    EXPECT_TRUE(colourAt(300, 250, palette::Background));
    EXPECT_TRUE(colourAt(799, 479, palette::Background));
}

TEST_F(StageRendererTest, HiddenObjectsMasksAndChildrenOfHiddenClipsAreNotDrawn) {
    root->get("go").visible = false;
    root->get("safe").visible = false;
    draw();
    EXPECT_TRUE(colourAt(105, 155, palette::Background));
    EXPECT_TRUE(colourAt(115, 380, palette::Background));
}

TEST_F(StageRendererTest, AShapeMaskShowsTheMaskedObjectOnlyInsideItsBox) {
    // The dirt, moved over the right half of the plank, masks it and is not drawn itself.
    auto& dirt = root->get("dirt");
    dirt.x = 450;
    dirt.y = 190;
    root->get("plank").mask = dirt.shared_from_this();
    draw();
    EXPECT_TRUE(colourAt(470, 210, palette::BoxFill));
    EXPECT_TRUE(colourAt(420, 210, palette::Background));
    EXPECT_TRUE(colourAt(470, 232, palette::Background));
    EXPECT_TRUE(colourAt(620, 320, palette::Background));
}

TEST_F(StageRendererTest, BitmapsShowTheirPixelsAndEachChangeOfThem) {
    auto data = std::make_shared<rt::BitmapData>(40, 20, 0xFFFF0000);
    auto bitmap = std::make_shared<rt::Bitmap>(data);
    bitmap->x = 700;
    bitmap->y = 20;
    root->addChild(bitmap);
    draw();
    EXPECT_TRUE(colourAt(705, 25, {255, 0, 0}));
    EXPECT_TRUE(colourAt(735, 35, {255, 0, 0}));
    data->fillRect({20, 0, 20, 20}, 0xFF0000FF);
    data->fillRect({0, 10, 20, 10}, 0);
    draw();
    EXPECT_TRUE(colourAt(705, 25, {255, 0, 0}));
    EXPECT_TRUE(colourAt(735, 35, {0, 0, 255}));
    EXPECT_TRUE(colourAt(705, 35, palette::Background)) << "transparent pixels";
}

// The erase-to-reveal: a clip masked by an opaque bitmap that is then rubbed away.
TEST_F(StageRendererTest, ErasingABitmapMaskUncoversWhatLiesBeneath) {
    auto& safe = root->clip("safe");
    auto data = std::make_shared<rt::BitmapData>(120, 100, 0xFFFFFFFF);
    auto mask = std::make_shared<rt::Bitmap>(data);
    mask->x = 100;
    mask->y = 300;
    root->addChild(mask);
    safe.mask = mask;
    draw();
    EXPECT_TRUE(colourAt(105, 305, palette::BoxFill));
    EXPECT_TRUE(colourAt(115, 380, palette::ButtonFill)) << "the clip's child, masked with it";
    EXPECT_TRUE(colourAt(200, 350, palette::BoxFill)) << "the white mask is not drawn";

    data->fillRect({0, 0, 50, 100}, 0);
    data->fillRect({90, 0, 30, 100}, 0x80FFFFFF);
    draw();
    EXPECT_TRUE(colourAt(105, 305, palette::Background));
    EXPECT_TRUE(colourAt(115, 380, palette::Background));
    EXPECT_TRUE(colourAt(170, 350, palette::BoxFill));
    EXPECT_TRUE(colourAt(200, 350, over(palette::BoxFill, 128, palette::Background), 4));
}

TEST_F(StageRendererTest, AlphaBlendsWithWhatIsBehind) {
    root->get("go").alpha = 0.5;
    root->get("safe").alpha = 0;
    draw();
    EXPECT_TRUE(colourAt(105, 155, over(palette::ButtonFill, 128, palette::Background), 4));
    EXPECT_TRUE(colourAt(115, 380, palette::Background))
        << "a clip's alpha carries to its children";
}

TEST_F(StageRendererTest, RotationTurnsTheBoxAboutItsRegistrationPoint) {
    // The plank, 100 by 20, turns about its top-left corner at (400, 200).
    struct Case {
        double rotation;
        int insideX, insideY;
        int outsideX, outsideY;
    } cases[] = {
        {0, 480, 210, 410, 190},
        {90, 390, 280, 480, 210},
        {180, 320, 190, 480, 210},
        {-90, 410, 120, 480, 210},
    };
    for (const auto& c : cases) {
        root->get("plank").rotation = c.rotation;
        draw();
        EXPECT_TRUE(colourAt(c.insideX, c.insideY, palette::BoxFill)) << "rotation " << c.rotation;
        EXPECT_TRUE(colourAt(c.outsideX, c.outsideY, palette::Background))
            << "rotation " << c.rotation;
    }
}

TEST_F(StageRendererTest, ButtonModeClipsLookTappable) {
    root->clip("safe").buttonMode = true;
    draw();
    EXPECT_TRUE(colourAt(105, 305, palette::ButtonFill));
}

TEST_F(StageRendererTest, ClipsShowTheCaptionOfTheirFrameAndTheSceneItsCaption) {
    if (!painter->hasText()) GTEST_SKIP() << "no font on this machine";
    const rt::Rect safeTop{104, 304, 112, 50};
    draw();
    EXPECT_FALSE(marked(safeTop, palette::BoxFill)) << "frame 1 has no caption";
    EXPECT_TRUE(marked({2, 2, 40, 12}, palette::Background)) << "the scene caption";
    root->clip("safe").gotoAndStop(2);
    root->gotoAndStop(2);
    draw();
    EXPECT_TRUE(marked(safeTop, palette::BoxFill)) << "frame 2 shows \"open\"";
    EXPECT_FALSE(marked({2, 2, 40, 12}, palette::Background))
        << "frame 2 of the scene has no caption";
}

}  // namespace
}  // namespace sdl
