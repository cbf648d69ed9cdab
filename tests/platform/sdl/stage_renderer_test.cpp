#include "platform/sdl/stage_renderer.h"

#include <gtest/gtest.h>

#include <functional>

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
     "clip": {"frames": ["", "open"], "children": [{"name": "dial", "kind": "button", "rect": [10, 60, 30, 30]}]}},
    {"name": "slot", "kind": "clip", "rect": [600, 400, 60, 60], "buttonMode": true, "caption": "slot 1",
     "clip": {"frames": ["empty", "key"],
              "children": [{"name": "glow", "kind": "clip", "rect": [0, 0, 60, 60], "caption": "highlight",
                            "clip": {"frames": ["off", "lit"]}}]}}
  ]
})";

void listen(rt::DisplayObject& o, std::string_view type = rt::events::MouseDown) {
    o.addEventListener(type, {"test"}, [](rt::Event&) {});
}

class StageRendererTest : public testing::SoftwareStageTest {
protected:
    // One renderer for the whole test, as in the window: its textures live from frame to frame.
    std::unique_ptr<StageRenderer> stageRenderer;
    std::shared_ptr<rt::MovieClip> root;

    void SetUp() override {
        SoftwareStageTest::SetUp();
        stageRenderer = std::make_unique<StageRenderer>(*painter);
        root = makeRoot(kStage);
        // The button and the safe's dial take taps: the dial through the safe's listener.
        listen(root->get("go"));
        listen(root->get("safe"));
    }
    // Draws into a target of w by h pixels from now on.
    void resize(int w, int h) {
        stageRenderer.reset();
        useSize(w, h);
        stageRenderer = std::make_unique<StageRenderer>(*painter);
    }
    void TearDown() override {
        stageRenderer.reset();
        SoftwareStageTest::TearDown();
    }
    void draw() {
        stageRenderer->draw(runtime->stage());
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

// Orange is for what takes a tap now: a button or a clip in button mode that takes the pointer,
// with something below the stage listening for its taps.
TEST_F(StageRendererTest, OnlyWhatTakesATapNowIsDrawnAsTappable) {
    using Setup = std::function<void(rt::MovieClip& parent, rt::DisplayObject& thing)>;
    const struct {
        const char* what;
        bool clip;  // a clip in button mode, else a button
        Setup setUp;
        bool tappable;
    } cases[] = {
        {"a button nothing listens to", false, [](auto&, auto&) {}, false},
        {"a button with its own press listener", false, [](auto&, auto& b) { listen(b); }, true},
        {"a button clicked (heard on the release)", false,
         [](auto&, auto& b) { listen(b, rt::events::MouseUp); }, true},
        {"a button whose parent listens", false, [](auto& p, auto&) { listen(p); }, true},
        {"a button heard only by the stage", false,
         [this](auto&, auto&) { listen(runtime->stage()); }, false},
        {"a button that takes no pointer", false,
         [](auto&, auto& b) {
             listen(b);
             b.mouseEnabled = false;
         },
         false},
        {"a button in a parent whose children take no pointer", false,
         [](auto& p, auto& b) {
             listen(b);
             p.mouseChildren = false;
         },
         false},
        {"a clip in button mode with a listener", true, [](auto&, auto& b) { listen(b); }, true},
        {"a clip in button mode nothing listens to", true, [](auto&, auto&) {}, false},
        {"a clip not in button mode with a listener", true,
         [](auto&, auto& b) {
             listen(b);
             static_cast<rt::MovieClip&>(b).buttonMode = false;
         },
         false},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<rt::MovieClip>();
        std::shared_ptr<rt::DisplayObject> thing;
        if (c.clip) {
            auto clip = std::make_shared<rt::MovieClip>();
            clip->buttonMode = true;
            thing = clip;
        } else {
            thing = std::make_shared<rt::SimpleButton>();
        }
        thing->bounds = {0, 0, 100, 60};
        thing->x = 300;
        parent->addChild(thing);
        runtime->stage().addChild(parent);
        c.setUp(*parent, *thing);
        draw();
        EXPECT_TRUE(colourAt(305, 55, c.tappable ? palette::ButtonFill : palette::BoxFill)) << c.what;
        runtime->stage().removeChild(*parent);
        runtime->stage().removeEventListener(rt::events::MouseDown, {"test"});
    }
    // A slot takes its taps in every state, but an empty one does nothing to see.
    auto& slot = root->clip("slot");
    listen(slot);
    draw();
    EXPECT_TRUE(colourAt(605, 455, palette::BoxFill)) << "the empty slot";
    slot.gotoAndStop(2);
    draw();
    EXPECT_TRUE(colourAt(605, 455, palette::ButtonFill)) << "the slot with an item";
}

// The slot's highlight lies over the whole slot: the slot's own look and state stay in sight,
// and the highlight is a ring once lit.
TEST_F(StageRendererTest, AClipOverTheWholeOfItsParentShowsItsStateAsARing) {
    auto& slot = root->clip("slot");
    auto& glow = root->clip("slot.glow");
    listen(slot);
    slot.gotoAndStop(2);
    draw();
    EXPECT_TRUE(colourAt(620, 450, palette::ButtonFill)) << "the slot's fill, not the highlight's";
    EXPECT_TRUE(colourAt(600, 430, palette::ButtonBorder));
    EXPECT_TRUE(colourAt(603, 430, palette::ButtonFill)) << "no ring while off";
    glow.gotoAndStop(2);
    draw();
    EXPECT_TRUE(colourAt(603, 430, palette::Ring));
    EXPECT_TRUE(colourAt(620, 450, palette::ButtonFill));
    if (!painter->hasText()) return;
    // Only the slot's caption and state are written, at its top: nothing of the highlight's
    // lower down.
    EXPECT_TRUE(marked({606, 404, 48, 20}, palette::ButtonFill));
    EXPECT_FALSE(marked({606, 444, 48, 10}, palette::ButtonFill));
}

// The stage keeps its shape in a window of any other: scaled alike both ways to fit, centred,
// black bars on the two sides left over, nothing of the stage drawn on them.
TEST_F(StageRendererTest, TheStageKeepsItsAspectWithBarsAtAnyWindowSize) {
    // The dirt reaches past the stage's right edge.
    root->get("dirt").x = 770;
    const struct {
        int width, height;
    } sizes[] = {{800, 480}, {1200, 480}, {800, 800}, {1000, 600}, {333, 500}, {1920, 1080}};
    for (const auto& size : sizes) {
        resize(size.width, size.height);
        draw();
        const Letterbox box{size.width, size.height};
        const rt::Rect st = box.stage();
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        const auto pixel = [&](double x, double y) { return box.toWindow({x, y}); };
        EXPECT_TRUE(colourAt(pixel(150, 155), palette::ButtonFill)) << at << ": the button";
        EXPECT_TRUE(colourAt(pixel(450, 210), palette::BoxFill)) << at << ": the plank";
        EXPECT_TRUE(colourAt(pixel(300, 250), palette::Background)) << at;
        EXPECT_TRUE(colourAt(pixel(790, 320), palette::BoxFill)) << at << ": the dirt on the stage";
        EXPECT_TRUE(colourAt(st.x + 1, st.y + st.height - 2, palette::Background)) << at;
        EXPECT_TRUE(colourAt(st.x + st.width - 2, st.y + 1, palette::Background)) << at;
        // The bars, if any: the dirt stops at the stage's edge.
        if (st.x >= 1) {
            EXPECT_TRUE(colourAt(st.x - 1, st.y + st.height / 2, palette::Bars)) << at;
            EXPECT_TRUE(colourAt(st.x + st.width + 1, pixel(0, 320).y, palette::Bars)) << at;
        }
        if (st.y >= 1) {
            EXPECT_TRUE(colourAt(st.x + st.width / 2, st.y - 1, palette::Bars)) << at;
            EXPECT_TRUE(colourAt(0, st.y + st.height + 1, palette::Bars)) << at;
        }
    }
}

TEST_F(StageRendererTest, AMaskWeighsTheDrawingAtTheWindowsSize) {
    resize(1200, 720);  // one and a half pixels to a design point
    auto& dirt = root->get("dirt");
    dirt.x = 450;
    dirt.y = 190;
    root->get("plank").mask = dirt.shared_from_this();
    draw();
    EXPECT_TRUE(colourAt(470 * 1.5, 210 * 1.5, palette::BoxFill));
    EXPECT_TRUE(colourAt(449 * 1.5, 210 * 1.5, palette::Background));
    EXPECT_TRUE(colourAt(451 * 1.5, 210 * 1.5, palette::BoxFill));
    EXPECT_TRUE(colourAt(620 * 1.5, 320 * 1.5, palette::Background)) << "the mask is not drawn";
}

// A picture's caption is its title (the splash shows the game's name).
TEST_F(StageRendererTest, APictureShowsItsCaptionOverIt) {
    if (!painter->hasText()) GTEST_SKIP() << "no font on this machine";
    auto picture = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(100, 60, 0xFF102030));
    picture->scaleX = 4;
    picture->scaleY = 4;
    picture->y = 100;
    root->addChild(picture);
    draw();
    EXPECT_FALSE(marked({0, 100, 400, 240}, {16, 32, 48}));
    picture->caption = "Vornet 2";
    draw();
    EXPECT_TRUE(marked({0, 100, 400, 240}, {16, 32, 48}));
    EXPECT_FALSE(marked({0, 100, 400, 60}, {16, 32, 48})) << "centred, not at the top";
}

// A clip's box shows its frame's caption; the scene's own caption (the timeline's frame) is for
// the console, not drawn.
TEST_F(StageRendererTest, ClipsShowTheCaptionOfTheirFrameAndTheSceneNone) {
    if (!painter->hasText()) GTEST_SKIP() << "no font on this machine";
    const rt::Rect safeTop{104, 304, 112, 50};
    draw();
    EXPECT_FALSE(marked(safeTop, palette::BoxFill)) << "frame 1 has no caption";
    EXPECT_FALSE(marked({2, 2, 40, 12}, palette::Background)) << "no scene caption";
    root->clip("safe").gotoAndStop(2);
    draw();
    EXPECT_TRUE(marked(safeTop, palette::BoxFill)) << "frame 2 shows \"open\"";
}

}  // namespace
}  // namespace sdl

