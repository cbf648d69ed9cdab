#pragma once
// Pixel bitmaps: 32-bit ARGB data that can be filled, searched and blended into, the display
// object that shows one, and the alpha a bitmap mask gives the object it masks.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

namespace rt {

// How a source is combined with the pixels it is drawn into: Normal lays its colour over them
// (source-over), Erase takes away their alpha in proportion to the source's alpha.
enum class BlendMode { Normal, Erase };

// Combines one pixel (0xAARRGGBB, not premultiplied) with a source of colour rgb (0xRRGGBB)
// and strength 0..255 (its alpha times its coverage). A pixel erased to alpha 0 becomes 0.
// Inline, as it runs once per pixel of every stroke.
inline std::uint32_t blendPixel(std::uint32_t pixel, std::uint32_t rgb, std::uint8_t strength, BlendMode mode) {
    if (strength == 0) return pixel;
    const std::uint32_t s = strength;
    const std::uint32_t da = pixel >> 24;
    if (mode == BlendMode::Erase) {
        const std::uint32_t a = (da * (255 - s) + 127) / 255;
        return a == 0 ? 0 : (a << 24) | (pixel & 0x00FFFFFF);
    }
    if (s == 255) return 0xFF000000 | (rgb & 0x00FFFFFF);
    // Source-over on straight colour, in units of 1/255^2 so that rounding happens once.
    const std::uint32_t under = da * (255 - s);
    const std::uint32_t outA = s * 255 + under;
    std::uint32_t out = ((outA + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t sc = (rgb >> shift) & 0xFF;
        const std::uint32_t dc = (pixel >> shift) & 0xFF;
        out |= ((sc * s * 255 + dc * under + outA / 2) / outA) << shift;
    }
    return out;
}

// The whole pixels a rectangle covers inside a width x height grid, as [x0, x1) x [y0, y1):
// edges are rounded to the nearest pixel boundary, then clipped; empty when nothing is left.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    Rect rect() const { return {double(x0), double(y0), double(x1 - x0), double(y1 - y0)}; }
    static PixelBox clip(const Rect& r, int width, int height);
    // The smallest box holding both.
    static PixelBox unite(const PixelBox& a, const PixelBox& b) {
        if (a.empty()) return b;
        if (b.empty()) return a;
        return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1, a.y1 > b.y1 ? a.y1 : b.y1};
    }
};

// Whether a bitmap of this size may be made: each side at most 8191 pixels and at most
// 16777215 pixels in all, so that a bad size from content cannot exhaust memory.
bool validBitmapSize(int width, int height);

// A number no bitmap has had before: the version a bitmap's pixels take on each change.
std::uint64_t nextBitmapVersion();

// A rectangle of 32-bit pixels with alpha, 0xAARRGGBB, row by row from the top left.
class BitmapData {
public:
    // Every pixel starts as fillColor. A size that is negative or too large is logged and
    // gives an empty (0 by 0) bitmap.
    BitmapData(int width, int height, std::uint32_t fillColor = 0xFFFFFFFF);
    // A copy of a decoded picture; one whose pixel count does not match its size is logged and
    // gives an empty bitmap.
    explicit BitmapData(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, double(width_), double(height_)}; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t color);
    // Sets the pixels that r covers (see PixelBox) to color.
    void fillRect(const Rect& r, std::uint32_t color);
    // The smallest rectangle holding every pixel p with (p & mask) == color, or with
    // (p & mask) != color when findColor is false; 0 by 0 at the origin when there is none.
    Rect getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
    // Draws source over this bitmap, pixel for pixel from the top left, with no transform.
    void draw(const BitmapData& source, BlendMode mode = BlendMode::Normal);
    // Frees the pixels; afterwards the bitmap is 0 by 0 and every call is a harmless no-op.
    void dispose();

    // Which pixels these are: a new number, unique among all bitmaps, whenever they may have
    // changed (handing out a row to write counts), so that one shown is drawn again only then.
    // Changes made before anyone asks again share one number.
    std::uint64_t version() const {
        asked_ = true;
        return version_;
    }
    // The box of every pixel that may have changed since the pixels had version since (empty when
    // none did), or none when that is no longer known (changes of long ago, another bitmap's).
    std::optional<PixelBox> changedSince(std::uint64_t since) const;

    // Row y to write: all of it may change, or only [x0, x1).
    std::uint32_t* row(int y) { return row(y, 0, width_); }
    std::uint32_t* row(int y, int x0, int x1) {
        changing({x0, y, x1, y + 1});
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t version_ = nextBitmapVersion();

    // The latest changes, oldest first: each one's version, the one before, and where.
    struct Change {
        std::uint64_t before;
        std::uint64_t version;
        PixelBox box;
    };
    static constexpr size_t kChangesKept = 16;
    void changing(const PixelBox& box);
    std::vector<Change> changes_;
    mutable bool asked_ = true;
};

// A display object that shows a BitmapData. The data is shared, so the same pixels can be
// drawn into by a mechanism while an object shows them or masks with them. Bitmaps never take
// pointer events.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr);
    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    // Also sets the local bounds to the data's size.
    void setBitmapData(std::shared_ptr<BitmapData> data);

private:
    std::shared_ptr<BitmapData> data_;
};

// The alpha (0..1) that mask gives at a stage point: a bitmap gives the alpha of its pixel
// there and 0 outside its pixels; any other object gives 1 inside its bounds, 0 outside.
double maskAlphaAt(const DisplayObject& mask, Point stagePoint);

// How opaque o shows at a stage point: the alpha of o and of each ancestor, times the alpha
// that the mask of each of them gives there; 0 when one of them is hidden.
double effectiveAlphaAt(const DisplayObject& o, Point stagePoint);

}  // namespace rt
