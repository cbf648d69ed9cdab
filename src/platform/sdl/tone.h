#pragma once
// The window's sounds, made up as they play: there are no sound files, so each effect name is
// heard as a short tone of its own and a long sound (the title music) as a looped tune. Both
// come from a hash of the name, so the same name always sounds the same.
#include <cstdint>
#include <string_view>

namespace sdl {

inline constexpr int kSampleRate = 48000;

// A short tone that sweeps from one pitch to another under an envelope; names differ in pitch,
// sweep, timbre and length.
struct EffectTone {
    enum class Shape { Sine, Triangle, Reed };
    double startHz = 440;
    double endHz = 440;
    Shape shape = Shape::Sine;
    std::int64_t frames = 0;

    static EffectTone forName(std::string_view name);
    // The tone's sample at frame, given the oscillator phase (in turns) at that frame.
    double sample(std::int64_t frame, double phase) const;
};

// A looped tune of a melody over a bass line, in a key chosen by the name.
struct Tune {
    double rootHz = 262;

    static Tune forName(std::string_view name);
    // The tune's sample at frame, counted from its start; it repeats every loopFrames.
    double sample(std::int64_t frame) const;
    static constexpr std::int64_t kStepFrames = kSampleRate / 4;
    static constexpr std::int64_t kLoopFrames = 16 * kStepFrames;
};

}  // namespace sdl
