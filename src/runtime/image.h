#pragma once
// A decoded picture: 32-bit ARGB pixels, row by row (0xAARRGGBB).
#include <cstdint>
#include <vector>

namespace rt {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace rt
