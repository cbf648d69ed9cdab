/*
 * Makes and reshapes buffers of mono float samples: strikes are added into a buffer, while the
 * room, fold, limiter and fade rework one in place. The three filter shapes share one route, from
 * a clamped frequency through cosine and alpha to coefficients scaled for Biquad::run. A loop has
 * to be folded after its room, because the room's ringing is part of what goes round. The sine
 * table is fixed once built, but a strike also advances the caller's noise generator.
 */
#include "platform/sdl/synth.h"

#include <algorithm>
#include <array>

namespace sdl::synth {
namespace {

constexpr int kSineSize = 4096;

// Built on first use. It has one entry more than a turn needs, so that interpolating from slot
// 4095 can read slot 4096.
const std::array<float, kSineSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTurn * i / kSineSize));
        return t;
    }();
    return table;
}

struct Shape {
    double cosw, alpha;
};
Shape shapeOf(double hz, double q) {
    // The cap at 0.49 of the rate (23520 Hz) keeps w under half a turn, where its sine, and with
    // it alpha for a positive q, stays above zero.
    const double w = kTurn * std::clamp(hz, 10.0, 0.49 * kSampleRate) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}
// Biquad::run has no a0 term and takes it as 1, so the other five are divided by it here.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return Biquad(static_cast<float>(b0 / a0), static_cast<float>(b1 / a0), static_cast<float>(b2 / a0),
                  static_cast<float>(a1 / a0), static_cast<float>(a2 / a0));
}

}  // namespace

float sine(double turns) {
    // Subtracting the floor wraps negative turns as well: -0.25 becomes 0.75, which is slot 3072.
    const double p = (turns - std::floor(turns)) * kSineSize;
    const int i = static_cast<int>(p);
    const float f = static_cast<float>(p - i);
    const auto& t = sineTable();
    return t[i] + f * (t[i + 1] - t[i]);
}

