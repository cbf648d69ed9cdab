/*
 * Starts channels on the runtime clock, tells the backend what changes, and keeps two lists:
 * plays_, the record of the latest starts, and live_, the channels that a global volume change has
 * to reach. Ended channels stay in live_ until a prune, so its readers test playing() or prune
 * first. Channels share link_ with the mixer and call back through it for volume changes and
 * stops.
 */
#include "runtime/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

SoundMixer::SoundMixer()
    : runtime_(Runtime::exists() ? &Runtime::current() : nullptr), link_(std::make_shared<SoundMixer*>(this)) {}

SoundMixer::~SoundMixer() {
    // Channels held elsewhere outlive the runtime: they keep their record but stop asking it.
    *link_ = nullptr;
}

SoundMixer* SoundMixer::current() {
    return Runtime::exists() ? &Runtime::current().service<SoundMixer>() : nullptr;
}

double SoundMixer::nowMs() const {
    return runtime_ ? runtime_->nowMs() : 0;
}

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform.clamped();
    // Pruned first, so that an ended channel gets no volume point after its end.
    prune();
    for (auto& c : live_)
        if (c->noteVolume() && backend_) backend_->onVolume(*c);
}

std::shared_ptr<SoundChannel> SoundMixer::play(const Sound& sound, double startMs, int loops,
                                               const SoundTransform* transform) {
    auto c = std::make_shared<SoundChannel>();
    c->link_ = link_;
    c->sound_ = sound.name();
    c->id_ = ++starts_;
    c->loops_ = loops;
    c->offsetMs_ = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound.length()) : 0;
    c->passMs_ = sound.length() - c->offsetMs_;
    c->startedAtMs_ = nowMs();
    c->endsAtMs_ = c->startedAtMs_ + c->passMs_ * std::max(1, loops);
    if (transform) c->transform_ = transform->clamped();
    // Needs the link, start time and transform set above: it records the first volume point,
    // without which volumeAt would give 0.
    c->noteVolume();
    pruneWhenGrown();
    plays_.push_back(c);
    if (plays_.size() > kRecordedPlays) plays_.pop_front();
    live_.push_back(c);
    traceEffect("sound", sound.name());
    if (backend_) backend_->onPlay(*c);
    return c;
}

std::vector<std::shared_ptr<SoundChannel>> SoundMixer::playing() const {
    std::vector<std::shared_ptr<SoundChannel>> out;
    for (const auto& c : live_)
        if (c->playing()) out.push_back(c);
    return out;
}

void SoundMixer::onChannelVolume(SoundChannel& channel) {
    if (channel.playing() && channel.noteVolume() && backend_) backend_->onVolume(channel);
}

void SoundMixer::onChannelStop(SoundChannel& channel) {
    if (backend_) backend_->onStop(channel);
}

void SoundMixer::prune() {
    std::erase_if(live_, [](const std::shared_ptr<SoundChannel>& c) { return !c->playing(); });
    livePruned_ = live_.size();
}

void SoundMixer::pruneWhenGrown() {
    // With 20 left after the last prune, the next comes at 56 entries; the 16 spares short lists a
    // prune at each start.
    if (live_.size() >= 2 * livePruned_ + 16) prune();
}

}  // namespace rt
