#pragma once
// The textures that show the runtime's bitmaps. A bitmap's pixels change while it is shown (the
// erase-to-reveal rubs its mask away on every move), so each frame compares them with what was
// last uploaded and uploads them again only when they differ.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/bitmap.h"

namespace sdl {

class BitmapTextures {
public:
    explicit BitmapTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BitmapTextures();
    BitmapTextures(const BitmapTextures&) = delete;
    BitmapTextures& operator=(const BitmapTextures&) = delete;

    // A texture with the bitmap's pixels as they are now; null for an empty bitmap.
    SDL_Texture* texture(const std::shared_ptr<rt::BitmapData>& data);
    // Drops the textures of bitmaps that are gone or were not shown for a while.
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<rt::BitmapData> data;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> uploaded;
        std::uint64_t lastUsed = 0;
    };
    bool upload(Entry& e, const rt::BitmapData& data);

    SDL_Renderer* renderer_;
    std::unordered_map<const rt::BitmapData*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
