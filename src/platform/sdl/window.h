#pragma once
// The window: SDL's video for the life of a run, a resizable window, and the stage drawn at its
// design size into a texture that is stretched over the whole window (exact fit).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/exact_fit.h"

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

class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null, with the reason in why, when the window or its renderer cannot be made.
    static std::unique_ptr<Window> open(const std::string& title, std::string& why);

    SDL_Renderer* renderer() const { return renderer_; }
    ExactFit fit() const;

    // Makes the stage texture the drawing target, in design points.
    void beginStage();
    // Stretches the stage over the window and shows it.
    void present();
    // Writes the stage as last drawn, at its design size, as a PNG file.
    std::optional<std::string> saveStage(const std::filesystem::path& file);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* stage_ = nullptr;
};

}  // namespace sdl
