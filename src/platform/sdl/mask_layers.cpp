#include "platform/sdl/mask_layers.h"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap.h"

namespace sdl {
namespace {

// The whole pixels of the stage on the target that the mask's box touches.
SDL_Rect stageBox(const MaskShape& mask, const Letterbox& view) {
    const rt::Rect r = mask.stageBounds;
    const rt::Rect st = view.stage();
    const rt::Point p0 = view.toWindow({r.x, r.y}), p1 = view.toWindow({r.x + r.width, r.y + r.height});
    const int x0 = static_cast<int>(std::floor(std::max(p0.x, st.x)));
    const int y0 = static_cast<int>(std::floor(std::max(p0.y, st.y)));
    const int x1 = static_cast<int>(std::ceil(std::min({p1.x, st.x + st.width, double(view.width)})));
    const int y1 = static_cast<int>(std::ceil(std::min({p1.y, st.y + st.height, double(view.height)})));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The mask's alpha (0..255) at each pixel centre of a row: rt::maskAlphaAt's rule, with the
// mask's matrix (after the view's) inverted once for the whole box.
class MaskSampler {
public:
    MaskSampler(const MaskShape& mask, const Letterbox& view)
        : bounds_(mask.bounds),
          toLocal_((view.matrix() * mask.toStage).inverted()),
          data_(mask.bitmap) {}

    std::uint32_t at(double pixelX, double pixelY) const {
        const rt::Point p = toLocal_.apply({pixelX, pixelY});
        if (!data_) return bounds_.contains(p) ? 255 : 0;
        if (!(p.x >= 0 && p.y >= 0 && p.x < data_->width() && p.y < data_->height())) return 0;
        return data_->getPixel32(static_cast<int>(p.x), static_cast<int>(p.y)) >> 24;
    }

private:
    rt::Rect bounds_;
    rt::Matrix toLocal_;
    const rt::BitmapData* data_;
};

// A pixel drawn onto a transparent layer has its colour premultiplied by its alpha; the result
// is straight colour with the alpha weighed by the mask's.
std::uint32_t weigh(std::uint32_t drawn, std::uint32_t maskAlpha) {
    const std::uint32_t a = drawn >> 24;
    const std::uint32_t out = (a * maskAlpha + 127) / 255;
    if (out == 0) return 0;
    std::uint32_t pixel = out << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t c = (drawn >> shift) & 0xFF;
        pixel |= std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    }
    return pixel;
}

}  // namespace

MaskLayers::~MaskLayers() {
    dropLayers();
}

void MaskLayers::dropLayers() {
    for (auto& l : layers_) {
        if (l.drawn) SDL_DestroyTexture(l.drawn);
        if (l.weighed) SDL_DestroyTexture(l.weighed);
    }
    layers_.clear();
}

bool MaskLayers::makeLayers(size_t depth, int width, int height) {
    // A window of another size has layers of its size; the unused ones go with the old size.
    if (width != width_ || height != height_) {
        if (depth_ > 0) return false;
        dropLayers();
        width_ = width;
        height_ = height;
    }
    while (layers_.size() <= depth) {
        Layer l;
        l.drawn = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height);
        l.weighed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, width, height);
        if (!l.drawn || !l.weighed) {
            if (l.drawn) SDL_DestroyTexture(l.drawn);
            if (l.weighed) SDL_DestroyTexture(l.weighed);
            return false;
        }
        SDL_SetTextureBlendMode(l.weighed, SDL_BLENDMODE_BLEND);
        layers_.push_back(l);
    }
    return true;
}

void MaskLayers::drawMasked(const MaskShape& mask, const Letterbox& view,
                            const std::function<void()>& draw) {
    const SDL_Rect whole = stageBox(mask, view);
    if (whole.w == 0 || whole.h == 0) return;
    // Without a layer to draw in the object shows unmasked rather than not at all.
    if (!makeLayers(depth_, view.width, view.height)) return draw();
    // Held by index: a mask inside what draw draws may add layers.
    const size_t depth = depth_;

    // Changing the target drops its clip, which keeps the drawing off the bars.
    SDL_Texture* below = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    // Only what the clip lets through below is drawn, read back and weighed.
    SDL_Rect box = whole;
    if (clipped && !SDL_IntersectRect(&whole, &clip, &box)) return;
    SDL_SetRenderTarget(renderer_, layers_[depth].drawn);
    SDL_RenderSetClipRect(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    ++depth_;
    draw();
    --depth_;
    pixels_.resize(static_cast<size_t>(box.w) * box.h);
    const int pitch = box.w * static_cast<int>(sizeof(std::uint32_t));
    const bool read =
        SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) == 0;
    SDL_SetRenderTarget(renderer_, below);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!read) return;

    const MaskSampler sampler(mask, view);
    for (int y = 0; y < box.h; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<size_t>(y) * box.w;
        for (int x = 0; x < box.w; ++x)
            if (row[x] >> 24) row[x] = weigh(row[x], sampler.at(box.x + x + 0.5, box.y + y + 0.5));
    }
    SDL_UpdateTexture(layers_[depth].weighed, &box, pixels_.data(), pitch);
    SDL_RenderCopy(renderer_, layers_[depth].weighed, &box, &box);
}

}  // namespace sdl
