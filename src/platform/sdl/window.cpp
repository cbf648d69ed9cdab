#include "platform/sdl/window.h"

#include <stb_image_write.h>

#include <vector>

namespace sdl {

std::unique_ptr<Video> Video::open(std::string& why) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; those count only when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && driver == asked)) {
        why = "SDL found only its '" + driver + "' video driver";
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<Video>(new Video());
}

Video::~Video() {
    SDL_Quit();
}

std::unique_ptr<Window> Window::open(const std::string& title, std::string& why) {
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kDesignWidth, kDesignHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kDesignWidth / 4, kDesignHeight / 4);
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        why = SDL_GetError();
        return nullptr;
    }
    // Smooth stretching of the stage texture to whatever size the window has.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->stage_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                  kDesignWidth, kDesignHeight);
    if (!w->stage_) {
        why = SDL_GetError();
        return nullptr;
    }
    return w;
}

Window::~Window() {
    if (stage_) SDL_DestroyTexture(stage_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

ExactFit Window::fit() const {
    ExactFit f;
    SDL_GetWindowSize(window_, &f.windowWidth, &f.windowHeight);
    return f;
}

void Window::beginStage() {
    SDL_SetRenderTarget(renderer_, stage_);
}

void Window::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, stage_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

std::optional<std::string> Window::saveStage(const std::filesystem::path& file) {
    std::vector<unsigned char> rgb(static_cast<size_t>(kDesignWidth) * kDesignHeight * 3);
    SDL_SetRenderTarget(renderer_, stage_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                                          kDesignWidth * 3);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) return std::string("cannot read the stage back: ") + SDL_GetError();
    if (!stbi_write_png(file.c_str(), kDesignWidth, kDesignHeight, 3, rgb.data(), kDesignWidth * 3))
        return "cannot write " + file.string();
    return std::nullopt;
}

}  // namespace sdl
