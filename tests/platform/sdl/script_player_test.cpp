#include "platform/sdl/script_player.h"

#include <gtest/gtest.h>

#include "platform/sdl/input.h"

namespace sdl {
namespace {

using T = rt::Input::Type;

// What a script gives, made into the window's events and read back through the window's own
// mapping, is what the script gave, whatever size and shape the window has.
TEST(ScriptPlayerEvents, GoBackThroughTheWindowsInputMappingAsTheScriptGaveThem) {
    const rt::Input inputs[] = {
        {T::Press, 123.5, 77.25}, {T::Move, 300, 200},         {T::Release, 798, 478},
        {T::Key, 0, 0, rt::keys::Back}, {T::Key, 0, 0, rt::keys::Menu},
        {T::Deactivate},          {T::Activate},
    };
    for (const Letterbox fit : {Letterbox{800, 480}, Letterbox{1000, 600}, Letterbox{1366, 700},
                                Letterbox{400, 240}, Letterbox{1024, 768}, Letterbox{333, 500}}) {
        InputTranslator translator;
        bool held = false;
        for (const auto& in : inputs) {
            const SDL_Point px = windowPixel(fit, {in.x, in.y}, [](rt::Point) { return true; });
            auto e = eventFor(in, px, held);
            ASSERT_TRUE(e) << static_cast<int>(in.type);
            held = in.type == T::Press || (held && in.type != T::Release);
            auto back = translator.translate(*e, fit);
            ASSERT_TRUE(back) << static_cast<int>(in.type) << " in " << fit.width << "x" << fit.height;
            EXPECT_EQ(back->type, in.type);
            EXPECT_EQ(back->keyCode, in.keyCode);
            // Within half a window pixel of the stage point.
            const double slack = 0.5 / fit.scale() + 1e-9;
            if (in.type == T::Press || in.type == T::Move || in.type == T::Release) {
                EXPECT_NEAR(back->x, in.x, slack) << fit.width << "x" << fit.height;
                EXPECT_NEAR(back->y, in.y, slack) << fit.width << "x" << fit.height;
            }
        }
    }
    EXPECT_FALSE(eventFor({T::Leave}, {0, 0}, false));
    EXPECT_FALSE(eventFor({T::Key, 0, 0, 9999}, {0, 0}, false));
}

// Rounding to a window pixel must not move a tap off a thin target: a neighbour that still
// lands on it is taken, and with none the nearest pixel stands.
TEST(ScriptPlayerEvents, AWindowPixelIsOneThatLandsWhereTheStagePointDoes) {
    const Letterbox fit{1000, 600};  // 1.25 window pixels to a stage point
    // The target starts at x = 100.2; the stage point is just inside it, whose nearest pixel
    // (125) maps back to 100.0, outside.
    const auto onTarget = [](rt::Point q) { return q.x >= 100.2; };
    const SDL_Point px = windowPixel(fit, {100.3, 50}, onTarget);
    EXPECT_TRUE(onTarget(fit.toDesign(px.x, px.y))) << px.x;
    EXPECT_LE(std::abs(px.x - 125), 1);
    EXPECT_LE(std::abs(px.y - 62), 1);
    const SDL_Point nearest = windowPixel(fit, {100.3, 50}, [](rt::Point) { return false; });
    EXPECT_EQ(nearest.x, 125);
    EXPECT_EQ(nearest.y, 63);
}

}  // namespace
}  // namespace sdl
