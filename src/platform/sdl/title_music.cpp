// The title music: a slow waltz in F, sixteen bars of four phrases (a theme, its answer, a
// middle phrase and the way home), a soft pad for its harmony and a plucked bass, in a room.
// Its last bar leads back into its first, and what rings past the end goes round to the start.
#include <array>
#include <utility>

#include "platform/sdl/sound_designs.h"

namespace sdl {
namespace {

using namespace synth;

constexpr std::int64_t kBeat = kSampleRate * 2 / 3;  // 90 beats a minute
constexpr int kBeatsPerBar = 3;
constexpr int kBars = 16;
constexpr std::int64_t kBar = kBeatsPerBar * kBeat;
constexpr std::int64_t kLoop = kBars * kBar;

constexpr double kTonicHz = 349.23;  // F4

double pitch(int semitones, int octave) {
    return kTonicHz * std::exp2(octave + semitones / 12.0);
}

// How a note sounds: its partials (multiples of its pitch, each with its amplitude), its rise,
// its fall while held and its release.
template <size_t N>
struct Voice {
    std::array<std::pair<double, double>, N> partials;
    double attack;
    double t60;
    double release;
};

constexpr Voice<3> kMelody{{{{1, 1.0}, {2, 0.22}, {3, 0.07}}}, 0.03, 4.0, 0.4};
// Each tone of the chord twice, a breath apart in pitch, so that they beat slowly: a soft, moving
// chord.
constexpr Voice<1> kPad{{{{1, 0.5}}}, 0.7, 12.0, 0.9};
constexpr Voice<1> kPadBeating{{{{1.004, 0.38}}}, 0.7, 12.0, 0.9};
constexpr Voice<2> kBass{{{{1, 1.0}, {2, 0.35}}}, 0.012, 1.6, 0.15};

// Notes of one voice struck together (a chord, or a single note), sharing their envelope: every
// partial of every note steps side by side in one pass.
template <size_t N, size_t M>
void notes(Samples& out, std::int64_t at, std::int64_t length, const std::array<double, M>& hz, const Voice<N>& v,
           double gain) {
    std::array<Partial, N* M> partials = [&]<size_t... k>(std::index_sequence<k...>) {
        return std::array<Partial, N * M>{Partial(hz[k / N] * v.partials[k % N].first, v.partials[k % N].second)...};
    }
    (std::make_index_sequence<N * M>());
    const auto rise = framesOf(v.attack);
    const double hold = std::pow(0.001, 1 / (v.t60 * kSampleRate));
    const double let = std::pow(0.001, 1 / (v.release * kSampleRate));
    const std::int64_t end = length + framesOf(v.release * 1.5);
    // Summed by an unrolled fold, so that the partials stay in registers.
    const auto sum = [&]<size_t... k>(std::index_sequence<k...>) {
        return (partials[k].next() + ...);
    };
    double level = gain;
    for (std::int64_t i = 0; i < end; ++i) {
        const double env =
            i < rise ? gain * static_cast<double>(i) / static_cast<double>(rise) : (level *= i < length ? hold : let);
        out[static_cast<size_t>(at + i)] += static_cast<float>(env * sum(std::make_index_sequence<N * M>()));
    }
}

template <size_t N>
void note(Samples& out, std::int64_t at, std::int64_t length, double hz, const Voice<N>& v, double gain) {
    notes(out, at, length, std::array{hz}, v, gain);
}

struct Note {
    double beat;   // in its bar
    double beats;  // how long it is held
    int semitone;  // above the tonic
};

// Each bar: its chord (three tones above the tonic, an octave down for the pad) and the melody
// over it.
struct Bar {
    std::array<int, 3> chord;
    std::array<Note, 3> melody;
    int notes;
};

constexpr int I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9;

constexpr std::array<Bar, kBars> kScore = {{
    // The theme.
    {{I, I + 4, I + 7}, {{{0, 1, 4}, {1, 1, 7}, {2, 1, 12}}}, 3},
    {{vi - 12, I, I + 4}, {{{0, 2, 9}, {2, 1, 7}}}, 2},
    {{IV - 12, vi - 12, I}, {{{0, 1, 5}, {1, 1, 9}, {2, 1, 12}}}, 3},
    {{V - 12, V - 8, V - 5}, {{{0, 2, 14}, {2, 1, 11}}}, 2},
    // Its answer, ending open.
    {{I, I + 4, I + 7}, {{{0, 1, 4}, {1, 1, 7}, {2, 1, 12}}}, 3},
    {{vi - 12, I, I + 4}, {{{0, 1, 16}, {1, 1, 14}, {2, 1, 12}}}, 3},
    {{ii, ii + 3, ii + 7}, {{{0, 2, 14}, {2, 1, 9}}}, 2},
    {{V - 12, V - 8, V - 5}, {{{0, 3, 7}}}, 1},
    // The middle phrase, higher.
    {{IV - 12, vi - 12, I}, {{{0, 1, 9}, {1, 1, 12}, {2, 1, 17}}}, 3},
    {{V - 12, V - 8, V - 5}, {{{0, 2, 14}, {2, 1, 11}}}, 2},
    {{iii, iii + 3, iii + 7}, {{{0, 1, 11}, {1, 1, 12}, {2, 1, 16}}}, 3},
    {{vi - 12, I, I + 4}, {{{0, 2, 16}, {2, 1, 12}}}, 2},
    // The way home, and the bar that leads back to the start.
    {{ii, ii + 3, ii + 7}, {{{0, 1, 14}, {1, 1, 12}, {2, 1, 9}}}, 3},
    {{V - 12, V - 8, V - 5}, {{{0, 1, 11}, {1, 1, 7}, {2, 1, 14}}}, 3},
    {{I, I + 4, I + 7}, {{{0, 3, 12}}}, 1},
    {{V - 12, V - 8, V - 5}, {{{0, 1, 7}, {1, 1, 11}, {2, 1, 14}}}, 3},
}};

}  // namespace

Samples titleMusic() {
    Samples s(static_cast<size_t>(kLoop + 4 * kBar));
    for (int b = 0; b < kBars; ++b) {
        const Bar& bar = kScore[static_cast<size_t>(b)];
        const std::int64_t at = b * kBar;
        for (int k = 0; k < bar.notes; ++k) {
            const Note& m = bar.melody[static_cast<size_t>(k)];
            note(s, at + static_cast<std::int64_t>(m.beat * kBeat),
                 static_cast<std::int64_t>(m.beats * kBeat) - kBeat / 8, pitch(m.semitone, 0), kMelody, 0.5);
        }
        const std::array chord{pitch(bar.chord[0], -1), pitch(bar.chord[1], -1), pitch(bar.chord[2], -1)};
        notes(s, at, kBar, chord, kPad, 0.16);
        notes(s, at, kBar, chord, kPadBeating, 0.16);
        const int root = bar.chord[0] < 0 ? bar.chord[0] + 12 : bar.chord[0];
        note(s, at, 2 * kBeat, pitch(root, -2), kBass, 0.45);
        note(s, at + 2 * kBeat, kBeat - kBeat / 6, pitch(root + 7, -2), kBass, 0.3);
    }
    room(s, 1.6, 1.8, 0.35);
    foldTail(s, kLoop);
    return s;
}

}  // namespace sdl
