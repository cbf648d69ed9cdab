#pragma once
// A frame as the commands that draw it, in design points under a view: what the stage renderer
// and the overlays give the painter while it records. Each command holds everything its pixels
// depend on (a picture by name and size, a bitmap by its pixels' version, a text by its
// characters, a mask by its place and pixels), so two lists that compare equal draw the same
// frame, and a frame whose list equals the one on screen need not be drawn at all.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/palette.h"
#include "runtime/bitmap.h"
#include "runtime/geometry.h"

namespace sdl {

// The text sizes: captions, the headings of what the device shows (a dialog's title), a
// picture's title, the names on things (labels and the name under the pointer), and the words
// of controls.
enum class TextSize { Caption, Heading, Title, Label, Word };
enum class TextPlace { Centre, Top, Left };

// What a mask lets show: its place on the stage and its box, and for a bitmap its pixels.
struct MaskShape {
    rt::Matrix toStage;
    rt::Rect bounds;
    rt::Rect stageBounds;
    // Null: the mask lets its whole box show.
    const rt::BitmapData* bitmap = nullptr;
    std::uint64_t version = 0;

    static MaskShape of(const rt::DisplayObject& mask);
};

struct DrawCommand {
    enum class Op : std::uint8_t {
        Clear,      // the bars and the stage in colour
        Fill,       // rect under m in colour
        Picture,    // a drawn picture, by name (text) and size in pixels, over rect under m
        Bitmap,     // a bitmap's pixels over rect under m
        Text,       // text in the box rect
        BeginMask,  // what follows, up to the EndMask at index end, through mask
        EndMask,
    };
    Op op = Op::Fill;
    TextSize size = TextSize::Caption;
    TextPlace place = TextPlace::Centre;
    Colour colour;
    double alpha = 1;
    rt::Rect rect;
    rt::Matrix m;
    // A picture's size in pixels and its texture (not compared: the name and size say which).
    int width = 0;
    int height = 0;
    SDL_Texture* texture = nullptr;
    const rt::BitmapData* bitmap = nullptr;
    std::uint64_t version = 0;
    // The text, or a picture's name, in the list's characters.
    std::uint32_t textAt = 0;
    std::uint32_t textSize = 0;
    MaskShape mask;
    std::uint32_t end = 0;
};

// Where a frame draws otherwise than the one on screen: nowhere, in a box of the target's pixels,
// or all over.
struct FrameChange {
    bool all = false;
    SDL_Rect area{0, 0, 0, 0};
    bool none() const { return !all && (area.w <= 0 || area.h <= 0); }
};

class DrawList {
public:
    Letterbox view;
    std::vector<DrawCommand> commands;

    // Empties the list, keeping its room, for a frame under the view.
    void reset(const Letterbox& v);
    DrawCommand& add(DrawCommand::Op op);
    // Sets the command's text.
    void setText(DrawCommand& c, std::string_view text);
    std::string_view text(const DrawCommand& c) const { return {chars_.data() + c.textAt, c.textSize}; }

    // Whether the two lists draw the same frame.
    bool operator==(const DrawList& other) const;
    // Where this list draws otherwise than shown: the pixels that any command changed between the
    // two touches, before and after, when both lists are made alike (the same commands one for
    // one, masks around the same ones); all over when they are not, or when the change covers
    // most of the target anyway.
    FrameChange changeFrom(const DrawList& shown) const;

private:
    std::string chars_;
};

}  // namespace sdl
