#include "game/mechanisms/erase_mask.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game::mechanisms {
namespace {

constexpr std::uint32_t kAlpha = 0xFF000000;

// The mask as a full re-render makes it: every stroke drawn into a transparent buffer, the
// buffer erased out of a fresh opaque square.
rt::BitmapData fullRender(const rt::StrokePath& strokes) {
    rt::BitmapData buffer(EraseMask::kSide, EraseMask::kSide, 0);
    rt::drawStroke(buffer, strokes, {}, rt::BlendMode::Normal);
    rt::BitmapData mask(EraseMask::kSide, EraseMask::kSide, EraseMask::kOpaqueWhite);
    mask.draw(buffer, rt::BlendMode::Erase);
    return mask;
}

void expectSameBox(const rt::Rect& a, const rt::Rect& b, int step) {
    EXPECT_EQ(a.x, b.x) << "after line " << step;
    EXPECT_EQ(a.y, b.y) << "after line " << step;
    EXPECT_EQ(a.width, b.width) << "after line " << step;
    EXPECT_EQ(a.height, b.height) << "after line " << step;
}

TEST(EraseMask, LineByLineGivesTheMaskAndTheClearedBoxOfAFullRerender) {
    EraseMask mask;
    // A long rubbing at fractional points, some beyond the square, broken into strokes.
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245 + 12345;
        return double((seed >> 8) % 26000) / 100.0 - 25.0;
    };
    mask.moveTo({next(), next()});
    for (int i = 1; i <= 400; ++i) {
        if (i % 37 == 0) mask.moveTo({next(), next()});
        const rt::Point pen = mask.strokes().pen();
        mask.lineTo({pen.x + next() / 4, pen.y + next() / 4});
        if (i % 10 == 0)
            expectSameBox(mask.clearedBounds(), mask.bitmap()->getColorBoundsRect(kAlpha, 0), i);
    }
    ASSERT_GT(mask.clearedBounds().width * mask.clearedBounds().height, 20000);
    expectSameBox(mask.clearedBounds(), mask.bitmap()->getColorBoundsRect(kAlpha, 0), 400);
    EXPECT_EQ(mask.bitmap()->pixels(), fullRender(mask.strokes()).pixels());
}

TEST(EraseMask, OnlyPixelsWhollyUnderThePenCountAsCleared) {
    EraseMask mask;
    // A dot on the centre of pixel (100, 100): wholly covered 24 pixels out, soft beyond.
    mask.moveTo({100.5, 100.5});
    mask.lineTo({100.5, 100.5});
    const rt::Rect box = mask.clearedBounds();
    EXPECT_EQ(box.x, 76);
    EXPECT_EQ(box.width, 49);
    EXPECT_EQ(box.height, 49);
    const std::uint32_t soft = mask.bitmap()->getPixel32(125, 100) >> 24;
    EXPECT_GT(soft, 0u);
    EXPECT_LT(soft, 255u);
    EXPECT_EQ(mask.bitmap()->getPixel32(124, 100), 0u);
    EXPECT_EQ(mask.bitmap()->getPixel32(127, 100), EraseMask::kOpaqueWhite);
}

TEST(EraseMask, AStrokeOutsideTheSquareClearsNothing) {
    EraseMask mask;
    mask.moveTo({-80, -80});
    mask.lineTo({300, -60});
    EXPECT_TRUE(mask.clearedBounds().empty());
    EXPECT_TRUE(mask.bitmap()->getColorBoundsRect(0xFFFFFFFF, EraseMask::kOpaqueWhite, false).empty());
}

}  // namespace
}  // namespace game::mechanisms
