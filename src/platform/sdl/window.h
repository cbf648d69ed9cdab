#pragma once
// The window: SDL's video for the life of a run, a resizable window with the game's name and
// icon, and the frame it shows: drawn at the window's own size in pixels, the stage in it
// through a letterbox (see letterbox.h), kept in a texture so that it can be shown again and
// written to a file.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/letterbox.h"

namespace sdl {

// SDL's video subsystem; opening it is how the program learns whether there is a display.
class Video {
public:
    // Null, with the reason in why, when there is no display to show a window on.
    static std::unique_ptr<Video> open(std::string& why);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    Video() = default;
};

// The smallest the window can be made, in its points: a quarter of the stage each way.
inline constexpr int kSmallestWidth = kDesignWidth / 4;
inline constexpr int kSmallestHeight = kDesignHeight / 4;

// The window's first size, in its points: the stage's design size, or what ESCAPE_WINDOW_SIZE
// ("WIDTHxHEIGHT") asks for. An unreadable value is told on stderr and the design size stands;
// one below the smallest is told and raised to it.
Letterbox firstWindowSize();

class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null, with the reason in why, when the window or its renderer cannot be made.
    static std::unique_ptr<Window> open(const std::string& title, Letterbox size, std::string& why);

    SDL_Renderer* renderer() const { return renderer_; }
    // The stage in the window's points, where the mouse is.
    Letterbox points() const;
    // The window's size in pixels now (more than its points on a dense screen): the size the
    // next frame is drawn at.
    Letterbox pixels() const;
    // Makes the frame, at the window's size in pixels now, the drawing target; where the stage
    // stands in it.
    Letterbox beginFrame();
    // Shows the frame as last drawn.
    void present();
    // How many times a frame was shown.
    std::uint64_t presented() const { return presented_; }
    // Writes the frame as last drawn, the window's picture at its size in pixels, as a PNG file.
    std::optional<std::string> saveFrame(const std::filesystem::path& file);

    bool fullscreen() const;
    // Between the desktop's full screen and the window's own size and place. With no window
    // manager to make it full screen (a bare X server), the window covers the display itself.
    void toggleFullscreen();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    // The window's place and size before it went to full screen.
    SDL_Rect windowed_{0, 0, 0, 0};
    // Full screen as the window covering the display, not as the window manager's.
    bool coversDisplay_ = false;
    std::uint64_t presented_ = 0;
};

}  // namespace sdl
