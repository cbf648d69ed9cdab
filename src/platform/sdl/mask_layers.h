#pragma once
// Draws objects through their alpha masks. None of the blend modes that every SDL renderer has
// (the software one included) multiplies by another picture's alpha, so a masked object is
// drawn alone into a layer, read back, weighed by its mask pixel by pixel and laid over what is
// below. Only the mask's box is read back: nothing of the object shows outside it.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class MaskLayers {
public:
    explicit MaskLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~MaskLayers();
    MaskLayers(const MaskLayers&) = delete;
    MaskLayers& operator=(const MaskLayers&) = delete;

    // Draws what draw draws on the stage as mask lets it show: at each pixel with its alpha
    // times the mask's alpha there, as rt::maskAlphaAt gives it. view is where the stage stands on
    // the target, and the target's size. A mask inside what draw draws takes the next layer.
    void drawMasked(const MaskShape& mask, const Letterbox& view, const std::function<void()>& draw);

private:
    struct Layer {
        SDL_Texture* drawn = nullptr;   // the object alone, drawn by the renderer
        SDL_Texture* weighed = nullptr;  // the same after the mask, uploaded
    };
    // Makes the layers up to depth at the target's size; false when the renderer cannot.
    bool makeLayers(size_t depth, int width, int height);
    void dropLayers();

    SDL_Renderer* renderer_;
    std::vector<Layer> layers_;
    int width_ = 0;
    int height_ = 0;
    size_t depth_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace sdl
