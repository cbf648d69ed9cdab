/*
 * Names and sorts the clips in the constructor, then makes each sound from its recipe and levels
 * it, at once or, for the shared bank, on a thread. Names and order are fixed before that thread
 * starts, so clip() can look up at any time, but samples may be read only once made() is true.
 */
#include "platform/sdl/sound_bank.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/loudness.h"
#include "platform/sdl/sound_designs.h"

namespace sdl {
namespace {

// Brings a sound to its loudness. A sharp sound whose peaks would pass the ceiling there is
// limited, which takes a little of its loudness: it is brought up again and limited again. A
// sound that stops ends in silence.
void level(synth::Samples& s, double loudness, bool loops) {
    const double made = loudestMoment(s);
    // Without a finite loudness there is no gain to work out, so the samples stay as they are.
    if (!std::isfinite(made)) return;
    const synth::Samples dry = s;
    double gain = synth::gainOf(loudness - made);
    for (int pass = 0; pass < 4; ++pass) {
        // Each pass scales the dry copy, so limiting never piles up: a limited sound at -20.5 for
        // a target of -20 gets 0.5 dB more gain and starts afresh.
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(dry[i] * gain);
        if (peakOf(s) <= SoundBank::kCeiling) break;
        synth::limit(s, SoundBank::kCeiling);
        const double shortBy = loudness - loudestMoment(s);
        if (shortBy < 0.1) break;
        gain *= synth::gainOf(shortBy);
    }
    if (!loops) synth::fadeOut(s, 5);
}

}  // namespace

const SoundBank& SoundBank::shared() {
    static const SoundBank bank{Later{}};
    return bank;
}

SoundBank::SoundBank(Later) {
    prepare();
    maker_ = std::thread([this] { make(); });
}

SoundBank::SoundBank() {
    prepare();
    make();
}

void SoundBank::prepare() {
    designed_.reserve(soundDesigns().size());
    for (const SoundDesign& d : soundDesigns()) designed_.push_back({d.name, d.loops, {}});
    // Points into designed_, which must not grow after this.
    for (const Clip& c : designed_) byName_.push_back(&c);
    std::sort(byName_.begin(), byName_.end(), [](const Clip* a, const Clip* b) { return a->name < b->name; });
}

SoundBank::~SoundBank() {
    if (maker_.joinable()) maker_.join();
}

void SoundBank::make() {
    for (size_t i = 0; i < designed_.size(); ++i) {
        const SoundDesign& d = soundDesigns()[i];
        designed_[i].samples = d.make();
        level(designed_[i].samples, d.music ? kMusicLoudness : kEffectLoudness, d.loops);
    }
    plain_.samples = plainSound();
    level(plain_.samples, kEffectLoudness, false);
    // Stored last, so that a reader who sees true sees the finished samples too.
    made_.store(true, std::memory_order_release);
}

const Clip& SoundBank::clip(std::string_view name) const {
    const auto at = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [](const Clip* c, std::string_view n) { return c->name < n; });
    return at != byName_.end() && (*at)->name == name ? **at : plain_;
}

}  // namespace sdl
