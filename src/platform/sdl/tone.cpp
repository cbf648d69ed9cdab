/*
 * Computes sounds sample by sample from formulas. A name's hash fixes an effect's pitch, sweep,
 * shape and length, or a tune's root note. The sample methods keep no state: a tune's needs the
 * frame alone, while an effect's caller also carries the phase along, as the pitch may sweep.
 */
#include "platform/sdl/tone.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

constexpr double kTurn = 6.283185307179586;

// 64-bit FNV-1a. Bytes are taken as unsigned, so that a name hashes alike where plain char is
// signed.
std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

double semitones(double n) {
    return std::exp2(n / 12.0);
}

// A note that starts at once and dies away to nothing at its end, so that notes joined end to
// end never click.
double pluck(double t, double length, double hz) {
    if (t >= length) return 0;
    const double attack = std::min(1.0, t / 0.005);
    const double fall = 1 - t / length;
    return attack * fall * fall * std::sin(kTurn * hz * t);
}

}  // namespace

EffectTone EffectTone::forName(std::string_view name) {
    const std::uint64_t h = hashName(name);
    EffectTone t;
    // The low 16 bits choose a start from 220 Hz to 1760 Hz, three octaves up.
    t.startHz = 220 * std::exp2(3.0 * static_cast<double>(h & 0xFFFF) / 0xFFFF);
    // The sweep ends between an octave below the start (bits all 0) and an octave above it (255).
    t.endHz = t.startHz * std::exp2(2.0 * static_cast<double>((h >> 16) & 0xFF) / 0xFF - 1);
    t.shape = static_cast<Shape>((h >> 24) % 3);
    // 150 to 300 ms, which is 7200 to 14400 frames.
    t.frames = kSampleRate * static_cast<std::int64_t>(150 + (h >> 32) % 151) / 1000;
    return t;
}

double EffectTone::sample(std::int64_t frame, double phase) const {
    // This also keeps a tone of 0 frames from the division by frames below.
    if (frame < 0 || frame >= frames) return 0;
    const double attack = std::min(1.0, static_cast<double>(frame) / (kSampleRate / 200));
    const double fall = 1 - static_cast<double>(frame) / static_cast<double>(frames);
    const double p = phase - std::floor(phase);
    double wave = 0;
    switch (shape) {
        case Shape::Sine:
            wave = std::sin(kTurn * p);
            break;
        case Shape::Triangle:
            wave = 4 * std::abs(p - 0.5) - 1;
            break;
        case Shape::Reed:
            wave = 0.8 * (std::sin(kTurn * p) + std::sin(3 * kTurn * p) / 3 +
                          std::sin(5 * kTurn * p) / 5);
            break;
    }
    return 0.35 * attack * fall * fall * wave;
}

Tune Tune::forName(std::string_view name) {
    // From three semitones down to three up, about 220 to 312 Hz. The remainder is made a double
    // before the subtraction, since an unsigned one would wrap below zero.
    return {262 * semitones(static_cast<double>(hashName(name) % 7) - 3)};
}

double Tune::sample(std::int64_t frame) const {
    // Sixteen eighth notes of a major pentatonic tune, a bass note under each group of four.
    static constexpr int kMelody[16] = {0, 4, 7, 12, 9, 7, 4, 7, 2, 4, 9, 14, 12, 9, 7, 4};
    static constexpr int kBass[4] = {0, -3, -7, -5};
    // The frame must not be negative, as k indexes the tables. Frame 60000 is the very start of
    // step 5 (melody 7) and 0.25 s into the second bass note (-3).
    const std::int64_t k = frame % kLoopFrames;
    const double step = static_cast<double>(kStepFrames) / kSampleRate;
    const double t = static_cast<double>(k % kStepFrames) / kSampleRate;
    const double tBar = static_cast<double>(k % (4 * kStepFrames)) / kSampleRate;
    const double melody = pluck(t, step, rootHz * semitones(kMelody[k / kStepFrames]));
    const double bass = pluck(tBar, 4 * step, rootHz / 2 * semitones(kBass[k / (4 * kStepFrames)]));
    return 0.2 * melody + 0.15 * bass;
}

}  // namespace sdl
