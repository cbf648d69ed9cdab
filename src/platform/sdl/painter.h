#pragma once
// The window's drawing primitives, in design points on the renderer's current
// target, which shows the stage through a letterbox (see letterbox.h): boxes and pictures under
// any transform, and text fitted into a box, rendered at the size it has on the target so that
// it stays sharp at any window size. Everything the window shows is made of these, so new kinds
// of things on screen are new callers, not new drawing code.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/palette.h"
#include "runtime/geometry.h"

namespace sdl {

// Text broken into lines at a font size, in the target's pixels.
struct TextLayout {
    std::vector<std::string> lines;
    int points = 0;
    int width = 0;
    int height = 0;
};

class Painter {
public:
    // Text is drawn with DejaVu Sans; when the font cannot be opened the window works without text.
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool hasText() const { return hasFont_; }

    // Where the stage stands on the target, whose size in pixels the letterbox holds (by default
    // an 800x480 target showing the stage as it is).
    void setView(const Letterbox& pixels);
    const Letterbox& view() const { return view_; }

    // Clears the target: the bars black and the stage in c. Drawing stays inside the stage.
    void clear(Colour c);
    // Fills a rectangle given in local coordinates, placed on the stage by m; alpha multiplies c's.
    void fill(const rt::Rect& local, const rt::Matrix& m, Colour c, double alpha = 1);
    // An edge of the given width inside the rectangle.
    void frame(const rt::Rect& local, const rt::Matrix& m, double width, Colour c,
               double alpha = 1);
    // A texture stretched over a rectangle in local coordinates, placed on the stage by m; drawn
    // at once even while recording (a recording takes picture() and bitmap(), which say what the
    // texture shows).
    void image(SDL_Texture* texture, const rt::Rect& local, const rt::Matrix& m, double alpha = 1);
    // Text placed in a box of the stage: wrapped to the box's width between words (Left: not
    // wrapped), at the size's points scaled to the view. It is never made smaller: what does not
    // fit stands out of the box, centred on it.
    void text(const std::string& text, const rt::Rect& box, TextSize size, TextPlace place,
              Colour c, double alpha = 1);
    // How text() lays the text out in a box of the stage (no lines without a font).
    TextLayout layout(const std::string& text, const rt::Rect& box, TextSize size, TextPlace place);

    // Drops the rendered texts that the last frames did not use.
    void endFrame();

    // From now on clear, fill, frame and text add commands to the list (emptied, under the view
    // now) instead of drawing, and so do the commands only a recording has; until stopped.
    void startRecording(DrawList& list);
    void stopRecording() { recording_ = nullptr; }
    // Keeps what is drawn inside a box of the target's pixels, clears included (the rest of the
    // target keeps what it shows); none: the whole target.
    void limitTo(const SDL_Rect* area) {
        limited_ = area != nullptr;
        if (area) limit_ = *area;
    }
    bool recording() const { return recording_ != nullptr; }
    // A drawn picture's texture, rasterized at width by height pixels, over a rectangle in local
    // coordinates placed on the stage by m.
    void picture(SDL_Texture* texture, std::string_view name, int width, int height,
                 const rt::Rect& local, const rt::Matrix& m, double alpha);
    // A bitmap's pixels as they are now over a rectangle in local coordinates.
    void bitmap(const rt::BitmapData& data, const rt::Rect& local, const rt::Matrix& m,
                double alpha);
    // What is added up to the matching endMask is drawn through the mask.
    void beginMask(const MaskShape& mask);
    void endMask();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(int points, bool bold);
    int pointsFor(TextSize size) const;
    // The lines at the size, broken between words to width pixels (wrap), else only at the
    // text's own line breaks.
    TextLayout fit(const std::string& text, TextSize size, double width, bool wrap);
    // The text wrapped to a box width pixels wide.
    const Rendered* render(const std::string& text, TextSize size, TextPlace place, double width);
    // A rectangle under m, in colour c or, with a texture, the texture tinted by c.
    void quad(SDL_Texture* texture, const rt::Rect& local, const rt::Matrix& m, Colour c,
              double alpha);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool hasFont_ = false;
    struct Font {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // By point size and weight (points * 2, plus 1 for bold); a window resized through many sizes
    // leaves the sizes it no longer uses.
    std::map<int, Font> fonts_;
    Letterbox view_;
    rt::Matrix toPixels_;
    std::unordered_map<std::string, Rendered> cache_;
    std::uint64_t frame_ = 0;
    DrawList* recording_ = nullptr;
    bool limited_ = false;
    SDL_Rect limit_{0, 0, 0, 0};
    // The open masks' commands, by index.
    std::vector<std::uint32_t> openMasks_;
};

}  // namespace sdl
