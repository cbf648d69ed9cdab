#pragma once
// The mix the audio device plays: one voice per sound channel of the runtime, each its sound of
// the bank at the channel's volume and pan, for as long as the channel plays. It is plain data
// of a fixed size over a bank that is only read, so that the audio thread renders it without
// allocating; the caller serialises access (the window holds SDL's audio lock around every
// change). Until the bank is made, its voices keep time in silence.
#include <array>
#include <cstdint>

#include "platform/sdl/sound_bank.h"
#include "runtime/sound.h"

namespace sdl {

class AudioMix {
public:
    static constexpr int kVoices = 32;

    explicit AudioMix(const SoundBank& bank) : bank_(&bank) {}

    // A voice for a channel that plays at nowMs, from where the channel is by then. When every
    // voice is busy the oldest effect gives way.
    void start(const rt::SoundChannel& channel, double nowMs);
    // The channel's effective volume and pan as they are now.
    void update(const rt::SoundChannel& channel);
    // The channel's voice fades out at once.
    void stop(const rt::SoundChannel& channel);

    // Renders frames of interleaved stereo samples into out, in place of what was there.
    void render(float* out, int frames);

    int voicesInUse() const;

private:
    struct Voice {
        std::uint64_t channel = 0;  // 0: free
        const Clip* clip = nullptr;
        std::int64_t frame = 0;  // since the channel started
        int passes = 1;
        std::int64_t channelEnd = 0;  // where the channel ends, which a loop keeps to
        std::int64_t stopAt = 0;      // where a stopped channel's voice has faded out
        double gain = 0;
        double target = 0;
        double left = 0;
        double right = 0;
    };
    Voice* find(std::uint64_t channel);
    static void aim(Voice& v, const rt::SoundChannel& channel);
    // A loop goes round until its channel ends; any other sound plays its passes through, each
    // the whole sound.
    static std::int64_t endOf(const Voice& v);

    const SoundBank* bank_;
    std::array<Voice, kVoices> voices_{};
};

}  // namespace sdl
