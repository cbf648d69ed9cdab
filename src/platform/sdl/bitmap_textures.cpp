#include "platform/sdl/bitmap_textures.h"

#include <algorithm>

#include "platform/sdl/unused_textures.h"

namespace sdl {
namespace {

// A texture of a bitmap no longer shown for this many frames (five seconds at 24 per second)
// is dropped.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

BitmapTextures::~BitmapTextures() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

bool BitmapTextures::upload(Entry& e, const rt::BitmapData& data) {
    if (!e.texture || e.width != data.width() || e.height != data.height()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        // The runtime's pixels are 0xAARRGGBB words, which is SDL's ARGB8888.
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, data.width(), data.height());
        if (!e.texture) return false;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = data.width();
        e.height = data.height();
    } else if (e.uploaded == data.version()) {
        return true;
    }
    SDL_UpdateTexture(e.texture, nullptr, data.pixels().data(),
                      data.width() * static_cast<int>(sizeof(std::uint32_t)));
    e.uploaded = data.version();
    return true;
}

SDL_Texture* BitmapTextures::texture(const rt::BitmapData& data) {
    if (data.width() == 0 || data.height() == 0) return nullptr;
    Entry& e = entries_[&data];
    e.lastUsed = frame_;
    return upload(e, data) ? e.texture : nullptr;
}

void BitmapTextures::endFrame() {
    ++frame_;
    dropUnusedTextures(entries_, frame_, kKeepFrames);
}

}  // namespace sdl
