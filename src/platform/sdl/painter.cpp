/*
 * Draws in design points by one of two routes: while recording_ is set the drawing commands are
 * appended to a DrawList, otherwise they go to the SDL renderer in pixels through view_ and
 * toPixels_. Text is broken into lines by fit, rendered once in white by render, kept in cache_
 * and tinted at each draw. Fonts and rendered texts are stamped with frame_ when used, and
 * endFrame, called once a frame, advances that count and drops the stale ones. Outside recording,
 * clear comes first in a frame, since it also sets the clip that keeps later drawing on the stage.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/unused_textures.h"
#include "runtime/log.h"

namespace sdl {
namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The text sizes in design points, by TextSize, and which are bold. None is under 11: smaller
// would not read.
constexpr double kPoints[] = {13, 16, 40, 11, 14};
constexpr bool kBold[] = {false, true, false, false, true};
// A rendered text unused for this many frames (five seconds at 24 per second) is dropped.
constexpr std::uint64_t kKeepFrames = 120;

SDL_Color withAlpha(Colour c, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0) * c.a;
    // Adding 0.5 rounds to nearest: alpha 0.5 on an opaque colour gives 127.5 + 0.5 = 128, while
    // full alpha gives 255.5, cut to 255, so the byte cannot overflow.
    return {c.r, c.g, c.b, static_cast<Uint8>(a + 0.5)};
}

// Keeps empty parts: "a", two line breaks and "b" give three parts, the middle one empty, and an
// empty text gives one empty part. fit relies on this to keep blank lines.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string> wordsOf(const std::string& paragraph) {
    std::vector<std::string> words;
    for (auto& w : split(paragraph, ' '))
        if (!w.empty()) words.push_back(std::move(w));
    return words;
}

// The room a text has in a box of w by h pixels (s pixels to a design point), and where it starts.
struct Margins {
    double left, top, width, height;
};

Margins marginsFor(TextPlace place, double w, double h, double s) {
    // Left-placed text has 4 points before it and 2 after, other text 3 on each side, so both lose
    // 6: a box 100 points wide at scale 2 leaves 200 - 12 = 188 pixels. A tiny box can give a
    // negative width, so callers raise it to at least 1 before fitting.
    return {(place == TextPlace::Left ? 4 : 3) * s, (place == TextPlace::Top ? 3 : 1) * s,
            w - 6 * s, h - (place == TextPlace::Top ? 4 : 2) * s};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The default view has scale 1; the font opened below takes its size from it.
    setView({});
    if (TTF_Init() != 0) {
        rt::warn(std::string("no text in the window: ") + TTF_GetError());
        return;
    }
    // Must be set before the call to font, which returns null until then.
    ttfStarted_ = true;
    hasFont_ = font(pointsFor(TextSize::Caption), false) != nullptr;
    if (!hasFont_) rt::warn(std::string("no text in the window: cannot open ") + kFontPath);
}

Painter::~Painter() {
    // The renderer is not owned and has to outlive the painter, as these textures belong to it.
    // Fonts are closed before TTF_Quit, which ends the library they depend on.
    for (auto& [key, r] : cache_) SDL_DestroyTexture(r.texture);
    for (auto& [points, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

void Painter::setView(const Letterbox& pixels) {
    view_ = pixels;
    toPixels_ = pixels.matrix();
}

TTF_Font* Painter::font(int points, bool bold) {
    if (!ttfStarted_) return nullptr;
    // One number for size and weight: 13 points plain is 26, bold 27.
    const int key = points * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* f = TTF_OpenFont(bold ? kBoldFontPath : kFontPath, points);
        // Without the bold face the plain one is made bold.
        if (!f && bold && (f = TTF_OpenFont(kFontPath, points))) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
        if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
#endif
        // A failed open is stored too, as null, so the file is not tried again at every call;
        // hence the null checks wherever fonts are closed.
        it = fonts_.emplace(key, Font{f, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.font;
}

int Painter::pointsFor(TextSize size) const {
    // Text is opened at its pixel size instead of being scaled: 13 points at scale 1.5 is 19.5,
    // rounded to 20. A very small window would round to 0, so 1 is the least.
    return std::max(1, static_cast<int>(std::lround(kPoints[static_cast<int>(size)] * view_.scale())));
}

void Painter::startRecording(DrawList& list) {
    list.reset(view_);
    // Only the address is kept, so the list must live as long as it is recorded into. Masks left
    // open in an earlier list are forgotten, as their indices mean nothing in this one.
    recording_ = &list;
    openMasks_.clear();
}

void Painter::picture(SDL_Texture* texture, std::string_view name, int width, int height,
                      const rt::Rect& r, const rt::Matrix& m, double alpha) {
    // Drawn directly, the picture needs neither its name nor its size; those only go into the
    // recorded command.
    if (!recording_) return image(texture, r, m, alpha);
    DrawCommand& c = recording_->add(DrawCommand::Op::Picture);
    c.texture = texture;
    c.width = width;
    c.height = height;
    c.rect = r;
    c.m = m;
    c.alpha = alpha;
    recording_->setText(c, name);
}

void Painter::bitmap(const rt::BitmapData& data, const rt::Rect& r, const rt::Matrix& m,
                     double alpha) {
    if (!recording_) return;
    DrawCommand& c = recording_->add(DrawCommand::Op::Bitmap);
    // The pixels are not copied: the command holds the address and the version at this moment, so
    // data must stay alive while the list is in use.
    c.bitmap = &data;
    c.version = data.version();
    c.rect = r;
    c.m = m;
    c.alpha = alpha;
}

void Painter::beginMask(const MaskShape& mask) {
    if (!recording_) return;
    // Open masks are remembered by index, since a pointer into commands could dangle once the list
    // grows.
    openMasks_.push_back(static_cast<std::uint32_t>(recording_->commands.size()));
    recording_->add(DrawCommand::Op::BeginMask).mask = mask;
}

void Painter::endMask() {
    if (!recording_ || openMasks_.empty()) return;
    // Closes the innermost open mask by giving its BeginMask the index of the matching EndMask: a
    // mask begun at 3 with two commands inside gets end = 6. The size is read before EndMask is
    // added.
    recording_->commands[openMasks_.back()].end =
        static_cast<std::uint32_t>(recording_->commands.size());
    openMasks_.pop_back();
    recording_->add(DrawCommand::Op::EndMask);
}

void Painter::clear(Colour c) {
    if (recording_) {
        recording_->add(DrawCommand::Op::Clear).colour = c;
        return;
    }
    // The bars' colour covers everything first, then the stage is filled over it.
    SDL_SetRenderDrawColor(renderer_, palette::Bars.r, palette::Bars.g, palette::Bars.b, 255);
    if (limited_) {
        // A clear ignores the clip: the box is filled instead.
        SDL_RenderSetClipRect(renderer_, &limit_);
        SDL_BlendMode mode;
        SDL_GetRenderDrawBlendMode(renderer_, &mode);
        // Without blending the fill replaces what was there, as a clear would.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &limit_);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    const rt::Rect st = view_.stage();
    const int x0 = static_cast<int>(std::lround(st.x)), y0 = static_cast<int>(std::lround(st.y));
    // Both edges are rounded and then subtracted, so the size cannot drift from the edges: in an
    // 801x481 window the stage is 480.6 high from y = 0, and its foot rounds to 481.
    SDL_Rect stage{x0, y0, static_cast<int>(std::lround(st.x + st.width)) - x0,
                   static_cast<int>(std::lround(st.y + st.height)) - y0};
    if (limited_ && !SDL_IntersectRect(&stage, &limit_, &stage)) stage = {0, 0, 0, 0};
    // This clip stays set after the call and keeps the drawing that follows off the bars.
    SDL_RenderSetClipRect(renderer_, &stage);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &stage);
}

// Transforms the four corners, so that a rotated or skewed matrix works as well as an upright one,
// and draws two triangles. A null texture gives a plain fill; otherwise the vertex colour
// multiplies the texture's.
void Painter::quad(SDL_Texture* texture, const rt::Rect& r, const rt::Matrix& m, Colour c,
                   double alpha) {
    if (r.empty()) return;
    const SDL_Color colour = withAlpha(c, alpha);
    if (colour.a == 0) return;
    const rt::Matrix toPixels = toPixels_ * m;
    const rt::Point corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    static const SDL_FPoint kTexCoords[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const rt::Point p = toPixels.apply(corners[i]);
        v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, kTexCoords[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void Painter::fill(const rt::Rect& r, const rt::Matrix& m, Colour c, double alpha) {
    if (recording_) {
        // Invisible fills are left out of the list. Colour and alpha are recorded apart, not yet
        // multiplied.
        if (r.empty() || withAlpha(c, alpha).a == 0) return;
        DrawCommand& cmd = recording_->add(DrawCommand::Op::Fill);
        cmd.rect = r;
        cmd.m = m;
        cmd.colour = c;
        cmd.alpha = alpha;
        return;
    }
    quad(nullptr, r, m, c, alpha);
}

void Painter::image(SDL_Texture* texture, const rt::Rect& r, const rt::Matrix& m, double alpha) {
    // White leaves the picture's own colours as they are, so only alpha has an effect.
    quad(texture, r, m, {255, 255, 255, 255}, alpha);
}

void Painter::frame(const rt::Rect& r, const rt::Matrix& m, double width, Colour c, double alpha) {
    // Capped at half the box so that opposite bands cannot overlap: a width of 8 on a 100x10 box
    // becomes 5, and the side bands get height 0. The sides run only between the top and bottom
    // bands, or a translucent frame would be darker at its corners.
    const double w = std::min({width, r.width / 2, r.height / 2});
    if (w <= 0) return;
    fill({r.x, r.y, r.width, w}, m, c, alpha);
    fill({r.x, r.y + r.height - w, r.width, w}, m, c, alpha);
    fill({r.x, r.y + w, w, r.height - 2 * w}, m, c, alpha);
    fill({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, m, c, alpha);
}

TextLayout Painter::fit(const std::string& text, TextSize size, double width, bool wrap) {
    const int points = pointsFor(size);
    TTF_Font* f = font(points, kBold[static_cast<int>(size)]);
    if (!f) return {};
    const auto widthOf = [f](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    // points goes along in the result, so that render draws with the very size measured here.
    // Widths and heights are in pixels.
    TextLayout l{{}, points, 0, 0};
    for (const auto& para : split(text, '\n')) {
        if (!wrap) {
            l.lines.push_back(para);
            continue;
        }
        // Lines end only between words; a word longer than a line stands on a line of its own.
        std::string line;
        for (const auto& word : wordsOf(para)) {
            std::string longer = line.empty() ? word : line + " " + word;
            // With room for 100, words of 60 and 30 joined by a space of 5 make 95 and share a
            // line; a further word starts the next. The test for an empty line keeps an overlong
            // first word from pushing a blank line before it.
            if (!line.empty() && widthOf(longer) > width) {
                l.lines.push_back(std::move(line));
                line = word;
            } else {
                line = std::move(longer);
            }
        }
        // Stores the paragraph's last line, or an empty one for a blank paragraph.
        l.lines.push_back(std::move(line));
    }
    // May exceed the width asked for, when a word is too wide or wrapping is off.
    for (const auto& line : l.lines) l.width = std::max(l.width, widthOf(line));
    l.height = static_cast<int>(l.lines.size()) * TTF_FontLineSkip(f);
    return l;
}

TextLayout Painter::layout(const std::string& text, const rt::Rect& box, TextSize size,
                           TextPlace place) {
    if (!hasText()) return {};
    const double s = view_.scale();
    const Margins m = marginsFor(place, box.width * s, box.height * s, s);
    // Uses the same margins and line breaking as render, so what is measured here agrees with what
    // is drawn. The box is in design points, the result in pixels.
    return fit(text, size, std::max(1.0, m.width), place != TextPlace::Left);
}

const Painter::Rendered* Painter::render(const std::string& text, TextSize size, TextPlace place,
                                         double width) {
    // Holds what changes the rendered pixels: a new view scale changes the points and so misses
    // the old entry. Colour is absent because the texture is white and tinted later. The text
    // comes last, so colons in it cannot be mistaken for separators.
    std::string key = std::to_string(static_cast<int>(size)) + ":" +
                      std::to_string(static_cast<int>(place)) + ":" + std::to_string(pointsFor(size)) +
                      ":" + std::to_string(std::lround(width)) + ":" + text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const Margins m = marginsFor(place, width, 0, view_.scale());
        const TextLayout l = fit(text, size, std::max(1.0, m.width), place != TextPlace::Left);
        TTF_Font* f = font(l.points, kBold[static_cast<int>(size)]);
        if (!f || l.lines.empty()) return nullptr;
        std::string joined;
        for (const auto& line : l.lines) joined += (joined.empty() ? "" : "\n") + line;
        // A text of blanks alone has nothing to show; like the other failures it is not cached.
        if (joined.find_first_not_of(" \n") == std::string::npos) return nullptr;
        // Lines are broken already: the font breaks them only at their ends.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, joined.c_str(), {255, 255, 255, 255}, 0);
        if (!surface) return nullptr;
        Rendered r{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, 0};
        SDL_FreeSurface(surface);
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
    if (recording_) {
        DrawCommand& cmd = recording_->add(DrawCommand::Op::Text);
        cmd.rect = box;
        cmd.size = size;
        cmd.place = place;
        cmd.colour = c;
        cmd.alpha = alpha;
        recording_->setText(cmd, text);
        return;
    }
    const double s = view_.scale();
    const rt::Point at = toPixels_.apply({box.x, box.y});
    // Only the box's corner and size are scaled, so text always stands upright.
    const double width = box.width * s, height = box.height * s;
    const Rendered* r = render(text, size, place, width);
    if (!r || r->width == 0 || r->height == 0) return;
    const Margins m = marginsFor(place, width, height, s);
    // Pixel for pixel, never scaled: text that does not fit its box stands out of it, centred.
    const double w = r->width;
    const double h = r->height;
    // In a box 200 pixels wide starting at 50, centred text of 120 starts at 90, and text of 240
    // starts at 30, standing out 20 on each side.
    const double x = place == TextPlace::Left ? at.x + m.left : at.x + (width - w) / 2;
    const double y = place == TextPlace::Top ? at.y + m.top : at.y + (height - h) / 2;
    // Whole pixels, since a fractional position could blur the glyphs.
    const SDL_FRect dst{std::round(static_cast<float>(x)), std::round(static_cast<float>(y)),
                        static_cast<float>(w), static_cast<float>(h)};
    // Set at every draw, because one cached texture serves texts of different colours.
    SDL_SetTextureColorMod(r->texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(r->texture, colour.a);
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
}

void Painter::endFrame() {
    ++frame_;
    dropUnusedTextures(cache_, frame_, kKeepFrames);
    std::erase_if(fonts_, [this](auto& entry) {
        // A font last used at frame 10 is kept while frame_ is at most 130 and closed at 131; font
        // opens it again if needed. Rendered texts do not depend on it, so drawing them from the
        // cache does not renew its stamp.
        if (entry.second.lastUsed + kKeepFrames >= frame_) return false;
        if (entry.second.font) TTF_CloseFont(entry.second.font);
        return true;
    });
}

}  // namespace sdl
