#include "platform/sdl/stage_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/exact_fit.h"
#include "runtime/fixture.h"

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

struct Rgb {
    int r, g, b;
};

class StageRendererTest : public rt::testing::RuntimeTest {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::shared_ptr<rt::MovieClip> root;
    std::vector<unsigned char> pixels;

    void SetUp() override {
        RuntimeTest::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        painter = std::make_unique<Painter>(renderer);
        root = makeRoot(kStage);
    }
    void TearDown() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        RuntimeTest::TearDown();
    }

    void draw() {
        StageRenderer(*painter).draw(runtime->stage(), root.get());
        pixels.assign(static_cast<size_t>(kDesignWidth) * kDesignHeight * 3, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(),
                                       kDesignWidth * 3),
                  0);
    }
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kDesignWidth + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Whether any pixel of the box differs from c (text drawn on it).
    bool marked(rt::Rect box, Colour c) const {
        for (int y = static_cast<int>(box.y); y < box.y + box.height; ++y)
            for (int x = static_cast<int>(box.x); x < box.x + box.width; ++x)
                if (!near(at(x, y), c)) return true;
        return false;
    }
    ::testing::AssertionResult colourAt(int x, int y, Colour c, int tolerance = 3) const {
        const Rgb p = at(x, y);
        if (near(p, c, tolerance)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") found " << p.r << "," << p.g << "," << p.b
               << ", wanted " << int{c.r} << "," << int{c.g} << "," << int{c.b};
    }
    static bool near(Rgb p, Colour c, int tolerance = 3) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
               std::abs(p.b - c.b) <= tolerance;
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
    auto& plank = root->get("plank");
    plank.mask = root->get("dirt").shared_from_this();
    draw();
    EXPECT_TRUE(colourAt(105, 155, palette::Background));
    EXPECT_TRUE(colourAt(115, 380, palette::Background));
    EXPECT_TRUE(colourAt(620, 320, palette::Background));
    EXPECT_TRUE(colourAt(410, 210, palette::BoxFill)) << "the masked object itself is drawn";
}

TEST_F(StageRendererTest, AlphaBlendsWithWhatIsBehind) {
    root->get("go").alpha = 0.5;
    root->get("safe").alpha = 0;
    draw();
    const Colour half{
        static_cast<std::uint8_t>((palette::ButtonFill.r + palette::Background.r) / 2),
        static_cast<std::uint8_t>((palette::ButtonFill.g + palette::Background.g) / 2),
        static_cast<std::uint8_t>((palette::ButtonFill.b + palette::Background.b) / 2)};
    EXPECT_TRUE(colourAt(105, 155, half, 4));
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
