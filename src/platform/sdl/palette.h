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
// Around the stage where the window's shape differs from the stage's.
inline constexpr Colour Bars{0, 0, 0};
// Clips, shapes and containers: a quiet box with a lighter edge.
inline constexpr Colour BoxFill{70, 86, 104};
inline constexpr Colour BoxBorder{132, 150, 170};
// Buttons stand out from everything else, so that a player sees what can be tapped.
inline constexpr Colour ButtonFill{222, 150, 52};
inline constexpr Colour ButtonBorder{255, 236, 180};
inline constexpr Colour ButtonText{40, 26, 8};
inline constexpr Colour Text{238, 238, 238};
// A clip over the whole of its parent that has left its first frame (a slot's highlight, lit).
inline constexpr Colour Ring{255, 236, 180};
// The label strip under a drawn picture.
inline constexpr Colour LabelFill{0, 0, 0, 150};
inline constexpr Colour LabelText{255, 255, 255};
// The word of a control that needs one (Play, Back, Music), written on its picture.
inline constexpr Colour WordText{255, 250, 238};
inline constexpr Colour WordShadow{30, 22, 14, 200};
// What the device shows over the app: dialogs on a dimmed stage, placeholder ads, notices.
inline constexpr Colour Dim{0, 0, 0, 150};
inline constexpr Colour PanelFill{236, 232, 222};
inline constexpr Colour PanelBorder{90, 90, 96};
inline constexpr Colour PanelText{28, 28, 32};
inline constexpr Colour AdFill{38, 128, 112};
inline constexpr Colour AdScreen{18, 66, 58};
inline constexpr Colour AdBorder{150, 230, 210};
inline constexpr Colour AdText{255, 255, 255};
inline constexpr Colour Notice{0, 0, 0, 210};
inline constexpr Colour NoticeText{255, 255, 255};
}  // namespace palette

}  // namespace sdl
