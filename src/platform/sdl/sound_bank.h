#pragma once
// Every sound the window plays, made once and then only read: a sound of its own for each
// effect the game plays, the title music, and one plain sound for every other name. The effects
// are brought to one loudness, the music set below them, and none reaches full scale.
#include <string_view>
#include <vector>

#include "platform/sdl/synth.h"

namespace sdl {

struct Clip {
    std::string_view name;
    synth::Samples samples;
    bool loops = false;  // heard round and round, without a seam, for as long as its channel plays
};

class SoundBank {
public:
    // Loudness in LUFS (loudestMoment): every effect's, and the music's, well below them.
    static constexpr double kEffectLoudness = -20;
    static constexpr double kMusicLoudness = kEffectLoudness - 8;
    // No sample goes above this (-1 dBFS).
    static constexpr float kCeiling = 0.891f;

    // The bank of the process, made on first use.
    static const SoundBank& shared();

    SoundBank();

    // The sound of that name; the plain one for a name without a design.
    const Clip& clip(std::string_view name) const;
    // The designed ones, the effects in the game's order and then the music.
    const std::vector<Clip>& designed() const { return designed_; }
    const Clip& plain() const { return plain_; }

private:
    std::vector<Clip> designed_;
    std::vector<const Clip*> byName_;
    Clip plain_;
};

}  // namespace sdl
