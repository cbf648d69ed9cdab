/*
 * Owns SDL's video, the window, its renderer and the texture each frame is drawn into. A Video has
 * to be opened before a Window and outlive it, since its destructor shuts SDL down. A frame goes
 * through beginFrame, which aims the renderer at the texture, then the caller's drawing, then
 * present, which copies the texture to the window. The renderer's current target is shared state:
 * present and saveFrame leave it on the window, so drawing must start again from beginFrame.
 */
#include "platform/sdl/window.h"

#include <stb_image_write.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_manager.h"
#include "runtime/device.h"

namespace sdl {

std::unique_ptr<Video> Video::open(std::string& why) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The message is copied before SDL_Quit, and SDL is shut down here because no Video exists
        // yet to do it.
        why = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; those count only when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The request must equal the driver's name: SDL_VIDEODRIVER=dummy lets "dummy" through, while
    // an unset variable or another value makes it a failure.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && driver == asked)) {
        why = "SDL found only its '" + driver + "' video driver";
        SDL_Quit();
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<Video>(new Video());
}

Video::~Video() {
    SDL_Quit();
}

Letterbox firstWindowSize() {
    const char* asked = SDL_getenv("ESCAPE_WINDOW_SIZE");
    if (!asked || !*asked) return {};
    const auto size = rt::parseScreenSize(asked);
    if (!size) {
        std::cerr << "escape: ESCAPE_WINDOW_SIZE is WIDTHxHEIGHT (such as 1200x720), not '" << asked
                  << "'; the window opens at " << kDesignWidth << "x" << kDesignHeight << "\n";
        return {};
    }
    // Width and height are raised separately, so a size too small in one direction keeps the other
    // as asked.
    const Letterbox fits{std::max(size->width, kSmallestWidth), std::max(size->height, kSmallestHeight)};
    if (fits.width != size->width || fits.height != size->height)
        std::cerr << "escape: ESCAPE_WINDOW_SIZE " << asked << " is below the smallest window, "
                  << kSmallestWidth << "x" << kSmallestHeight << "; the window opens at " << fits.width
                  << "x" << fits.height << "\n";
    return fits;
}

std::unique_ptr<Window> Window::open(const std::string& title, Letterbox size, std::string& why) {
    // Held by the pointer from the start, so that each early return below runs the destructor on
    // whatever has been made so far.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kSmallestWidth, kSmallestHeight);
    if (SDL_Surface* icon = makeWindowIcon()) {
        SDL_SetWindowIcon(w->window_, icon);
        // SDL keeps its own copy of the icon, so the surface is freed here. Without an icon the
        // window still opens.
        SDL_FreeSurface(icon);
    }
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Falls back to drawing in software when no accelerated renderer with target textures can be
    // had.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        why = SDL_GetError();
        return nullptr;
    }
    // Makes the first texture now, so that a renderer unable to provide one fails the opening and
    // frame_ is set in every window handed out.
    w->beginFrame();
    if (!w->frame_) {
        why = SDL_GetError();
        return nullptr;
    }
    return w;
}

// The order matters: destroying the renderer also frees its textures, so the frame has to go
// first. Members may be null when opening stopped halfway.
Window::~Window() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Letterbox Window::points() const {
    Letterbox f;
    SDL_GetWindowSize(window_, &f.width, &f.height);
    return f;
}

Letterbox Window::pixels() const {
    // The renderer's output is its target's size while it draws into one.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // Unbinds the target for the query and binds it again afterwards, so this can be called in the
    // middle of a frame. A failed query or an empty size gives the design size.
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = kDesignWidth;
        h = kDesignHeight;
    }
    if (target) SDL_SetRenderTarget(renderer_, target);
    return {w, h};
}

Letterbox Window::beginFrame() {
    const auto [w, h] = pixels();
    if (!frame_ || w != frameWidth_ || h != frameHeight_) {
        // The old texture is destroyed only once the new one exists. If creation fails, the old
        // frame and its size stay, and the returned size still matches what is drawn into. The
        // texture is not cleared here, so the caller has to paint all of it.
        if (SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                               SDL_TEXTUREACCESS_TARGET, w, h)) {
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = t;
            frameWidth_ = w;
            frameHeight_ = h;
            // Shown pixel for pixel; only a frame of the size before a resize is stretched.
            SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        }
    }
    SDL_SetRenderTarget(renderer_, frame_);
    return {frameWidth_, frameHeight_};
}

void Window::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // The window's back buffer is undefined after each present, so it is cleared before the frame
    // is stretched over it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    ++presented_;
}

std::optional<std::string> Window::saveFrame(const std::filesystem::path& file) {
    std::vector<unsigned char> rgb(static_cast<size_t>(frameWidth_) * frameHeight_ * 3);
    // SDL reads pixels from the current target, so the frame must be bound first; it can therefore
    // be saved after it was shown. Success returns nullopt, failure the reason.
    SDL_SetRenderTarget(renderer_, frame_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                                          frameWidth_ * 3);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) return std::string("cannot read the window back: ") + SDL_GetError();
    if (!stbi_write_png(file.c_str(), frameWidth_, frameHeight_, 3, rgb.data(), frameWidth_ * 3))
        return "cannot write " + file.string();
    return std::nullopt;
}

bool Window::fullscreen() const {
    return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::toggleFullscreen() {
    // Checked first because SDL does not know of this kind of full screen: its window flag is
    // unset, so going back means restoring the saved size and place by hand.
    if (coversDisplay_) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        coversDisplay_ = false;
        return;
    }
    const bool leaving = fullscreen();
    if (!leaving) {
        // Saved before anything changes, since afterwards SDL would report the display's size. If
        // the display's bounds cannot be read, SDL's own full screen is tried instead.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        // Where no window manager would make it full screen, the window covers the display
        // itself: SDL's full screen would leave it as it is while drawing for the display's size.
        SDL_Rect display;
        if (!managerDoesFullScreen(window_) &&
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            coversDisplay_ = true;
            return;
        }
    }
    // When leaving, the saved size is applied afterwards only if there is one: windowed_.w is
    // still 0 if the window never entered full screen through here.
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::cerr << "escape: cannot change to or from full screen: " << SDL_GetError() << "\n";
        return;
    }
    // Not every video driver gives the window its own size back.
    if (leaving && windowed_.w > 0) SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
}

}  // namespace sdl
