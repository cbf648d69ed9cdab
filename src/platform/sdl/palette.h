#pragma once
// The colours of the placeholder art. Tests that read the window's pictures use them too.
#include <cstdint>

namespace sdl {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Colour&) const = default;
};

namespace palette {
inline constexpr Colour Background{32, 36, 44};
// Clips, shapes and containers: a quiet box with a lighter edge.
inline constexpr Colour BoxFill{70, 86, 104};
inline constexpr Colour BoxBorder{132, 150, 170};
// Buttons stand out from everything else, so that a player sees what can be tapped.
inline constexpr Colour ButtonFill{222, 150, 52};
inline constexpr Colour ButtonBorder{255, 236, 180};
inline constexpr Colour ButtonText{40, 26, 8};
inline constexpr Colour Text{238, 238, 238};
// The scene caption's tab, over whatever the scene shows.
inline constexpr Colour SceneTab{0, 0, 0, 180};
inline constexpr Colour SceneText{255, 255, 255};
}  // namespace palette

}  // namespace sdl
