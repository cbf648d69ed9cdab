#pragma once
// The drawing primitives of the placeholder art, in design points on the renderer's current
// target: boxes under any transform, and text fitted into a box. Everything the window shows is
// made of these, so new kinds of things on screen are new callers, not new drawing code.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/palette.h"
#include "runtime/geometry.h"

namespace sdl {

enum class TextSize { Caption, Scene };
enum class TextPlace { Centre, Top, Left };

class Painter {
public:
    // Text is drawn with DejaVu Sans; when the font cannot be opened the window works without text.
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool hasText() const { return fonts_[0] != nullptr; }

    void clear(Colour c);
    // Fills a rectangle given in local coordinates, placed on the stage by m; alpha multiplies c's.
    void fill(const rt::Rect& local, const rt::Matrix& m, Colour c, double alpha = 1);
    // An edge of the given width inside the rectangle.
    void frame(const rt::Rect& local, const rt::Matrix& m, double width, Colour c,
               double alpha = 1);
    // Text wrapped to the box's width, shrunk if it still does not fit, placed in the box.
    void text(const std::string& text, const rt::Rect& box, TextSize size, TextPlace place,
              Colour c, double alpha = 1);
    // The size the text would take, unwrapped; zero without a font.
    rt::Point measure(const std::string& text, TextSize size);

    // Drops the rendered texts that the last frames did not use.
    void endFrame();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    const Rendered* render(const std::string& text, TextSize size, int wrapWidth);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    std::unordered_map<std::string, Rendered> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
