#pragma once
// Every sound the window plays, made once and then only read: a sound of its own for each
// effect the game plays, the title music, and one plain sound for every other name. The effects
// are brought to one loudness, the music set below them, and none reaches full scale.
#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/synth.h"

namespace sdl {

struct Clip {
    std::string_view name;
    bool loops = false;  // heard round and round, without a seam, for as long as its channel plays
    synth::Samples samples;
};

class SoundBank {
public:
    // Loudness in LUFS (loudestMoment): every effect's, and the music's, well below them.
    static constexpr double kEffectLoudness = -20;
    static constexpr double kMusicLoudness = kEffectLoudness - 8;
    // No sample goes above this (-1 dBFS).
    static constexpr float kCeiling = 0.891f;

    // Makes every sound, here and now.
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The window's bank, made on a thread of its own from the first call on, so that no frame
    // waits for it: until made() its clips are there but their samples are not.
    static const SoundBank& shared();
    bool made() const { return made_.load(std::memory_order_acquire); }

    // The sound of that name; the plain one for a name without a design.
    const Clip& clip(std::string_view name) const;
    // The designed ones, the effects in the game's order and then the music.
    const std::vector<Clip>& designed() const { return designed_; }
    const Clip& plain() const { return plain_; }

private:
    struct Later {};
    explicit SoundBank(Later);
    // The clips, named and sorted by name, without their samples.
    void prepare();
    void make();

    std::vector<Clip> designed_;
    std::vector<const Clip*> byName_;
    Clip plain_;
    std::atomic<bool> made_ = false;
    std::thread maker_;
};

}  // namespace sdl
