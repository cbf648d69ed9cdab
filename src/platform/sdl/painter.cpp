#include "platform/sdl/painter.h"

#include <algorithm>

#include "runtime/log.h"

namespace sdl {
namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFontPoints[2] = {13, 16};
// A rendered text unused for this many frames (five seconds at 24 per second) is dropped.
constexpr std::uint64_t kKeepFrames = 120;

SDL_Color withAlpha(Colour c, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0) * c.a;
    return {c.r, c.g, c.b, static_cast<Uint8>(a + 0.5)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) {
        rt::warn(std::string("no text in the window: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    for (int i = 0; i < 2; ++i) fonts_[i] = TTF_OpenFont(kFontPath, kFontPoints[i]);
    if (!fonts_[0] || !fonts_[1]) {
        rt::warn(std::string("no text in the window: cannot open ") + kFontPath);
        for (TTF_Font*& f : fonts_) {
            if (f) TTF_CloseFont(f);
            f = nullptr;
        }
        return;
    }
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    for (TTF_Font* f : fonts_) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
#endif
}

Painter::~Painter() {
    for (auto& [key, r] : cache_) SDL_DestroyTexture(r.texture);
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

void Painter::clear(Colour c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::fill(const rt::Rect& r, const rt::Matrix& m, Colour c, double alpha) {
    if (r.empty()) return;
    const SDL_Color colour = withAlpha(c, alpha);
    if (colour.a == 0) return;
    const rt::Point corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const rt::Point p = m.apply(corners[i]);
        v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {0, 0}};
    }
    static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void Painter::frame(const rt::Rect& r, const rt::Matrix& m, double width, Colour c, double alpha) {
    const double w = std::min({width, r.width / 2, r.height / 2});
    if (w <= 0) return;
    fill({r.x, r.y, r.width, w}, m, c, alpha);
    fill({r.x, r.y + r.height - w, r.width, w}, m, c, alpha);
    fill({r.x, r.y + w, w, r.height - 2 * w}, m, c, alpha);
    fill({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, m, c, alpha);
}

const Painter::Rendered* Painter::render(const std::string& text, TextSize size, int wrapWidth) {
    const int font = size == TextSize::Caption ? 0 : 1;
    std::string key = std::to_string(font) + ":" + std::to_string(wrapWidth) + ":" + text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
            fonts_[font], text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
        if (!s) return nullptr;
        Rendered r{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!r.texture) return nullptr;
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        it = cache_.emplace(std::move(key), r).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void Painter::text(const std::string& text, const rt::Rect& box, TextSize size, TextPlace place,
                   Colour c, double alpha) {
    if (!hasText() || text.empty() || box.width < 4 || box.height < 4) return;
    const SDL_Color colour = withAlpha(c, alpha);
    if (colour.a == 0) return;
    const int wrap = place == TextPlace::Left ? 0 : std::max(8, static_cast<int>(box.width) - 6);
    const Rendered* r = render(text, size, wrap);
    if (!r || r->width == 0 || r->height == 0) return;
    const double scale = std::min({1.0, (box.width - 2) / r->width, (box.height - 2) / r->height});
    const double w = r->width * scale;
    const double h = r->height * scale;
    const double x = place == TextPlace::Left ? box.x + 4 : box.x + (box.width - w) / 2;
    const double y = place == TextPlace::Top ? box.y + 3 : box.y + (box.height - h) / 2;
    const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                        static_cast<float>(h)};
    SDL_SetTextureColorMod(r->texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(r->texture, colour.a);
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
}

rt::Point Painter::measure(const std::string& text, TextSize size) {
    int w = 0, h = 0;
    if (hasText() && !text.empty())
        TTF_SizeUTF8(fonts_[size == TextSize::Caption ? 0 : 1], text.c_str(), &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

void Painter::endFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& entry) {
        if (entry.second.lastUsed + kKeepFrames >= frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace sdl
