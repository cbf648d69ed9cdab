// One recipe for each effect the game plays, from what the effect marks in play. Times are in
// seconds from the effect's start; every recipe makes its own noise from a seed of its own.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/sdl/sound_designs.h"

namespace sdl {
namespace {

using namespace synth;

Samples lasting(double seconds) {
    return Samples(static_cast<size_t>(framesOf(seconds)));
}

// Calls f(i, t) for each frame of [at, at + len) inside out, t counted from at.
template <class F>
void over(Samples& out, double at, double len, F f) {
    const std::int64_t start = std::max<std::int64_t>(0, framesOf(at));
    const std::int64_t end = std::min(static_cast<std::int64_t>(out.size()), framesOf(at + len));
    const std::int64_t first = framesOf(at);
    for (std::int64_t i = start; i < end; ++i) f(static_cast<size_t>(i), static_cast<double>(i - first) / kSampleRate);
}

// A slow curve of t (an envelope, a pitch) taken every 16 samples and drawn straight between:
// the curves are far smoother than that, and cheaper so.
template <class F>
class Curve {
public:
    explicit Curve(F f) : f_(std::move(f)), from_(f_(0.0)), to_(f_(kStep / kSampleRate)) {}
    double operator()(double t) {
        if (k_ == kStep) {
            k_ = 0;
            from_ = to_;
            to_ = f_(t + kStep / kSampleRate);
        }
        return from_ + (to_ - from_) * (k_++ / kStep);
    }

private:
    static constexpr double kStep = 16;
    F f_;
    double from_, to_;
    double k_ = 0;
};

// Noise through one filter under env(t).
template <class Env>
void noise(Samples& out, Noise& n, double at, double len, Biquad filter, Env env, double gain = 1) {
    Curve e(env);
    over(out, at, len, [&](size_t i, double t) { out[i] += static_cast<float>(gain * e(t)) * filter.run(n.white()); });
}

// Noise through a band whose centre follows hz(t), under env(t).
template <class Hz, class Env>
void sweep(Samples& out, Noise& n, double at, double len, Hz hz, double q, Env env, double gain = 1) {
    Biquad band = Biquad::bandpass(hz(0.0), q);
    Curve e(env);
    int k = 0;
    over(out, at, len, [&](size_t i, double t) {
        if (++k % 32 == 0) band.retune(Biquad::bandpass(hz(t), q));
        out[i] += static_cast<float>(gain * e(t)) * band.run(n.white());
    });
}

// Harmonics of hz(t), with the amplitudes given, under env(t).
template <class Hz, class Env>
void tone(Samples& out, double at, double len, Hz hz, std::initializer_list<double> harmonics, Env env,
          double gain = 1) {
    Curve e(env);
    Curve pitch([&](double t) { return static_cast<double>(hz(t)); });
    double phase = 0;
    over(out, at, len, [&](size_t i, double t) {
        double s = 0;
        int h = 1;
        for (double a : harmonics) s += a * sine(phase * h++);
        out[i] += static_cast<float>(gain * e(t) * s);
        phase += pitch(t) / kSampleRate;
    });
}

// Adds part into out from at on.
void addAt(Samples& out, double at, const Samples& part) {
    const auto start = static_cast<size_t>(framesOf(at));
    for (size_t i = 0; i < part.size() && start + i < out.size(); ++i) out[start + i] += part[i];
}

// Stick-slip friction (a hinge, a saw's teeth, a screw's thread): pulses rate(t) times a second,
// each a little different, rung through resonant bands (hz, q).
template <class Rate, class Env>
void creak(Samples& out, Noise& n, double at, double len, Rate rate,
           std::initializer_list<std::pair<double, double>> bands, Env env, double gain = 1) {
    Samples pulses = lasting(len + 0.05);
    Curve r([&](double t) { return static_cast<double>(rate(t)); });
    Curve e(env);
    double phase = 0;
    over(pulses, 0, len, [&](size_t i, double t) {
        const double level = e(t);
        phase += r(t) * (1 + 0.25 * n.white()) / kSampleRate;
        if (phase >= 1) {
            phase -= 1;
            pulses[i] = static_cast<float>(gain * level * (0.6 + 0.4 * n.white()));
        }
    });
    Samples rung(pulses.size());
    for (auto [hz, q] : bands) {
        Biquad band = Biquad::bandpass(hz, q);
        for (size_t i = 0; i < pulses.size(); ++i) rung[i] += static_cast<float>(q) * band.run(pulses[i]);
    }
    addAt(out, at, rung);
}

// A bubble: a sine that rises in pitch as it dies away.
void bubble(Samples& out, double at, double hz, double t60, double gain) {
    tone(
        out, at, t60, [&](double t) { return hz * (1 + 1.2 * t / t60); }, {1.0},
        [&](double t) { return attackDecay(t, 0.002, t60); }, gain);
}

// count small strikes between from and to, each of one to three modes in [lo, hi] Hz: grit,
// splinters, glass.
void scatter(Samples& out, Noise& n, double from, double to, int count, double lo, double hi, double t60, double gain,
             bool earlyHeavy = false) {
    for (int k = 0; k < count; ++k) {
        double u = n.between(0, 1);
        if (earlyHeavy) u *= u;
        const double at = from + (to - from) * u;
        std::vector<Mode> modes;
        const int many = 1 + static_cast<int>(n.between(0, 2.99));
        for (int m = 0; m < many; ++m) modes.push_back({n.between(lo, hi), t60 * n.between(0.5, 1.5), 1.0 / many});
        strike(out, {.at = at, .gain = gain * n.between(0.3, 1), .ms = 0.5, .brightness = hi * 2, .click = 0.4}, modes,
               n);
    }
}

// One footstep on a wooden floor: the heel, the scuff of the sole, the toe.
void footstep(Samples& out, Noise& n, double at, double floorHz, double gain) {
    strike(out, {.at = at, .gain = gain, .ms = 5, .brightness = 1400, .click = 0.8},
           {{floorHz, 0.09}, {floorHz * 2.3, 0.06, 0.5}, {floorHz * 4.2, 0.035, 0.3}}, n);
    noise(
        out, n, at + 0.01, 0.09, Biquad::bandpass(1900, 1.1), [](double t) { return attackDecay(t, 0.006, 0.06); },
        0.5 * gain);
    strike(out, {.at = at + 0.075, .gain = 0.5 * gain, .ms = 3, .brightness = 2500, .click = 0.6},
           {{floorHz * 1.6, 0.05}, {floorHz * 3.7, 0.03, 0.4}}, n);
}

Samples walkPast() {
    Noise n(11);
    Samples s = lasting(0.9);
    footstep(s, n, 0.02, 105, 0.8);
    footstep(s, n, 0.38, 112, 1.0);
    room(s, 1.0, 0.5, 0.25);
    return s;
}

// Walking back is walking away: three steps that fade and darken.
Samples walkBak() {
    Noise n(12);
    Samples s = lasting(0.95);
    footstep(s, n, 0.02, 100, 1.0);
    footstep(s, n, 0.28, 94, 0.75);
    footstep(s, n, 0.54, 88, 0.55);
    room(s, 1.1, 0.6, 0.35);
    return s;
}

// A soft mallet on a bar: valikItem rises, valikItemBC falls.
void mallet(Samples& out, Noise& n, double at, double hz, double gain) {
    strike(out, {.at = at, .gain = gain, .ms = 3, .brightness = 2500, .click = 0.1},
           {{hz, 0.3}, {hz * 3.93, 0.09, 0.25}, {hz * 9.2, 0.03, 0.05}}, n);
}

Samples valikItem() {
    Noise n(13);
    Samples s = lasting(0.42);
    mallet(s, n, 0, 784, 0.8);
    mallet(s, n, 0.06, 1175, 1);
    return s;
}

Samples valikItemBC() {
    Noise n(14);
    Samples s = lasting(0.42);
    mallet(s, n, 0, 988, 0.9);
    mallet(s, n, 0.07, 659, 0.8);
    return s;
}

// A glockenspiel's bar.
void bell(Samples& out, Noise& n, double at, double hz, double t60, double gain) {
    strike(out, {.at = at, .gain = gain, .ms = 1, .brightness = 9000, .click = 0.05},
           {{hz, t60}, {hz * 2.76, t60 * 0.4, 0.35}, {hz * 5.4, t60 * 0.2, 0.15}}, n);
}

Samples collectItem() {
    Noise n(15);
    Samples s = lasting(0.85);
    const double notes[] = {1047, 1319, 1568, 2093};
    for (int k = 0; k < 4; ++k) bell(s, n, 0.065 * k, notes[k], k == 3 ? 0.6 : 0.3, k == 3 ? 1.0 : 0.7);
    noise(
        s, n, 0.18, 0.4, Biquad::highpass(7000), [](double t) { return attackDecay(t, 0.02, 0.3); }, 0.12);
    room(s, 0.6, 0.4, 0.15);
    return s;
}

// A small bunch of keys: bright metal, a jingle of several little strikes.
Samples collectKey() {
    Noise n(16);
    Samples s = lasting(0.85);
    bell(s, n, 0, 1568, 0.35, 0.7);
    bell(s, n, 0.09, 2349, 0.5, 0.9);
    for (double at : {0.0, 0.045, 0.1, 0.16, 0.23})
        strike(s, {.at = at, .gain = n.between(0.3, 0.6), .ms = 0.5, .brightness = 12000, .click = 0.5},
               {{n.between(3000, 3600), 0.12}, {n.between(4500, 5200), 0.09, 0.7}, {n.between(6800, 7600), 0.06, 0.5}},
               n);
    room(s, 0.6, 0.4, 0.15);
    return s;
}

// A brass note: its upper harmonics (up to the seventh) open as it grows louder.
void brass(Samples& out, double at, double len, double hz, double gain, size_t harmonics = 7) {
    const auto envelope = [len](double t) {
        return t < 0.04  ? t / 0.04
               : t < len ? 0.85 + 0.15 * std::exp(-(t - 0.04) * 12)
                         : 0.85 * std::exp(-(t - len) * 18);
    };
    Curve env(envelope);
    Curve open([&](double t) { return std::pow(envelope(t), 0.6); });
    Curve vibrato([](double t) { return 1 + 0.003 * std::sin(kTurn * 5.5 * t) * std::min(1.0, t / 0.3); });
    // Harmonic h at level env^(1 + 0.6 h) / h, as the powers of the fundamental's rotation.
    constexpr std::array<double, 7> kFalloff{1.0, 1 / 2.0, 1 / 3.0, 1 / 4.0, 1 / 5.0, 1 / 6.0, 1 / 7.0};
    double phase = 0;
    over(out, at, len + 0.25, [&](size_t i, double t) {
        const double e = env(t), o = open(t);
        const double c = sine(phase + 0.25), sn = sine(phase);
        double re = c, im = sn, s = 0, level = e * e;
        for (size_t h = 0; h < harmonics; ++h) {
            s += level * kFalloff[h] * im;
            level *= o;
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
        }
        out[i] += static_cast<float>(gain * s);
        phase += hz * vibrato(t) / kSampleRate;
    });
}

Samples levComp() {
    Noise n(17);
    Samples s = lasting(2.7);
    brass(s, 0.0, 0.12, 523, 0.5);
    brass(s, 0.15, 0.12, 659, 0.5);
    brass(s, 0.30, 0.12, 784, 0.5);
    brass(s, 0.45, 1.4, 1047, 0.6);
    for (double hz : {262.0, 330.0, 392.0}) brass(s, 0.45, 1.4, hz, 0.3, 4);
    strike(s, {.at = 0.45, .gain = 0.8, .ms = 6, .brightness = 900, .click = 0.3},
           {{98, 0.9}, {147, 0.6, 0.5}, {196, 0.4, 0.3}}, n);
    room(s, 1.3, 1.2, 0.3);
    return s;
}

Samples keyPut() {
    Noise n(18);
    Samples s = lasting(0.55);
    noise(
        s, n, 0, 0.14, Biquad::bandpass(3500, 2),
        [](double t) { return t / 0.14 * (0.7 + 0.3 * std::sin(kTurn * 40 * t)); }, 0.6);
    strike(s, {.at = 0.15, .gain = 0.8, .ms = 0.6, .brightness = 10000, .click = 0.6},
           {{2200, 0.06}, {3700, 0.05, 0.7}, {5900, 0.03, 0.5}}, n);
    strike(s, {.at = 0.31, .gain = 1, .ms = 1, .brightness = 7000, .click = 0.6},
           {{900, 0.08}, {1700, 0.06, 0.7}, {2900, 0.05, 0.5}}, n);
    room(s, 0.5, 0.3, 0.12);
    return s;
}

Samples uksAvaneb() {
    Noise n(19);
    Samples s = lasting(0.98);
    strike(s, {.at = 0, .gain = 0.7, .ms = 0.8, .brightness = 8000, .click = 0.6}, {{1800, 0.05}, {2900, 0.04, 0.6}},
           n);
    creak(
        s, n, 0.08, 0.62, [](double t) { return 45 + 70 * t; }, {{680, 9}, {1450, 7}, {2600, 5}},
        [](double t) { return swell(t, 0.62); }, 0.5);
    noise(
        s, n, 0.15, 0.7, Biquad::lowpass(320), [](double t) { return swell(t, 0.7); }, 0.5);
    room(s, 1.2, 0.7, 0.3);
    return s;
}

// Rough stone on stone: noise whose level jerks as the surfaces catch.
template <class Env>
void grind(Samples& out, Noise& n, double at, double len, double lowHz, double midHz, double catches, Env env,
           double gain) {
    Biquad low = Biquad::lowpass(lowHz), mid = Biquad::bandpass(midHz, 1.5);
    OnePole jerk(catches);
    Curve e(env);
    over(out, at, len, [&](size_t i, double t) {
        const double rough = 0.6 + 2.5 * std::abs(jerk.low(n.white()));
        out[i] += static_cast<float>(gain * e(t) * rough) * (low.run(n.white()) + 0.4f * mid.run(n.white()));
    });
}

Samples slideDoor() {
    Noise n(20);
    Samples s = lasting(0.98);
    grind(
        s, n, 0.02, 0.75, 260, 1100, 6,
        [](double t) { return std::min(1.0, t / 0.12) * std::min(1.0, (0.75 - t) / 0.1); }, 1.0);
    strike(s, {.at = 0.74, .gain = 1.2, .ms = 8, .brightness = 700, .click = 0.4},
           {{55, 0.25}, {91, 0.2, 0.6}, {140, 0.12, 0.4}}, n);
    room(s, 1.4, 0.9, 0.3);
    return s;
}

// A hollow wooden tap: the shell's menu and panel buttons.
Samples selectah() {
    Noise n(21);
    Samples s = lasting(0.25);
    strike(s, {.at = 0, .gain = 1, .ms = 1, .brightness = 5000, .click = 0.3},
           {{850, 0.1}, {1900, 0.06, 0.4}, {3300, 0.03, 0.2}}, n);
    return s;
}

// A dial's detent: a quick ratchet of small metal clicks.
Samples swis() {
    Noise n(22);
    Samples s = lasting(0.2);
    for (double at : {0.0, 0.018, 0.034})
        strike(s, {.at = at, .gain = 0.5, .ms = 0.3, .brightness = 12000, .click = 0.7},
               {{4200, 0.02}, {6100, 0.015, 0.6}}, n);
    strike(s, {.at = 0.05, .gain = 1, .ms = 1, .brightness = 6000, .click = 0.5}, {{1100, 0.05}, {2500, 0.03, 0.5}}, n);
    return s;
}

Samples openChest() {
    Noise n(23);
    Samples s = lasting(0.75);
    strike(s, {.at = 0, .gain = 0.8, .ms = 0.5, .brightness = 9000, .click = 0.6}, {{2400, 0.05}, {3800, 0.04, 0.6}},
           n);
    creak(
        s, n, 0.08, 0.38, [](double t) { return 70 + 90 * t; }, {{900, 8}, {2100, 6}},
        [](double t) { return swell(t, 0.38); }, 0.45);
    strike(s, {.at = 0.5, .gain = 1, .ms = 4, .brightness = 2000, .click = 0.5},
           {{220, 0.12}, {480, 0.08, 0.5}, {900, 0.05, 0.3}}, n);
    room(s, 0.8, 0.4, 0.2);
    return s;
}

Samples liiguta_midagi() {
    Noise n(24);
    Samples s = lasting(0.65);
    sweep(
        s, n, 0.03, 0.42, [](double t) { return 700 + 900 * t; }, 1.0,
        [&](double t) { return swell(t, 0.42) * (0.7 + 0.3 * std::abs(n.white())); }, 1.0);
    strike(s, {.at = 0.44, .gain = 0.8, .ms = 4, .brightness = 1500, .click = 0.4}, {{160, 0.08}, {350, 0.05, 0.5}}, n);
    return s;
}

// An item set down: a soft wooden thunk.
Samples putPlace() {
    Noise n(25);
    Samples s = lasting(0.3);
    strike(s, {.at = 0, .gain = 1, .ms = 3, .brightness = 2500, .click = 0.5},
           {{190, 0.1}, {430, 0.07, 0.5}, {980, 0.035, 0.25}}, n);
    noise(
        s, n, 0, 0.05, Biquad::bandpass(2500, 1), [](double t) { return attackDecay(t, 0.003, 0.04); }, 0.2);
    return s;
}

// Digging, or a tile dragged round: short gritty scrapes.
Samples scratch() {
    Noise n(26);
    Samples s = lasting(0.5);
    double at = 0;
    for (int k = 0; k < 5; ++k) {
        const double len = n.between(0.04, 0.07);
        noise(
            s, n, at, len, Biquad::bandpass(n.between(3500, 4500), 1.0), [&](double t) { return swell(t, len); }, 1);
        noise(
            s, n, at, len, Biquad::bandpass(350, 1.2), [&](double t) { return swell(t, len); }, 0.8);
        at += len + n.between(0.03, 0.06);
    }
    scatter(s, n, 0, 0.42, 10, 1500, 4000, 0.02, 0.3);
    return s;
}

// The fire, three seconds round: a low roar that breathes, a hiss, and crackles of every size.
// The crackles that ring past the end go round to the start, so the loop has no seam.
Samples burning() {
    Noise n(27);
    constexpr double kLoop = 3.0;
    Samples s = lasting(kLoop + 0.3);
    Biquad roar = Biquad::lowpass(320), hiss = Biquad::highpass(3500);
    Curve breath(
        [](double t) { return 0.8 + 0.2 * std::sin(kTurn * t / kLoop * 2) + 0.1 * std::sin(kTurn * t / kLoop * 5); });
    // The noise stops at the loop's end; what the filters ring on after it goes round with the
    // crackles' tails.
    over(s, 0, kLoop + 0.3, [&](size_t i, double t) {
        const float x = t < kLoop ? 1.0f : 0.0f;
        s[i] += static_cast<float>(breath(t)) * (0.9f * roar.run(x * n.white()) + 0.05f * hiss.run(x * n.white()));
    });
    for (int k = 0; k < 45; ++k) {
        const double at = n.between(0, kLoop);
        const bool pop = n.between(0, 1) < 0.15;
        strike(s,
               {.at = at,
                .gain = pop ? n.between(0.5, 0.8) : n.between(0.1, 0.35),
                .ms = 0.4,
                .brightness = pop ? 5000.0 : 9000.0,
                .click = 0.8},
               {{n.between(pop ? 600 : 1500, pop ? 1500 : 5000), pop ? 0.03 : 0.01}}, n);
    }
    foldTail(s, framesOf(kLoop));
    return s;
}

// A keypad's tone: odd harmonics, soft; beep says yes.
template <class Hz>
void keyTone(Samples& out, double at, double len, Hz hz, double gain) {
    tone(
        out, at, len, hz, {1.0, 0.0, 0.25, 0.0, 0.1},
        [&](double t) { return std::min(1.0, t / 0.004) * std::min(1.0, (len - t) / 0.02); }, gain);
}

Samples beep() {
    Noise n(28);
    Samples s = lasting(0.16);
    strike(s, {.at = 0, .gain = 0.5, .ms = 0.5, .brightness = 8000, .click = 0.5}, {{2800, 0.015}}, n);
    keyTone(
        s, 0.005, 0.11, [](double t) { return 1568 * (1 + 0.06 * std::exp(-t * 60)); }, 0.6);
    return s;
}

// No: two short low buzzes, the second lower.
Samples negative() {
    Samples s = lasting(0.36);
    tone(
        s, 0, 0.13, [](double) { return 233; }, {1.0, 0.5, 0.33, 0.25, 0.2, 0.16},
        [](double t) { return std::min(1.0, t / 0.005) * std::min(1.0, (0.13 - t) / 0.02); }, 0.5);
    tone(
        s, 0.17, 0.16, [](double) { return 196; }, {1.0, 0.5, 0.33, 0.25, 0.2, 0.16},
        [](double t) { return std::min(1.0, t / 0.005) * std::min(1.0, (0.16 - t) / 0.03); }, 0.5);
    return s;
}

// A panel swung in or a tile turned: a swish and a small click.
Samples puzzleVahetus() {
    Noise n(29);
    Samples s = lasting(0.32);
    sweep(
        s, n, 0, 0.2, [](double t) { return 600 * std::pow(4.5, t / 0.2); }, 1.5,
        [](double t) { return swell(t, 0.2); }, 1.2);
    strike(s, {.at = 0.19, .gain = 0.6, .ms = 0.5, .brightness = 8000, .click = 0.5}, {{2000, 0.04}, {3400, 0.03, 0.5}},
           n);
    return s;
}

// A heavy safe door: the bolts, the hinge's groan, the mass of it.
Samples safeDoor() {
    Noise n(30);
    Samples s = lasting(0.98);
    for (double at : {0.0, 0.12})
        strike(s, {.at = at, .gain = 0.7, .ms = 1.5, .brightness = 6000, .click = 0.5},
               {{320, 0.25}, {710, 0.2, 0.7}, {1130, 0.15, 0.5}, {1790, 0.1, 0.4}}, n);
    creak(
        s, n, 0.22, 0.55, [](double t) { return 25 + 30 * t; }, {{300, 8}, {720, 6}},
        [](double t) { return swell(t, 0.55); }, 0.6);
    strike(s, {.at = 0.22, .gain = 1, .ms = 8, .brightness = 600, .click = 0.2},
           {{68, 0.5}, {104, 0.4, 0.6}, {161, 0.3, 0.4}, {243, 0.2, 0.3}}, n);
    room(s, 1.5, 1.0, 0.3);
    return s;
}

// A screw worked loose: a few squeaky turns, then it drops.
Samples kruviK() {
    Noise n(31);
    Samples s = lasting(0.85);
    for (double at : {0.0, 0.17, 0.34})
        creak(
            s, n, at, 0.11, [](double t) { return 300 + 700 * t; }, {{2500, 8}, {4200, 6}},
            [](double t) { return swell(t, 0.11); }, 0.5);
    strike(s, {.at = 0.55, .gain = 0.8, .ms = 0.3, .brightness = 14000, .click = 0.4},
           {{3900, 0.12}, {6800, 0.08, 0.6}, {9100, 0.05, 0.4}}, n);
    strike(s, {.at = 0.66, .gain = 0.4, .ms = 0.3, .brightness = 14000, .click = 0.4}, {{3900, 0.1}, {6800, 0.07, 0.6}},
           n);
    return s;
}

// Rubbing a surface clean: strokes back and forth.
Samples cleaning() {
    Noise n(32);
    Samples s = lasting(0.85);
    const auto strokes = [](double t) {
        return std::pow(std::abs(std::sin(kTurn * 2.75 * t)), 1.5) * std::min(1.0, (0.8 - t) / 0.1);
    };
    noise(s, n, 0, 0.8, Biquad::bandpass(1600, 0.8), strokes, 1);
    noise(s, n, 0, 0.8, Biquad::highpass(6000), strokes, 0.3);
    return s;
}

// A device's yes: two rising electronic chimes over a soft low note.
Samples compComp() {
    Samples s = lasting(0.65);
    const auto chime = [](double len) {
        return
            [len](double t) { return std::min(1.0, t / 0.003) * std::exp(-t * 5) * std::min(1.0, (len - t) / 0.05); };
    };
    tone(
        s, 0, 0.13, [](double) { return 1319; }, {1.0, 0.0, 0.2}, chime(0.13), 0.5);
    tone(
        s, 0.13, 0.5, [](double t) { return 1760 * (1 + 0.004 * std::sin(kTurn * 7 * t)); }, {1.0, 0.0, 0.2},
        chime(0.5), 0.5);
    tone(
        s, 0.13, 0.5, [](double) { return 880; }, {1.0}, chime(0.5), 0.3);
    room(s, 0.6, 0.4, 0.15);
    return s;
}

Samples ava_kapp() {
    Noise n(33);
    Samples s = lasting(0.65);
    strike(s, {.at = 0, .gain = 0.6, .ms = 1, .brightness = 5000, .click = 0.5}, {{1500, 0.04}, {2700, 0.03, 0.5}}, n);
    creak(
        s, n, 0.08, 0.3, [](double t) { return 60 + 100 * t; }, {{1100, 8}, {2400, 6}},
        [](double t) { return swell(t, 0.3); }, 0.45);
    strike(s, {.at = 0.42, .gain = 1, .ms = 3, .brightness = 2500, .click = 0.5}, {{300, 0.1}, {650, 0.07, 0.5}}, n);
    room(s, 0.8, 0.4, 0.2);
    return s;
}

Samples unlock() {
    Noise n(34);
    Samples s = lasting(0.4);
    strike(s, {.at = 0, .gain = 0.7, .ms = 0.5, .brightness = 10000, .click = 0.6},
           {{2600, 0.05}, {4100, 0.04, 0.6}, {6500, 0.03, 0.4}}, n);
    strike(s, {.at = 0.11, .gain = 1, .ms = 1, .brightness = 6000, .click = 0.5},
           {{600, 0.1}, {1300, 0.09, 0.7}, {2200, 0.07, 0.5}, {3400, 0.05, 0.4}}, n);
    return s;
}

// Locked: the handle rattles and will not give.
Samples locked() {
    Noise n(35);
    Samples s = lasting(0.4);
    for (double at : {0.0, 0.06, 0.13, 0.19})
        strike(s, {.at = at, .gain = n.between(0.6, 1), .ms = 1.5, .brightness = 3000, .click = 0.5},
               {{420, 0.05}, {950, 0.04, 0.6}, {1600, 0.03, 0.4}}, n);
    return s;
}

// A torch lit: the match struck, the flame catching with a soft roar.
Samples torch() {
    Noise n(36);
    Samples s = lasting(0.95);
    noise(
        s, n, 0, 0.09, Biquad::bandpass(3500, 1.2),
        [&](double t) { return swell(t, 0.09) * (0.5 + std::abs(n.white())); }, 1);
    noise(
        s, n, 0.07, 0.85, Biquad::lowpass(900),
        [](double t) { return t < 0.2 ? t / 0.2 : 0.4 + 0.6 * std::exp(-(t - 0.2) * 6); }, 1.2);
    scatter(s, n, 0.15, 0.85, 8, 1500, 5000, 0.01, 0.3);
    return s;
}

Samples concrMove() {
    Noise n(37);
    Samples s = lasting(0.98);
    grind(
        s, n, 0.03, 0.85, 180, 450, 14,
        [](double t) { return std::min(1.0, t / 0.05) * std::min(1.0, (0.85 - t) / 0.08); }, 1.0);
    strike(s, {.at = 0.86, .gain = 0.8, .ms = 8, .brightness = 500, .click = 0.3}, {{50, 0.2}, {83, 0.15, 0.6}}, n);
    return s;
}

// A pickaxe on stone: the blow, the pick's ring, the chips falling.
Samples kirkaga() {
    Noise n(38);
    Samples s = lasting(0.6);
    strike(s, {.at = 0, .gain = 1, .ms = 1, .brightness = 9000, .click = 0.9},
           {{2100, 0.25, 0.4}, {3300, 0.18, 0.3}, {5200, 0.1, 0.2}, {180, 0.05}, {420, 0.04, 0.6}}, n);
    scatter(s, n, 0.04, 0.4, 12, 1500, 6000, 0.015, 0.25, true);
    room(s, 1.0, 0.5, 0.2);
    return s;
}

// Glass breaking: the blow, then shards ringing as they fall.
Samples shatter() {
    Noise n(39);
    Samples s = lasting(0.95);
    noise(
        s, n, 0, 0.03, Biquad::highpass(1000), [](double t) { return attackDecay(t, 0.001, 0.02); }, 1.5);
    strike(s, {.at = 0, .gain = 0.5, .ms = 3, .brightness = 1500, .click = 0.2}, {{140, 0.08}}, n);
    scatter(s, n, 0.005, 0.75, 34, 2500, 9000, 0.15, 0.5, true);
    room(s, 0.8, 0.5, 0.2);
    return s;
}

// The scales' pan going down under the apple: a creak down, a clunk, a smaller one.
Samples kaalMaha() {
    Noise n(40);
    Samples s = lasting(0.8);
    creak(
        s, n, 0, 0.3, [](double t) { return 120 - 150 * t; }, {{1200, 8}, {2800, 6}},
        [](double t) { return swell(t, 0.3); }, 0.4);
    strike(s, {.at = 0.31, .gain = 1, .ms = 2, .brightness = 5000, .click = 0.4},
           {{520, 0.3}, {1240, 0.2, 0.6}, {2090, 0.12, 0.4}}, n);
    strike(s, {.at = 0.45, .gain = 0.4, .ms = 2, .brightness = 5000, .click = 0.4}, {{520, 0.25}, {1240, 0.15, 0.6}},
           n);
    return s;
}

// The fridge: the seal lets go, cold air, a bottle clinks, the hum starts.
Samples ava_kylmik() {
    Noise n(41);
    Samples s = lasting(0.8);
    tone(
        s, 0.02, 0.08, [](double t) { return 130 - 600 * t; }, {1.0},
        [](double t) { return attackDecay(t, 0.002, 0.05); }, 1);
    noise(
        s, n, 0.05, 0.4, Biquad::lowpass(1200), [](double t) { return swell(t, 0.4); }, 0.6);
    strike(s, {.at = 0.25, .gain = 0.3, .ms = 0.3, .brightness = 12000, .click = 0.3}, {{2900, 0.15}, {4600, 0.1, 0.6}},
           n);
    tone(
        s, 0.1, 0.7, [](double) { return 100; }, {1.0, 0.6, 0.3},
        [](double t) { return std::min(1.0, t / 0.2) * std::min(1.0, (0.7 - t) / 0.1); }, 0.15);
    return s;
}

Samples sulge_kylmik() {
    Noise n(42);
    Samples s = lasting(0.55);
    noise(
        s, n, 0, 0.16, Biquad::lowpass(900), [](double t) { return swell(t, 0.16); }, 0.5);
    strike(s, {.at = 0.15, .gain = 1, .ms = 6, .brightness = 700, .click = 0.3},
           {{85, 0.12}, {170, 0.08, 0.5}, {340, 0.05, 0.3}}, n);
    strike(s, {.at = 0.17, .gain = 0.15, .ms = 0.3, .brightness = 12000, .click = 0.3},
           {{3100, 0.08}, {4900, 0.06, 0.6}}, n);
    return s;
}

// A tap running into a bath: the stream and the bubbles in it.
Samples waterVoolab() {
    Noise n(43);
    Samples s = lasting(0.95);
    const auto stream = [](double t) { return std::min(1.0, t / 0.08) * std::min(1.0, (0.9 - t) / 0.15); };
    noise(s, n, 0, 0.9, Biquad::bandpass(550, 0.7), stream, 0.8);
    noise(s, n, 0, 0.9, Biquad::bandpass(2500, 1.5), stream, 0.15);
    for (int k = 0; k < 40; ++k)
        bubble(s, n.between(0.03, 0.8), n.between(250, 700), n.between(0.02, 0.05), n.between(0.2, 0.4));
    return s;
}

// A hand pump: two strokes, each a squeak, a suck and a gurgle.
Samples pumpVesi() {
    Noise n(44);
    Samples s = lasting(0.95);
    for (double at : {0.0, 0.45}) {
        creak(
            s, n, at, 0.12, [](double t) { return 200 - 300 * t; }, {{1800, 8}},
            [](double t) { return swell(t, 0.12); }, 0.3);
        noise(
            s, n, at + 0.1, 0.18, Biquad::lowpass(500), [](double t) { return swell(t, 0.18); }, 1);
        for (int k = 0; k < 6; ++k)
            bubble(s, at + n.between(0.15, 0.35), n.between(300, 600), n.between(0.03, 0.06), n.between(0.2, 0.4));
    }
    return s;
}

// Water on the fire: a hiss of steam and the last of the sizzle.
Samples hots() {
    Noise n(45);
    Samples s = lasting(0.95);
    noise(
        s, n, 0, 0.92, Biquad::highpass(2500), [](double t) { return attackDecay(t, 0.02, 0.9); }, 0.7);
    noise(
        s, n, 0, 0.92, Biquad::bandpass(5000, 1.5), [](double t) { return attackDecay(t, 0.05, 0.6); }, 0.5);
    scatter(s, n, 0, 0.6, 25, 2000, 7000, 0.006, 0.3, true);
    return s;
}

// A glass filled from a jug: the stream, and the ring of the air above the water rising as
// the glass fills.
Samples pouring() {
    Noise n(46);
    Samples s = lasting(2.3);
    const auto pour = [](double t) { return std::min(1.0, t / 0.1) * std::min(1.0, (2.1 - t) / 0.2); };
    noise(s, n, 0.05, 2.1, Biquad::bandpass(3000, 1.2), pour, 0.2);
    sweep(
        s, n, 0.05, 2.1, [](double t) { return 450 * std::pow(1500.0 / 450, t / 2.1); }, 10, pour, 2.5);
    for (int k = 0; k < 30; ++k) {
        const double at = n.between(0.1, 2.0);
        bubble(s, at, n.between(700, 1100) * (1 + at / 2), n.between(0.01, 0.025), n.between(0.05, 0.15));
    }
    return s;
}

// Wine from a bottle: glug after glug, as air gets in at the neck.
Samples pourWine() {
    Noise n(47);
    Samples s = lasting(2.1);
    noise(
        s, n, 0.05, 1.9, Biquad::bandpass(1100, 0.9),
        [](double t) { return std::min(1.0, t / 0.1) * std::min(1.0, (1.9 - t) / 0.2); }, 0.3);
    for (double at = 0.08; at < 1.8; at += n.between(0.15, 0.21)) {
        bubble(s, at, n.between(240, 330), 0.07, 0.9);
        noise(
            s, n, at + 0.02, 0.06, Biquad::bandpass(1400, 1.5), [](double t) { return swell(t, 0.06); }, 0.4);
    }
    return s;
}

// A brick cracked loose: a snap, a crumble and a scrape.
Samples cracker() {
    Noise n(48);
    Samples s = lasting(0.5);
    strike(s, {.at = 0, .gain = 1, .ms = 0.4, .brightness = 9000, .click = 0.9}, {{1900, 0.03}, {3400, 0.02, 0.6}}, n);
    scatter(s, n, 0.03, 0.3, 12, 1500, 5000, 0.015, 0.35, true);
    noise(
        s, n, 0.1, 0.25, Biquad::bandpass(700, 1.2), [](double t) { return swell(t, 0.25); }, 0.5);
    return s;
}

// A saw: three strokes, the teeth catching.
Samples saagimine() {
    Noise n(49);
    Samples s = lasting(0.97);
    for (int k = 0; k < 3; ++k) {
        const double at = 0.31 * k;
        const double rate = k % 2 ? 110 : 140;
        creak(
            s, n, at, 0.28, [rate](double t) { return rate * (0.8 + 0.8 * swell(t, 0.28)); },
            {{2500, 6}, {4100, 6}, {6300, 4}}, [](double t) { return swell(t, 0.28); }, 0.6);
        noise(
            s, n, at, 0.28, Biquad::bandpass(5000, 1), [](double t) { return swell(t, 0.28); }, 0.15);
    }
    return s;
}

// A blade's snip: a bright burst and the blade's ting.
void snip(Samples& out, Noise& n, double at, double gain) {
    noise(
        out, n, at, 0.03, Biquad::highpass(6000), [](double t) { return attackDecay(t, 0.001, 0.025); }, gain);
    strike(out, {.at = at, .gain = 0.5 * gain, .ms = 0.3, .brightness = 12000, .click = 0.3},
           {{3100, 0.08}, {5700, 0.06, 0.6}}, n);
}

Samples loikama() {
    Noise n(50);
    Samples s = lasting(0.45);
    snip(s, n, 0.01, 1);
    snip(s, n, 0.2, 0.9);
    return s;
}

// Wire cutters: the squeeze, the snap and the cut wire's twang.
Samples snipper() {
    Noise n(51);
    Samples s = lasting(0.7);
    creak(
        s, n, 0, 0.08, [](double) { return 180; }, {{2200, 6}}, [](double t) { return swell(t, 0.08); }, 0.3);
    snip(s, n, 0.08, 1.2);
    std::vector<Mode> twang;
    for (int h = 1; h <= 6; ++h) twang.push_back({330.0 * h * (1 + 0.002 * h * h), 0.45 / h, 1.0 / h});
    strike(s, {.at = 0.085, .gain = 0.6, .ms = 0.5, .brightness = 4000, .click = 0.1}, twang, n);
    return s;
}

// Water rushing out of a broken tank: a great wash that dies down.
Samples waterRush() {
    Noise n(52);
    Samples s = lasting(2.6);
    OnePole churn(4);
    const auto wash = [](double t) { return t < 0.25 ? t / 0.25 : std::exp(-(t - 0.25) * 1.4); };
    Biquad low = Biquad::lowpass(1500), mid = Biquad::bandpass(420, 0.7);
    Curve level(wash);
    over(s, 0, 2.5, [&](size_t i, double t) {
        const double turbulence = 0.7 + 1.5 * std::abs(churn.low(n.white()));
        s[i] += static_cast<float>(level(t) * turbulence) * (0.8f * low.run(n.white()) + 0.6f * mid.run(n.white()));
    });
    for (int k = 0; k < 50; ++k) {
        const double at = n.between(0, 1) * n.between(0, 2.2);
        bubble(s, at, n.between(200, 900), n.between(0.03, 0.08), 0.3 * wash(at));
    }
    room(s, 1.2, 0.7, 0.2);
    return s;
}

// A remote's key: the plastic clicks down and back.
Samples tick() {
    Noise n(53);
    Samples s = lasting(0.15);
    strike(s, {.at = 0, .gain = 1, .ms = 0.3, .brightness = 10000, .click = 0.7},
           {{2300, 0.03}, {3900, 0.02, 0.6}, {700, 0.04, 0.5}}, n);
    strike(s, {.at = 0.06, .gain = 0.5, .ms = 0.3, .brightness = 10000, .click = 0.7},
           {{2600, 0.025}, {4400, 0.02, 0.6}}, n);
    return s;
}

// A record starting: the needle drops, the platter comes up to speed with the tune on it.
Samples vinylStart() {
    Noise n(54);
    Samples s = lasting(2.6);
    strike(s, {.at = 0.05, .gain = 0.8, .ms = 2, .brightness = 3000, .click = 0.6}, {{60, 0.15}, {120, 0.1, 0.5}}, n);
    noise(
        s, n, 0.05, 2.5, Biquad::bandpass(5000, 0.7), [](double t) { return std::min(1.0, (2.5 - t) / 0.3); }, 0.03);
    scatter(s, n, 0.1, 2.4, 30, 3000, 9000, 0.002, 0.15);
    const auto speed = [](double t) { return t < 0.9 ? 0.5 + 0.5 * std::sin(0.25 * kTurn * t / 0.9) : 1.0; };
    const auto fade = [](double t) { return std::min(1.0, t / 0.3) * std::min(1.0, (2.3 - t) / 0.4); };
    const double tune[] = {392, 494, 587, 494, 523, 659, 587, 494};
    for (int k = 0; k < 8; ++k) {
        const double at = 0.15 + 0.28 * k;
        const double hz = tune[k];
        tone(
            s, at, 0.3, [&, at](double t) { return hz * speed(at + t); }, {1.0, 0.3, 0.1},
            [&, at](double t) { return attackDecay(t, 0.01, 0.35) * fade(at + t); }, 0.35);
    }
    tone(
        s, 0.15, 2.2, [&](double t) { return 98 * speed(0.15 + t); }, {1.0, 0.4},
        [&](double t) { return fade(0.15 + t); }, 0.3);
    return s;
}

// Paper crumpled and smoothed: many small crinkles.
Samples pabKrab() {
    Noise n(55);
    Samples s = lasting(0.6);
    for (int k = 0; k < 28; ++k) {
        const double at = n.between(0, 0.52);
        const double len = n.between(0.005, 0.025);
        noise(
            s, n, at, len, Biquad::bandpass(n.between(2000, 7000), 2),
            [&](double t) { return swell(t, len) * swell(at, 0.55); }, 2);
    }
    return s;
}

// A stone mechanism: gears ratchet, a lid slides back, it settles.
Samples openChest2() {
    Noise n(56);
    Samples s = lasting(0.98);
    for (int k = 0; k < 6; ++k)
        strike(s, {.at = 0.05 * k, .gain = 0.5, .ms = 0.5, .brightness = 8000, .click = 0.5},
               {{1800, 0.04}, {2900, 0.03, 0.6}}, n);
    grind(
        s, n, 0.3, 0.45, 300, 800, 8, [](double t) { return swell(t, 0.45); }, 0.8);
    strike(s, {.at = 0.77, .gain = 0.8, .ms = 6, .brightness = 800, .click = 0.3}, {{90, 0.15}, {160, 0.1, 0.5}}, n);
    room(s, 1.2, 0.7, 0.25);
    return s;
}

// Stone locking into place: a short grind and a deep clunk.
Samples blockMove() {
    Noise n(57);
    Samples s = lasting(0.8);
    grind(
        s, n, 0, 0.35, 220, 600, 20, [](double t) { return swell(t, 0.35); }, 0.9);
    strike(s, {.at = 0.36, .gain = 1.2, .ms = 4, .brightness = 2000, .click = 0.5},
           {{75, 0.3}, {118, 0.25, 0.6}, {190, 0.2, 0.4}}, n);
    room(s, 1.2, 0.6, 0.2);
    return s;
}

// One heavy step onto a concrete slab, grit under the sole.
Samples concreteStep() {
    Noise n(58);
    Samples s = lasting(0.35);
    strike(s, {.at = 0, .gain = 1, .ms = 6, .brightness = 1200, .click = 0.6}, {{95, 0.07}, {210, 0.05, 0.5}}, n);
    noise(
        s, n, 0.005, 0.08, Biquad::bandpass(2200, 1), [](double t) { return attackDecay(t, 0.004, 0.07); }, 0.5);
    scatter(s, n, 0.005, 0.12, 8, 2000, 6000, 0.01, 0.2);
    return s;
}

// A stone dial turned a notch.
Samples liiguta() {
    Noise n(59);
    Samples s = lasting(0.3);
    noise(
        s, n, 0, 0.13, Biquad::bandpass(1300, 2), [](double t) { return swell(t, 0.13); }, 1);
    strike(s, {.at = 0.13, .gain = 0.7, .ms = 2, .brightness = 3000, .click = 0.5}, {{600, 0.05}, {1400, 0.04, 0.5}},
           n);
    return s;
}

// A power drill: the motor spins up, bites and spins down.
Samples drill() {
    Noise n(60);
    Samples s = lasting(0.97);
    const auto motor = [](double t) {
        const double up = 120 + 130 * std::min(1.0, t / 0.15);
        const double down = t > 0.8 ? 1 - (t - 0.8) / 0.2 : 1.0;
        return up * (1 + 0.02 * std::sin(kTurn * 9 * t)) * down;
    };
    const auto running = [](double t) { return std::min(1.0, t / 0.03) * std::min(1.0, (0.95 - t) / 0.1); };
    tone(s, 0, 0.95, motor, {1.0, 0.5, 0.33, 0.4, 0.2, 0.16}, running, 0.3);
    tone(
        s, 0, 0.95, [&](double t) { return 4 * motor(t); }, {1.0}, running, 0.05);
    noise(
        s, n, 0.25, 0.55, Biquad::bandpass(1800, 1.5),
        [](double t) { return swell(t, 0.55) * (0.8 + 0.2 * std::sin(kTurn * 23 * t)); }, 0.6);
    return s;
}

// The laser: a rising sweep that settles into a shimmering beam.
Samples lazer() {
    Samples s = lasting(0.95);
    Curve pitch([](double t) {
        return t < 0.45 ? 200 * std::pow(6.0, t / 0.45) : 1200 * (1 + 0.01 * std::sin(kTurn * 6 * t));
    });
    Curve index([](double t) { return t < 0.45 ? 2.5 : 0.6 + 1.9 * std::exp(-(t - 0.45) * 8); });
    Curve env([](double t) { return std::min(1.0, t / 0.02) * std::min(1.0, (0.95 - t) / 0.3); });
    double carrier = 0, modulator = 0;
    over(s, 0, 0.95, [&](size_t i, double t) {
        const double hz = pitch(t);
        s[i] += static_cast<float>(0.5 * env(t) * sine(carrier + index(t) * sine(modulator) / kTurn));
        carrier += hz / kSampleRate;
        modulator += 1.5 * hz / kSampleRate;
    });
    room(s, 0.7, 0.4, 0.2);
    return s;
}

// A piece snapped into its socket.
Samples chops() {
    Noise n(61);
    Samples s = lasting(0.3);
    strike(s, {.at = 0, .gain = 1, .ms = 0.5, .brightness = 9000, .click = 0.8},
           {{450, 0.06}, {1100, 0.05, 0.7}, {2300, 0.04, 0.5}}, n);
    strike(s, {.at = 0.01, .gain = 0.7, .ms = 3, .brightness = 1000, .click = 0.2}, {{140, 0.08}}, n);
    return s;
}

#define ESCAPE_DESIGN(name) \
    SoundDesign {           \
#name, &name        \
    }
const std::array kDesigns = {
    ESCAPE_DESIGN(walkPast),
    ESCAPE_DESIGN(walkBak),
    ESCAPE_DESIGN(valikItem),
    ESCAPE_DESIGN(valikItemBC),
    ESCAPE_DESIGN(collectItem),
    ESCAPE_DESIGN(levComp),
    ESCAPE_DESIGN(keyPut),
    ESCAPE_DESIGN(uksAvaneb),
    ESCAPE_DESIGN(slideDoor),
    ESCAPE_DESIGN(selectah),
    ESCAPE_DESIGN(swis),
    ESCAPE_DESIGN(openChest),
    ESCAPE_DESIGN(liiguta_midagi),
    ESCAPE_DESIGN(putPlace),
    ESCAPE_DESIGN(scratch),
    SoundDesign{"burning", &burning, true},
    ESCAPE_DESIGN(beep),
    ESCAPE_DESIGN(negative),
    ESCAPE_DESIGN(puzzleVahetus),
    ESCAPE_DESIGN(safeDoor),
    ESCAPE_DESIGN(kruviK),
    ESCAPE_DESIGN(cleaning),
    ESCAPE_DESIGN(compComp),
    ESCAPE_DESIGN(ava_kapp),
    ESCAPE_DESIGN(unlock),
    ESCAPE_DESIGN(locked),
    ESCAPE_DESIGN(torch),
    ESCAPE_DESIGN(concrMove),
    ESCAPE_DESIGN(kirkaga),
    ESCAPE_DESIGN(shatter),
    ESCAPE_DESIGN(collectKey),
    ESCAPE_DESIGN(kaalMaha),
    ESCAPE_DESIGN(ava_kylmik),
    ESCAPE_DESIGN(sulge_kylmik),
    ESCAPE_DESIGN(waterVoolab),
    ESCAPE_DESIGN(pumpVesi),
    ESCAPE_DESIGN(hots),
    ESCAPE_DESIGN(pouring),
    ESCAPE_DESIGN(pourWine),
    ESCAPE_DESIGN(cracker),
    ESCAPE_DESIGN(saagimine),
    ESCAPE_DESIGN(loikama),
    ESCAPE_DESIGN(waterRush),
    ESCAPE_DESIGN(tick),
    ESCAPE_DESIGN(vinylStart),
    ESCAPE_DESIGN(pabKrab),
    ESCAPE_DESIGN(openChest2),
    ESCAPE_DESIGN(blockMove),
    ESCAPE_DESIGN(concreteStep),
    ESCAPE_DESIGN(liiguta),
    ESCAPE_DESIGN(drill),
    ESCAPE_DESIGN(snipper),
    ESCAPE_DESIGN(lazer),
    ESCAPE_DESIGN(chops),
    SoundDesign{"TitleMusic", &titleMusic, true, true},
};
#undef ESCAPE_DESIGN

}  // namespace

std::span<const SoundDesign> soundDesigns() {
    return kDesigns;
}

Samples plainSound() {
    Noise n(62);
    Samples s = lasting(0.2);
    strike(s, {.at = 0, .gain = 1, .ms = 2, .brightness = 3000, .click = 0.3}, {{600, 0.08}, {1500, 0.04, 0.3}}, n);
    return s;
}

}  // namespace sdl
