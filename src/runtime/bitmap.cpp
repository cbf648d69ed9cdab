/*
 * Holds pixels together with a record of where they changed, and works out the alpha that masks
 * and ancestors give at a stage point. Writers take a row through the writable row(), which calls
 * changing() before a pixel is touched. That starts a new version, or widens the latest change's
 * box when nobody has asked for the version since. Whoever shows the pixels keeps the number from
 * version() and later gives it to changedSince() to learn what to draw again.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "runtime/log.h"

namespace rt {

namespace {
constexpr int kMaxSide = 8191;
constexpr long long kMaxPixels = 16777215;

// A coordinate rounded to a pixel boundary and held inside [0, limit]; NaN counts as 0.
int boundary(double v, int limit) {
    // Written as a negation because every comparison with NaN is false. The limit is tested before
    // rounding, so an infinite or huge value never reaches the cast to int.
    if (!(v > 0)) return 0;
    if (v >= limit) return limit;
    return static_cast<int>(std::lround(v));
}
}  // namespace

PixelBox PixelBox::clip(const Rect& r, int width, int height) {
    PixelBox b{boundary(r.x, width), boundary(r.y, height), boundary(r.x + r.width, width),
               boundary(r.y + r.height, height)};
    // A box off the grid or of negative size becomes the all-zero box: x 70 to 80 on a width of 64
    // gives 64 to 64, which is empty.
    if (b.empty()) return {};
    return b;
}

bool validBitmapSize(int width, int height) {
    // Sides can pass while the area fails: 8191 by 2048 is 16775168 and allowed, 8191 by 2049 is
    // 16783359 and refused.
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<long long>(width) * height <= kMaxPixels;
}

std::uint64_t nextBitmapVersion() {
    static std::atomic<std::uint64_t> last{0};
    // fetch_add returns the old value, so the first version is 1. Relaxed order is enough, as the
    // numbers only have to differ.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

BitmapData::BitmapData(int width, int height, std::uint32_t fillColor) {
    if (!validBitmapSize(width, height)) {
        warn("bitmap of " + std::to_string(width) + " by " + std::to_string(height) + " refused");
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, fillColor);
}

BitmapData::BitmapData(const Image& image) {
    if (!validBitmapSize(image.width, image.height) ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        warn("image of " + std::to_string(image.width) + " by " + std::to_string(image.height) + " with " +
             std::to_string(image.pixels.size()) + " pixels refused as a bitmap");
        return;
    }
    width_ = image.width;
    height_ = image.height;
    pixels_ = image.pixels;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row(y)[x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Claims a single pixel as changed, which keeps the recorded box small; the pointer still
    // starts at column 0, hence the index x.
    row(y, x, x + 1)[x] = color;
}

void BitmapData::fillRect(const Rect& r, std::uint32_t color) {
    const PixelBox b = PixelBox::clip(r, width_, height_);
    for (int y = b.y0; y < b.y1; ++y) {
        std::uint32_t* r = row(y, b.x0, b.x1);
        std::fill(r + b.x0, r + b.x1, color);
    }
}

Rect BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
    // Values that no match can give: x1 stays -1 until a pixel matches, and y0 stays height_ until
    // a row has one.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* r = row(y);
        int first = -1, last = -1;
        for (int x = 0; x < width_; ++x) {
            // Only the pixel is masked, so a color with bits outside the mask equals no pixel.
            if (((r[x] & mask) == color) != findColor) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        if (y0 == height_) y0 = y;
        y1 = y;
    }
    if (x1 < 0) return {};
    // The last column and row are inclusive, hence the + 1: matches from x 3 to 7 give a width of
    // 5.
    return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
}

void BitmapData::draw(const BitmapData& source, BlendMode mode) {
    const int w = std::min(width_, source.width_);
    const int h = std::min(height_, source.height_);
    for (int y = 0; y < h; ++y) {
        // Marks the whole row as changed, even where the source is narrower.
        std::uint32_t* d = row(y);
        const std::uint32_t* s = source.row(y);
        for (int x = 0; x < w; ++x) d[x] = blendPixel(d[x], s[x], static_cast<std::uint8_t>(s[x] >> 24), mode);
    }
}

void BitmapData::dispose() {
    width_ = 0;
    height_ = 0;
    pixels_ = {};
    // With a new version and no changes kept, changedSince() answers none for any earlier version,
    // so a viewer cannot take an old box for the whole change.
    version_ = nextBitmapVersion();
    changes_.clear();
    asked_ = true;
}

void BitmapData::changing(const PixelBox& box) {
    if (box.empty()) return;
    // Nobody has seen the latest version yet, so this change can share it; once it was asked for,
    // a new number is needed or the viewer would miss the change.
    if (!asked_ && !changes_.empty()) {
        changes_.back().box = PixelBox::unite(changes_.back().box, box);
        return;
    }
    // Forgets the oldest change; a viewer still at the version before it then gets none from
    // changedSince().
    if (changes_.size() == kChangesKept) changes_.erase(changes_.begin());
    const std::uint64_t before = version_;
    version_ = nextBitmapVersion();
    changes_.push_back({before, version_, box});
    asked_ = false;
}

std::optional<PixelBox> BitmapData::changedSince(std::uint64_t since) const {
    if (since == version_) return PixelBox{};
    PixelBox box;
    for (size_t i = changes_.size(); i-- > 0;) {
        // Goes from the newest change back to the one that began at since. With changes 5 to 8 and
        // 8 to 9, asking since 5 unites both boxes, and since 8 gives only the last.
        box = PixelBox::unite(box, changes_[i].box);
        if (changes_[i].before == since) return box;
    }
    return std::nullopt;
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data) : DisplayObject(Kind::Bitmap) {
    mouseEnabled = false;
    setBitmapData(std::move(data));
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    data_ = std::move(data);
    bounds = data_ ? data_->rect() : Rect{};
}

double maskAlphaAt(const DisplayObject& mask, Point stagePoint) {
    const Point local = mask.globalToLocal(stagePoint);
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&mask)) {
        const auto& data = bitmap->bitmapData();
        // The negated test also puts NaN outside, and -0.5 is refused here before the cast could
        // turn it into column 0.
        if (!data || !(local.x >= 0 && local.y >= 0 && local.x < data->width() && local.y < data->height()))
            return 0;
        return double(data->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) / 255.0;
    }
    return mask.bounds->contains(local) ? 1 : 0;
}

double effectiveAlphaAt(const DisplayObject& o, Point stagePoint) {
    double alpha = 1;
    for (const DisplayObject* p = &o; p; p = p->parent()) {
        if (!p->visible) return 0;
        // Each level is clamped before it is multiplied in, so an alpha of 2 on a parent cannot
        // make up for 0.5 on its child.
        alpha *= std::clamp(p->alpha, 0.0, 1.0);
        if (p->mask) alpha *= maskAlphaAt(*p->mask, stagePoint);
    }
    return alpha;
}

}  // namespace rt
