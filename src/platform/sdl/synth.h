#pragma once
// The pieces the window's sounds are built from: noise, oscillators, filters, struck modes,
// envelopes and a small room. Everything is mono at one rate, deterministic (a sound made twice
// is the same to the sample) and cheap enough to make every sound of the game at start-up.
#include <cmath>
#include <cstdint>
#include <vector>

namespace sdl {

inline constexpr int kSampleRate = 48000;

namespace synth {

using Samples = std::vector<float>;

inline constexpr double kTurn = 6.283185307179586;

inline std::int64_t framesOf(double seconds) {
    return std::llround(seconds * kSampleRate);
}
inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// White noise from a seed of its own (xorshift), so each sound's noise is its own and the same
// every time.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1) {}
    // Uniform in [-1, 1).
    float white() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(s_)) * (1.0f / 2147483648.0f);
    }
    // Uniform in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * (0.5 + 0.5 * white()); }

private:
    std::uint32_t s_;
};

// A sine of turns (one turn a cycle), from a table: for pitches that move.
float sine(double turns);

// A sine at a fixed pitch made by rotation: one complex multiply a sample, exact to the end.
class Partial {
public:
    Partial(double hz, double amplitude = 1)
        : c_(std::cos(kTurn * hz / kSampleRate)), s_(std::sin(kTurn * hz / kSampleRate)), im_(0), re_(amplitude) {}
    double next() {
        const double re = re_ * c_ - im_ * s_;
        im_ = re_ * s_ + im_ * c_;
        re_ = re;
        return im_;
    }

private:
    double c_, s_, im_, re_;
};

// A second-order filter (transposed direct form II) in the usual shapes; the bandpass peaks at
// 0 dB. Retuning keeps the state, so a sweep is a retune every few samples.
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q);
    void retune(const Biquad& shape) {
        b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
    }
    float run(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    Biquad(float b0, float b1, float b2, float a1, float a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

private:
    float b0_, b1_, b2_, a1_, a2_;
    float z1_ = 0, z2_ = 0;
};

// A one-pole lowpass, for slow wanderings.
class OnePole {
public:
    explicit OnePole(double hz) : k_(static_cast<float>(1 - std::exp(-kTurn * hz / kSampleRate))) {}
    float low(float x) { return y_ += k_ * (x - y_); }

private:
    float k_;
    float y_ = 0;
};

// A mode of something struck: a damped sine at hz that falls by 60 dB in decay seconds.
struct Mode {
    double hz;
    double decay;
    double gain = 1;
};

// Adds what a strike sounds like at `at` seconds: the modes rung by a short burst of noise
// (brightness: the burst's lowpass; ms: its length) and a little of the burst itself.
struct Strike {
    double at = 0;
    double gain = 1;
    double ms = 2;
    double brightness = 6000;
    double click = 0.3;  // how much of the raw burst is heard
};
void strike(Samples& out, const Strike& s, const std::vector<Mode>& modes, Noise& noise);

// A decay that falls by 60 dB in t60 seconds, as a factor a sample.
inline float decayStep(double t60) {
    return static_cast<float>(std::pow(0.001, 1.0 / (t60 * kSampleRate)));
}

// A rise over attack seconds, then a fall of 60 dB in t60 seconds; 0 before and after.
inline double attackDecay(double t, double attack, double t60) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::pow(0.001, (t - attack) / t60);
}

// A window that rises and falls smoothly over [0, length] (a raised cosine).
inline double swell(double t, double length) {
    if (t <= 0 || t >= length) return 0;
    return 0.5 - 0.5 * std::cos(kTurn * t / length);
}

// A small room around a sound (combs into allpasses): size scales the room, t60 is how long it
// rings, wet how much of it is heard. The room rings into the end of the buffer, so a sound
// leaves room for its tail.
void room(Samples& s, double size, double t60, double wet);

// For a loop: what rang on past `length` goes round to its start, as it would from the loop's
// previous pass, and the buffer is cut to `length` (the filters and rooms that make it are
// linear, so the loop joins without a seam).
void foldTail(Samples& s, std::int64_t length);

// Holds every sample within the ceiling by turning the level down just ahead of a peak (1.5 ms)
// and back up over about 40 ms after it, so a sharp strike keeps its body at full level.
void limit(Samples& s, float ceiling);

// Fades the last ms milliseconds out, so that a sound ends in silence.
void fadeOut(Samples& s, double ms);

}  // namespace synth
}  // namespace sdl