namespace sdl {
namespace {

// A frame is drawn again only when its commands differ from the last frame's: a change to any
// one thing the renderer reads must make them differ, and no change must leave them equal.
TEST_F(StageRendererTest, TheCommandsOfAFrameDifferOnAChangeOfAnythingDrawnAndOnlyThen) {
    auto maskData = std::make_shared<rt::BitmapData>(50, 50, 0xFFFFFFFF);
    auto maskBitmap = std::make_shared<rt::Bitmap>(maskData);
    maskBitmap->x = 600;
    maskBitmap->y = 300;
    root->addChild(maskBitmap);
    root->get("dirt").mask = maskBitmap;
    auto pixels = std::make_shared<rt::BitmapData>(20, 20, 0xFF00FF00);
    auto shown = std::make_shared<rt::Bitmap>(pixels);
    shown->x = 700;
    root->addChild(shown);
    auto field = std::make_shared<rt::TextField>();
    field->bounds = {0, 0, 200, 40};
    field->y = 420;
    field->text = "a note";
    root->addChild(field);

    const auto record = [&](DrawList& list) {
        painter->startRecording(list);
        stageRenderer->record(runtime->stage());
        painter->stopRecording();
    };
    DrawList before, after;
    record(before);
    record(after);
    EXPECT_TRUE(before == after) << "nothing changed";

    auto& go = root->get("go");
    auto& safe = root->clip("safe");
    // In an order in which no change hides the next one.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the pointer over a hotspot", [&] { stageRenderer->setPointer(rt::Point{150, 130}); }},
        {"the pointer off it", [&] { stageRenderer->setPointer(rt::Point{450, 50}); }},
        {"x", [&] { go.x += 0.25; }},
        {"y", [&] { go.y -= 1; }},
        {"scale", [&] { go.scaleX = 1.5; }},
        {"rotation", [&] { go.rotation = 90; }},
        {"alpha", [&] { go.alpha = 0.5; }},
        {"a parent's alpha", [&] { safe.alpha = 0.9; }},
        {"bounds", [&] { rt::Rect b = go.bounds; b.width += 1; go.bounds = b; }},
        {"caption", [&] { go.caption = "Stop"; }},
        {"a clip's frame", [&] { safe.gotoAndStop(2); }},
        {"taking taps", [&] { go.mouseEnabled = false; }},
        {"a listener", [&] {
             auto& slot = root->clip("slot");
             slot.gotoAndStop(2);
             record(before);
             listen(slot);
         }},
        {"a text field's text", [&] { field->text = "a letter"; }},
        {"a bitmap's pixel", [&] { pixels->setPixel32(3, 3, 0xFF0000FF); }},
        {"a bitmap's data", [&] { shown->setBitmapData(std::make_shared<rt::BitmapData>(20, 20, 0xFF00FF00)); }},
        {"a mask's pixel", [&] { maskData->setPixel32(10, 10, 0); }},
        {"a mask's place", [&] { maskBitmap->x += 1; }},
        {"a mask taken off", [&] { root->get("dirt").mask = nullptr; }},
        {"a child added", [&] {
             auto box = std::make_shared<rt::DisplayObject>();
             box->bounds = {0, 0, 5, 5};
             safe.addChild(box);
         }},
        {"a child removed", [&] { root->removeChild(*field); }},
        {"visible", [&] { go.visible = false; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        record(before);
        change();
        record(after);
        EXPECT_FALSE(before == after);
        record(before);
        EXPECT_TRUE(before == after) << "unchanged once more";
    }
}

}  // namespace
}  // namespace sdl
