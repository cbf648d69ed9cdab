#pragma once
// The caches of textures (pictures, bitmaps, texts) keep each one while the last frames drew it.
#include <SDL.h>

#include <cstdint>

namespace sdl {

// Destroys and drops the entries (each with a texture and the frame it was last used on) that
// no frame of the last keep up to frame used.
template <class Entries>
void dropUnusedTextures(Entries& entries, std::uint64_t frame, std::uint64_t keep) {
    for (auto it = entries.begin(); it != entries.end();) {
        auto& e = it->second;
        if (e.lastUsed + keep >= frame) {
            ++it;
            continue;
        }
        if (e.texture) SDL_DestroyTexture(e.texture);
        it = entries.erase(it);
    }
}

}  // namespace sdl
