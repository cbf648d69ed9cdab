/*
 * Works out where a channel stands and how loud it was from stored times alone: no timer runs, and
 * a channel is over once the clock reaches endsAtMs_. SoundMixer::play fills in those times, and
 * the channel reaches back through its link for the clock and the global volume. Once the link is
 * cleared, a channel reads as finished while its record stays readable.
 */
#include "runtime/sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/log.h"
#include "runtime/sound_mixer.h"

namespace rt {

SoundTransform SoundTransform::clamped() const {
    auto within = [](double v, double lo, double hi, double otherwise) {
        return std::isnan(v) ? otherwise : std::clamp(v, lo, hi);
    };
    return {within(volume, 0, 1, 0), within(pan, -1, 1, 0)};
}

bool SoundChannel::playing() const {
    return mixer() && !stopped_ && nowMs() < endsAtMs_;
}

double SoundChannel::nowMs() const {
    auto* m = mixer();
    return m ? m->nowMs() : endsAtMs_;
}

double SoundChannel::position() const {
    if (id_ == 0) return 0;
    const double elapsed = std::min(nowMs(), endsAtMs_) - startedAtMs_;
    if (passMs_ <= 0 || elapsed <= 0) return offsetMs_;
    // Without this a finished channel would wrap round to the start of a pass. Started at 200 in a
    // sound of 1000 with 2 loops, a pass is 800: after 1000 ms the position is 200 + 200 = 400,
    // after 1600 ms it is 1000.
    if (!stopped_ && elapsed >= endsAtMs_ - startedAtMs_) return offsetMs_ + passMs_;
    return offsetMs_ + std::fmod(elapsed, passMs_);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform.clamped();
    if (auto* m = mixer()) m->onChannelVolume(*this);
}

void SoundChannel::stop() {
    // playing() also proves that the mixer exists, which the last line relies on.
    if (!playing()) return;
    stopped_ = true;
    endsAtMs_ = nowMs();
    mixer()->onChannelStop(*this);
}

double SoundChannel::effectiveVolume() const {
    auto* m = mixer();
    return transform_.volume * (m ? m->volume() : 1.0);
}

double SoundChannel::volumeAt(double ms) const {
    if (ms < startedAtMs_ || ms >= endsAtMs_) return 0;
    auto after = std::upper_bound(volumes_.begin(), volumes_.end(), ms,
                                  [](double t, const VolumePoint& p) { return t < p.atMs; });
    return after == volumes_.begin() ? 0 : std::prev(after)->volume;
}

bool SoundChannel::noteVolume() {
    const double v = effectiveVolume();
    if (!volumes_.empty() && volumes_.back().volume == v) return false;
    volumes_.push_back({nowMs(), v});
    return true;
}

Sound::Sound(std::string className, double lengthMs)
    : name_(std::move(className)),
      lengthMs_(std::isfinite(lengthMs) ? std::max(0.0, lengthMs) : kEffectLengthMs) {}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops,
                                          const SoundTransform* transform) const {
    if (auto* mixer = SoundMixer::current()) return mixer->play(*this, startMs, loops, transform);
    warn("sound " + name_ + " played with no runtime");
    return SoundChannel::silent();
}

}  // namespace rt