Biquad Biquad::lowpass(double hz, double q) {
    const auto [c, a] = shapeOf(hz, q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double hz, double q) {
    const auto [c, a] = shapeOf(hz, q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double hz, double q) {
    const auto [c, a] = shapeOf(hz, q);
    return normalised(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

void strike(Samples& out, const Strike& s, const std::vector<Mode>& modes, Noise& noise) {
    const std::int64_t start = framesOf(s.at);
    const auto size = static_cast<std::int64_t>(out.size());
    if (start >= size) return;
    // The burst: noise that dies away over its length, dulled by the brightness.
    const std::int64_t burst = std::max<std::int64_t>(1, framesOf(s.ms / 1000));
    Biquad dull = Biquad::lowpass(s.brightness);
    const float fall = decayStep(s.ms / 1000);
    float level = static_cast<float>(s.gain * s.click);
    // The level falls 60 dB per burst length, so four lengths take it 240 dB down. At 2 ms the
    // burst is 96 frames and the loop at most 384. Noise is drawn only for frames written, so a
    // strike cut short by the buffer's end changes the noise a later strike gets.
    for (std::int64_t i = start; i < std::min(size, start + 4 * burst); ++i, level *= fall)
        out[static_cast<size_t>(i)] += level * dull.run(noise.white());
    // Each mode rings from the strike, softened where the burst is too dull to excite it and
    // rising over the burst's length.
    for (const Mode& m : modes) {
        const double reach = 1 / std::sqrt(1 + (m.hz / s.brightness) * (m.hz / s.brightness));
        const double d = std::pow(0.001, 1.0 / (m.decay * kSampleRate));
        const double w = kTurn * m.hz / kSampleRate;
        const double c = d * std::cos(w), sn = d * std::sin(w);
        double re = s.gain * m.gain * reach, im = 0;
        // Four thirds of the decay is a fall of 80 dB: a mode with a decay of 1.5 s is computed
        // for 2 s.
        const std::int64_t end = std::min(size, start + framesOf(m.decay * 4 / 3));
        const double rise = 1.0 / static_cast<double>(burst);
        for (std::int64_t i = start; i < end; ++i) {
            // The new real part waits in r because the next line still needs the old one. The
            // imaginary part is what is heard; it starts at 0, so the mode enters without a jump.
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
            const double k = static_cast<double>(i - start) * rise;
            out[static_cast<size_t>(i)] += static_cast<float>(k < 1 ? im * k : im);
        }
    }
}

void room(Samples& s, double size, double t60, double wet) {
    // Four feedback combs, whose loops walls dull a little each pass, into two allpasses; written
    // out in full so that their state stays in registers.
    static constexpr std::array<int, 4> kCombs{1687, 1601, 1491, 1422};
    static constexpr std::array<int, 2> kAllpasses{605, 480};
    std::array<std::vector<float>, 4> comb;
    std::array<float, 4> feedback{}, held{};
    std::array<size_t, 4> c{};
    for (size_t k = 0; k < comb.size(); ++k) {
        const int delay = std::max(16, static_cast<int>(kCombs[k] * size));
        comb[k].resize(static_cast<size_t>(delay));
        // A longer loop gets less feedback, so that all four fall 60 dB in t60. With size 1.6 and
        // t60 1.8, the first delay is 2699 frames and its feedback about 0.81.
        feedback[k] = static_cast<float>(std::pow(0.001, delay / (t60 * kSampleRate)));
    }
    std::array<std::vector<float>, 2> pass;
    std::array<size_t, 2> p{};
    for (size_t k = 0; k < pass.size(); ++k)
        pass[k].resize(static_cast<size_t>(std::max(8, static_cast<int>(kAllpasses[k] * size))));
    const auto w = static_cast<float>(wet / comb.size());
    const auto runComb = [&](size_t k, float x) {
        // One index serves for reading and writing: the slot holds the sample from a full delay
        // ago, and must be read before it is overwritten.
        const float y = comb[k][c[k]];
        held[k] = y + 0.3f * (held[k] - y);
        comb[k][c[k]] = x + feedback[k] * held[k];
        if (++c[k] == comb[k].size()) c[k] = 0;
        return y;
    };
    const auto runPass = [&](size_t k, float x) {
        const float y = pass[k][p[k]];
        pass[k][p[k]] = x + 0.5f * y;
        if (++p[k] == pass[k].size()) p[k] = 0;
        return y - x;
    };
    for (float& x : s) {
        const float r = runComb(0, x) + runComb(1, x) + runComb(2, x) + runComb(3, x);
        x += w * runPass(1, runPass(0, r));
    }
}

void foldTail(Samples& s, std::int64_t length) {
    const auto n = static_cast<size_t>(length);
    // A tail longer than the loop wraps repeatedly: with length 4 and 10 samples, 4 to 7 land on 0
    // to 3, then 8 and 9 on 0 and 1. A buffer shorter than length is only padded with silence.
    for (size_t i = n, j = 0; i < s.size(); ++i, j = j + 1 == n ? 0 : j + 1) s[j] += s[i];
    s.resize(n);
}

void limit(Samples& s, float ceiling) {
    const size_t ahead = static_cast<size_t>(framesOf(0.0015));
    const size_t n = s.size();
    std::vector<float> need(n);
    for (size_t i = 0; i < n; ++i) need[i] = std::min(1.0f, ceiling / std::max(1e-9f, std::abs(s[i])));
    // The lowest need over the next `ahead` samples, then its average over the last `ahead`:
    // each sample's gain is then no more than its own need, and it ramps down ahead of a peak.
    std::vector<float> lowest(n, 1.0f);
    // Only samples over the ceiling cost a pass back over the window. With a ceiling of 0.8, a
    // peak of 1.6 needs 0.5 and lowers the 72 entries ending at its own.
    for (size_t j = 0; j < n; ++j)
        if (need[j] < 1)
            for (size_t i = j + 1 > ahead ? j + 1 - ahead : 0; i <= j; ++i) lowest[i] = std::min(lowest[i], need[j]);
    const float back = 1 - decayStep(0.04);
    double sum = 0;
    float gain = 1;
    for (size_t i = 0; i < n; ++i) {
        // The sum holds each gain's distance from 1, with the time before the buffer counted as 1,
        // hence the 1 added back below.
        sum += lowest[i] - (i >= ahead ? lowest[i - ahead] : 1.0f);
        const float smooth = static_cast<float>(sum / static_cast<double>(ahead)) + 1;
        gain = smooth < gain ? smooth : gain + back * (smooth - gain);
        // Near the start the ramp has no room: a first sample needing 0.5 gets a smooth gain of
        // about 0.993, so its own need must still cap it.
        s[i] *= std::min(gain, need[i]);
    }
}

void fadeOut(Samples& s, double ms) {
    const auto n = std::min(s.size(), static_cast<size_t>(framesOf(ms / 1000)));
    // Counts back from the end, so the last sample is multiplied by exactly 0. An empty buffer or
    // a zero length skips the loop and its division.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

}  // namespace sdl::synth
