#pragma once
// The mix the audio device plays: one voice per sound channel of the runtime, each its tone or
// tune at the channel's volume and pan, for as long as the channel plays. It is plain data of a
// fixed size, so that the audio thread renders it without allocating; the caller serialises
// access (the window holds SDL's audio lock around every change).
#include <array>
#include <cstdint>

#include "platform/sdl/tone.h"
#include "runtime/sound.h"

namespace sdl {

class AudioMix {
public:
    static constexpr int kVoices = 32;
    // A channel that plays longer than this in all is music: a looped tune, not a tone.
    static constexpr double kTuneAfterMs = 5000;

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
        bool tune = false;
        EffectTone tone;
        Tune melody;
        std::int64_t frame = 0;     // since the channel started
        std::int64_t endFrame = 0;  // where the channel ends
        std::int64_t passFrames = 0;
        double phase = 0;  // the tone's oscillator, in turns
        double hz = 0;
        double hzStep = 1;  // the sweep, as a factor per frame
        double gain = 0;
        double target = 0;
        double left = 0;
        double right = 0;
    };
    Voice* find(std::uint64_t channel);
    static void aim(Voice& v, const rt::SoundChannel& channel);
    static double next(Voice& v);

    std::array<Voice, kVoices> voices_{};
};

}  // namespace sdl
