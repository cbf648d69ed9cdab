#include "platform/sdl/picture_textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/unused_textures.h"
#include "runtime/log.h"

namespace sdl {
namespace {

// A texture not drawn for this many frames (five seconds at 24 per second) is dropped.
constexpr std::uint64_t kKeepFrames = 120;
// Larger than any screen: a picture pulled huge by a scale is drawn at this size, stretched.
constexpr int kLargest = 4096;

}  // namespace

PictureTextures::~PictureTextures() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PictureTextures::texture(const std::string& picture, int width, int height) {
    if (artDir_.empty() || picture.empty() || unreadable_.count(picture)) return nullptr;
    width = std::clamp(width, 1, kLargest);
    height = std::clamp(height, 1, kLargest);
    auto [it, added] = entries_.try_emplace(Key{picture, {width, height}});
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (!added) return e.texture;

    const std::string file = (artDir_ / (picture + ".svg")).string();
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    }
    if (surface) {
        ++rasterized_;
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (!e.texture) {
        // Drawn as placeholder art from now on; one line, not one a frame.
        rt::warn("cannot draw picture " + file + ": " + SDL_GetError());
        unreadable_[picture] = true;
        entries_.erase(it);
        return nullptr;
    }
    return e.texture;
}

void PictureTextures::endFrame() {
    ++frame_;
    dropUnusedTextures(entries_, frame_, kKeepFrames);
}

}  // namespace sdl
