#pragma once
// The textures that show the runtime's bitmaps. A bitmap's pixels change while it is shown (the
// erase-to-reveal rubs its mask away on every move): they are uploaded again when their version
// is not the one last uploaded.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "runtime/bitmap.h"

namespace sdl {

class BitmapTextures {
public:
    explicit BitmapTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BitmapTextures();
    BitmapTextures(const BitmapTextures&) = delete;
    BitmapTextures& operator=(const BitmapTextures&) = delete;

    // A texture with the bitmap's pixels as they are now; null for an empty bitmap.
    SDL_Texture* texture(const rt::BitmapData& data);
    // Drops the textures of bitmaps not shown for a while.
    void endFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Versions are never reused, so a bitmap made where a gone one was is uploaded afresh.
        std::uint64_t uploaded = 0;
        std::uint64_t lastUsed = 0;
    };
    bool upload(Entry& e, const rt::BitmapData& data);

    SDL_Renderer* renderer_;
    std::unordered_map<const rt::BitmapData*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
