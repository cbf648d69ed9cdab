#pragma once
// What each sound of the game is made of: a recipe for each effect the game plays and for the
// title music, and the one plain sound every other effect makes. A recipe gives the samples at
// whatever level it comes out; the bank (sound_bank.h) sets the levels.
#include <span>
#include <string_view>

#include "platform/sdl/synth.h"

namespace sdl {

struct SoundDesign {
    std::string_view name;  // the library sound's class name
    synth::Samples (*make)();
    bool loops = false;  // a loop without a seam, played round for as long as its channel plays
    bool music = false;
};

// The effects in the order of the game's table of them, then the music.
std::span<const SoundDesign> soundDesigns();

// The sound of an effect without a design of its own: a soft, short knock.
synth::Samples plainSound();

// The title music: one pass of its loop.
synth::Samples titleMusic();

}  // namespace sdl
