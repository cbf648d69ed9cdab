#pragma once
// The textures of the drawn pictures (assets/art/NAME.svg), rasterized at the size in pixels that
// each is drawn at, so that a picture stays crisp at any window size. Kept by picture and size;
// one not drawn for a while is dropped (a resized window leaves the sizes it no longer uses).
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace sdl {

class PictureTextures {
public:
    // No folder: no pictures, everything is drawn as placeholder art.
    PictureTextures(SDL_Renderer* renderer, std::filesystem::path artDir)
        : renderer_(renderer), artDir_(std::move(artDir)) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The picture at width by height pixels; null when it cannot be read (told once).
    SDL_Texture* texture(const std::string& picture, int width, int height);
    // Drops the textures not drawn for a while.
    void endFrame();
    // How many times a picture was rasterized: once per picture and size while it is drawn.
    std::uint64_t rasterized() const { return rasterized_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, std::pair<int, int>>;

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    std::map<Key, Entry> entries_;
    std::map<std::string, bool> unreadable_;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterized_ = 0;
};

}  // namespace sdl
