/*
 * Checks pixel storage, change tracking and blending on bare BitmapData values, then how a Bitmap
 * on a stage takes touches and masks other objects. Most pixel tests write a few pixels and ask
 * getColorBoundsRect where they landed, so writing and searching are checked against each other.
 * The stage tests need the runtime fixture because hits and alpha depend on parents, positions and
 * masks.
 */
#include "runtime/bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "fixture.h"
#include "runtime/log.h"

namespace rt {
namespace {

// An array lets one EXPECT_EQ compare all four values of a rectangle.
std::array<double, 4> box(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

TEST(BitmapDataTest, PixelsOutsideTheBitmapReadAsZeroAndIgnoreWrites) {
    BitmapData b(4, 3, 0xFF112233);
    EXPECT_EQ(b.getPixel32(3, 2), 0xFF112233u);
    // Each point lies one step beyond a different edge: valid columns are 0 to 3 and valid rows 0
    // to 2.
    for (auto [x, y] : std::array<std::array<int, 2>, 4>{{{-1, 0}, {4, 0}, {0, -1}, {0, 3}}}) {
        b.setPixel32(x, y, 0);
        EXPECT_EQ(b.getPixel32(x, y), 0u);
    }
    // With the last argument false the search is for pixels that differ from the fill, so a width
    // of 0 proves that no stray write wrapped round into a valid pixel.
    EXPECT_EQ(b.getColorBoundsRect(0xFFFFFFFF, 0xFF112233, false).width, 0);
}

TEST(BitmapDataTest, FillRectIsClippedToTheBitmap) {
    BitmapData b(10, 8);
    // The rectangle spans columns -2 to 2 and rows -2 to 1, which leaves 3 by 2 pixels at the
    // corner. The bitmap starts opaque white, so the zeros stand out.
    b.fillRect({-2, -2, 5, 4}, 0);
    EXPECT_EQ(box(b.getColorBoundsRect(0xFFFFFFFF, 0)), (std::array<double, 4>{0, 0, 3, 2}));
    // Clipped to columns 8 and 9 and rows 6 and 7. The bounds now join both corners into the full
    // bitmap, so the pixel at (7, 5) is read to show that the middle was not filled.
    b.fillRect({8, 6, 100, 100}, 0);
    EXPECT_EQ(box(b.getColorBoundsRect(0xFFFFFFFF, 0)), (std::array<double, 4>{0, 0, 10, 8}));
    EXPECT_EQ(b.getPixel32(7, 5), 0xFFFFFFFFu);

    BitmapData untouched(10, 8);
    // In turn: wholly to the right, wholly beyond the top left corner (-9 + 5 is still negative),
    // a negative width and a zero width.
    for (const Rect& r : {Rect{20, 0, 5, 5}, Rect{-9, -9, 5, 5}, Rect{2, 2, -3, 4}, Rect{2, 2, 0, 4}})
        untouched.fillRect(r, 0);
    EXPECT_TRUE(untouched.getColorBoundsRect(0xFFFFFFFF, 0xFFFFFFFF, false).empty());
}

TEST(BitmapDataTest, ColorBoundsRectMatchesMaskedPixels) {
    BitmapData b(10, 8);
    b.setPixel32(2, 3, 0x00000000);
    b.setPixel32(7, 5, 0x80FF0000);
    b.setPixel32(4, 1, 0xFF00FF00);
    struct Case {
        std::uint32_t mask, color;
        bool find;
        std::array<double, 4> expected;
    };
    // The expected box encloses all hits, not a connected area. For the second row the pixels
    // without full alpha are (2, 3) and (7, 5), so columns 2 to 7 and rows 3 to 5 give {2, 3, 6,
    // 3}.
    const Case cases[] = {
        {0xFF000000, 0x00000000, true, {2, 3, 1, 1}},        // fully transparent only
        {0xFF000000, 0xFF000000, false, {2, 3, 6, 3}},       // every pixel not opaque
        {0x0000FF00, 0x00000000, true, {2, 3, 6, 3}},        // green channel empty
        {0xFFFFFFFF, 0xFF00FF00, true, {4, 1, 1, 1}},        // one exact colour
        {0x00FF0000, 0x00FF0000, false, {2, 1, 3, 3}},       // red channel not full
        {0xFFFFFFFF, 0x12345678, true, {0, 0, 0, 0}},        // none found
        {0xFF000000, 0x00FFFFFF, true, {0, 0, 0, 0}},        // colour bits outside the mask never match
        {0x00000000, 0x00000000, true, {0, 0, 10, 8}},       // an empty mask matches everything
        {0x00000000, 0x00000000, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box(b.getColorBoundsRect(c.mask, c.color, c.find)), c.expected)
            << std::hex << c.mask << " " << c.color << " " << c.find;
}

TEST(BitmapDataTest, RefusedSizesAndBrokenImagesGiveEmptyBitmaps) {
    LogCapture log;
    // Both a side and the area are limited: 8192 by 1 is refused while 8191 by 1 passes below, and
    // 5000 by 5000 fails although each side alone would be short enough.
    for (auto [w, h] : std::array<std::array<int, 2>, 4>{{{-1, 5}, {5, -1}, {8192, 1}, {5000, 5000}}}) {
        BitmapData b(w, h);
        EXPECT_EQ(b.width(), 0);
        EXPECT_EQ(b.height(), 0);
        EXPECT_TRUE(b.pixels().empty());
    }
    EXPECT_TRUE(log.contains("bitmap of 5000 by 5000 refused"));
    EXPECT_EQ(BitmapData(8191, 1).width(), 8191);

    // Two by two needs four pixels and three are given, so the image is dropped whole rather than
    // padded.
    const BitmapData broken(Image{2, 2, {1, 2, 3}});
    EXPECT_EQ(broken.width(), 0);
    const BitmapData picture(Image{2, 1, {0xFF0000FF, 0x7F00FF00}});
    EXPECT_EQ(picture.width(), 2);
    EXPECT_EQ(picture.getPixel32(1, 0), 0x7F00FF00u);
}

TEST(BitmapDataTest, DisposedBitmapIsEmptyAndInert) {
    BitmapData b(5, 5, 0);
    b.dispose();
    EXPECT_EQ(b.width(), 0);
    b.setPixel32(1, 1, 0xFFFFFFFF);
    b.fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
    b.draw(BitmapData(5, 5));
    EXPECT_EQ(b.getPixel32(1, 1), 0u);
    // On a live bitmap an empty mask matches every pixel, so an empty result here can come only
    // from there being no pixels.
    EXPECT_TRUE(b.getColorBoundsRect(0, 0).empty());
}

// Each change is a new version once the last was asked for, and the bitmap can tell where its
// pixels changed since a recent version (so a window draws again only there).
TEST(BitmapDataTest, AVersionSaysWhereThePixelsChangedSinceIt) {
    BitmapData b(100, 50, 0xFF000000);
    // Hides the file's other box within this test. The right and bottom edges are exclusive, so a
    // single pixel at (3, 4) is {3, 4, 4, 5}.
    const auto box = [](int x0, int y0, int x1, int y1) { return PixelBox{x0, y0, x1, y1}; };
    // A missing answer counts as a mismatch, which keeps "cannot tell" apart from the empty box
    // that means "nothing changed".
    const auto same = [](std::optional<PixelBox> a, PixelBox e) {
        return a && a->x0 == e.x0 && a->y0 == e.y0 && a->x1 == e.x1 && a->y1 == e.y1;
    };
    // Asking for the version matters to the steps below: it closes the change so far, and writes
    // made before the next asking share one new version.
    const std::uint64_t start = b.version();
    EXPECT_TRUE(same(b.changedSince(start), {})) << "nothing changed";

    b.setPixel32(3, 4, 0);
    b.fillRect({10, 20, 5, 5}, 0);  // not asked in between: one change
    const std::uint64_t first = b.version();
    EXPECT_NE(first, start);
    // The pixel covers (3, 4) to (4, 5) and the fill (10, 20) to (15, 25); the answer is the one
    // box around both, including untouched pixels between them.
    EXPECT_TRUE(same(b.changedSince(start), box(3, 4, 15, 25)));

    // The row is indexed by the bitmap's own column, not from the start of the span. The whole
    // requested span 60 to 70 counts as changed, though one pixel is written, so a caller must
    // write only inside the span it asked for.
    b.row(40, 60, 70)[65] = 0;
    EXPECT_NE(b.version(), first);
    EXPECT_TRUE(same(b.changedSince(first), box(60, 40, 70, 41)));
    EXPECT_TRUE(same(b.changedSince(start), box(3, 4, 70, 41))) << "both changes";
    b.row(1)[0] = 0;
    EXPECT_TRUE(same(b.changedSince(first), box(0, 1, 100, 41))) << "a whole row";

    BitmapData other(10, 10);
    EXPECT_FALSE(b.changedSince(other.version())) << "another bitmap's version";
    // Asking after each write makes twenty separate changes, more than the bitmap remembers, so it
    // can no longer answer for the oldest version.
    for (int i = 0; i < 20; ++i) {
        b.setPixel32(i, 0, 0);
        (void)b.version();
    }
    EXPECT_FALSE(b.changedSince(start)) << "too long ago";
    // Taken right before the disposal, so the refusal below cannot be blamed on age.
    const std::uint64_t last = b.version();
    b.dispose();
    EXPECT_FALSE(b.changedSince(last)) << "the pixels are gone";
}

TEST(BitmapDataTest, BlendingNormalAndErase) {
    struct Case {
        std::uint32_t pixel, rgb;
        std::uint8_t strength;
        BlendMode mode;
        std::uint32_t expected;
    };
    // Colours are not premultiplied by alpha. In the fourth row alpha is 128 + 128 * 127/255,
    // about 192 (C0), of which the old white supplies about 64, so each channel is 255 * 64/192 =
    // 85 (55). Erasing scales alpha alone: 128 * 127/255 rounds to 64 (40) and the colour bits
    // stay, except that a fully erased pixel becomes 0.
    const Case cases[] = {
        {0xFFFFFFFF, 0xFF0000, 255, BlendMode::Normal, 0xFFFF0000},
        {0xFFFFFFFF, 0xFF0000, 127, BlendMode::Normal, 0xFFFF8080},  // half red over opaque white
        {0x00000000, 0xFF0000, 127, BlendMode::Normal, 0x7FFF0000},  // over nothing: the source itself
        {0x80FFFFFF, 0x000000, 128, BlendMode::Normal, 0xC0555555},  // both half: alpha 3/4, white 1/3
        {0xFFFFFFFF, 0x000000, 0, BlendMode::Normal, 0xFFFFFFFF},
        {0xFFFFFFFF, 0xFF0000, 255, BlendMode::Erase, 0x00000000},   // erasing ignores the colour
        {0xFFFFFFFF, 0xFF0000, 254, BlendMode::Erase, 0x01FFFFFF},   // anything short of full keeps some
        {0xFFFFFFFF, 0x000000, 127, BlendMode::Erase, 0x80FFFFFF},
        {0x80123456, 0x000000, 128, BlendMode::Erase, 0x40123456},
        {0x80123456, 0x000000, 0, BlendMode::Erase, 0x80123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blendPixel(c.pixel, c.rgb, c.strength, c.mode), c.expected)
            << std::hex << c.pixel << " " << c.rgb << " " << int(c.strength);
}

TEST(BitmapDataTest, DrawingABitmapUsesItsAlphaOverTheOverlap) {
    BitmapData under(3, 2);
    BitmapData source(2, 3, 0);
    source.setPixel32(0, 0, 0x7FFF0000);
    source.setPixel32(1, 1, 0xFF0000FF);
    source.setPixel32(0, 2, 0xFF00FF00);  // below the target: not drawn
    // Copied before the first draw, so both modes start from the same white pixels.
    BitmapData erased = under;
    under.draw(source);
    EXPECT_EQ(under.pixels(), (std::vector<std::uint32_t>{0xFFFF8080, 0xFFFFFFFF, 0xFFFFFFFF,  //
                                                          0xFFFFFFFF, 0xFF0000FF, 0xFFFFFFFF}));
    // The source's alpha is the strength of the erasing: 7F takes 127 from 255 and leaves 80, a
    // full alpha leaves nothing, and transparent source pixels change nothing.
    erased.draw(source, BlendMode::Erase);
    EXPECT_EQ(erased.pixels(), (std::vector<std::uint32_t>{0x80FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,  //
                                                           0xFFFFFFFF, 0x00000000, 0xFFFFFFFF}));
}

class BitmapObjectTest : public testing::RuntimeTest {};

TEST_F(BitmapObjectTest, ABitmapTakesNoTouchItselfButCoversWhatLiesUnderIt) {
    auto button = std::make_shared<SimpleButton>();
    button->bounds = {0, 0, 100, 100};
    auto cover = std::make_shared<Bitmap>(std::make_shared<BitmapData>(50, 40));
    cover->x = 10;
    cover->y = 10;
    runtime->stage().addChild(button);
    runtime->stage().addChild(cover);
    EXPECT_EQ(cover->kind(), Kind::Bitmap);
    EXPECT_EQ(box(cover->stageBounds()), (std::array<double, 4>{10, 10, 50, 40}));
    // The two results differ on purpose: what is drawn at the point is the cover, but the touch
    // goes to the cover's parent, the stage, and not to the button beneath. The point (80, 80) is
    // clear of the cover, which ends at (60, 50), so there the button is found.
    const auto hit = runtime->stage().hitTest({20, 20});
    EXPECT_EQ(hit.under, cover.get());
    EXPECT_EQ(hit.target, &runtime->stage());
    EXPECT_EQ(&runtime->stage().hitTarget({80, 80}), button.get());
}

TEST_F(BitmapObjectTest, BitmapMaskSetsTheAlphaOfTheMaskedObject) {
    auto data = std::make_shared<BitmapData>(209, 209);
    data->fillRect({100, 100, 10, 10}, 0);
    data->setPixel32(5, 6, 0x80FFFFFF);
    auto mask = std::make_shared<Bitmap>(data);
    mask->x = 168.1;
    mask->y = 141.1;
    auto holder = std::make_shared<Container>();
    auto dirt = std::make_shared<DisplayObject>(Kind::Shape);
    dirt->bounds = {0, 0, 800, 480};
    dirt->mask = mask;
    runtime->stage().addChild(holder);
    holder->addChild(dirt);
    runtime->stage().addChild(mask);

    // Takes a point in the mask's own pixels and moves it to the stage. The halves used below aim
    // at pixel centres, so the fractional position cannot round a point into a neighbouring pixel.
    auto at = [&](double mx, double my) { return effectiveAlphaAt(*dirt, {168.1 + mx, 141.1 + my}); };
    EXPECT_DOUBLE_EQ(at(0.5, 0.5), 1);
    EXPECT_DOUBLE_EQ(at(105.5, 105.5), 0);
    EXPECT_DOUBLE_EQ(at(5.5, 6.5), 128.0 / 255);
    EXPECT_DOUBLE_EQ(at(-0.5, 50), 0);   // outside the mask's square nothing shows
    EXPECT_DOUBLE_EQ(at(209.5, 50), 0);

    // Alpha multiplies down the tree, mask included: 1 * 0.5 * 0.5 = 0.25. A hidden ancestor makes
    // the product 0 whatever the rest says.
    dirt->alpha = 0.5;
    holder->alpha = 0.5;
    EXPECT_DOUBLE_EQ(at(0.5, 0.5), 0.25);
    holder->visible = false;
    EXPECT_DOUBLE_EQ(at(0.5, 0.5), 0);
    holder->visible = true;

    // Masks of ancestors count too; a mask that is not a bitmap masks by its bounds.
    auto box = std::make_shared<DisplayObject>(Kind::Shape);
    // This mask is never added to a container, yet its bounds still apply. Point (0.5, 0.5) is at
    // (168.6, 141.6) on the stage and inside them; (40, 70) is at (208.1, 211.1) and outside.
    box->bounds = {0, 0, 200, 200};
    holder->mask = box;
    EXPECT_DOUBLE_EQ(at(0.5, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(at(40, 70), 0);

    // A bitmap mask without data hides the object instead of leaving it unmasked.
    mask->setBitmapData(nullptr);
    EXPECT_DOUBLE_EQ(at(0.5, 0.5), 0);
}

}  // namespace
}  // namespace rt
