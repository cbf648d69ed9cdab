/*
 * Mixes the playing sound channels into stereo samples. start claims a voice and places it at the
 * channel's current position, update and stop only change its targets, and render moves the gain
 * towards them frame by frame. A voice frees itself in render once it reaches endOf, by setting
 * its channel back to 0.
 */
#include "platform/sdl/audio_mix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sdl {
namespace {

// Volume changes and stops ramp over this many frames (10 ms) instead of clicking.
constexpr std::int64_t kRampFrames = kSampleRate / 100;

std::int64_t toFrames(double ms) {
    return std::llround(std::max(0.0, ms) * kSampleRate / 1000);
}

}  // namespace

// find(0) returns a free voice, as 0 marks one.
AudioMix::Voice* AudioMix::find(std::uint64_t channel) {
    for (auto& v : voices_)
        if (v.channel == channel) return &v;
    return nullptr;
}

int AudioMix::voicesInUse() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.channel != 0; }));
}

void AudioMix::aim(Voice& v, const rt::SoundChannel& channel) {
    const double pan = channel.soundTransform().pan;
    // Maps pan -1..1 to an angle of 0..π/2, so the squares of left and right add up to 1 and
    // loudness holds across the pan. Pan 0 gives about 0.707 on both sides, pan -1 gives 1 and 0.
    const double angle = (pan + 1) * 0.7853981633974483;
    v.target = std::clamp(channel.effectiveVolume(), 0.0, 1.0);
    v.left = std::cos(angle);
    v.right = std::sin(angle);
}

void AudioMix::start(const rt::SoundChannel& channel, double nowMs) {
    // Id 0 would look like a free voice, and a channel that already has a voice keeps it.
    if (channel.id() == 0 || find(channel.id())) return;
    Voice* slot = find(0);
    if (!slot) {
        // The effect that has played longest gives way; a loop only when nothing else can.
        slot = &voices_[0];
        // An effect replaces a loop as candidate; between two of the same sort the larger frame
        // wins. A loop at 900 with effects at 100 and 300 gives up the effect at 300.
        for (auto& v : voices_)
            if ((slot->clip->loops && !v.clip->loops) || (v.clip->loops == slot->clip->loops && v.frame > slot->frame))
                slot = &v;
    }
    Voice v;
    v.channel = channel.id();
    v.clip = &bank_->clip(channel.soundName());
    v.frame = toFrames(nowMs - channel.startedAtMs());
    v.passes = std::max(1, channel.loops());
    v.channelEnd = toFrames(channel.endsAtMs() - channel.startedAtMs());
    v.stopAt = std::numeric_limits<std::int64_t>::max();
    aim(v, channel);
    // Starts at its full gain, so the attack of the sound is not ramped.
    v.gain = v.target;
    *slot = v;
}

std::int64_t AudioMix::endOf(const Voice& v) {
    const auto length = static_cast<std::int64_t>(v.clip->samples.size());
    // An empty clip ends at once, which also keeps render from taking a remainder by zero.
    if (length == 0) return 0;
    return std::min(v.stopAt, v.clip->loops ? v.channelEnd : length * v.passes);
}

void AudioMix::update(const rt::SoundChannel& channel) {
    if (Voice* v = find(channel.id())) aim(*v, channel);
}

void AudioMix::stop(const rt::SoundChannel& channel) {
    if (Voice* v = find(channel.id())) {
        v->target = 0;
        // The minimum keeps a repeated stop from prolonging the fade. Gain is at most 1 and falls
        // by 1 / kRampFrames per frame, so it reaches zero by then.
        v->stopAt = std::min(v->stopAt, v->frame + kRampFrames);
    }
}

void AudioMix::render(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    if (!bank_->made()) {
        for (auto& v : voices_) v.frame += frames;
        return;
    }
    constexpr double kStep = 1.0 / kRampFrames;
    for (auto& v : voices_) {
        if (v.channel == 0) continue;
        const float* samples = v.clip->samples.data();
        const auto length = static_cast<std::int64_t>(v.clip->samples.size());
        const std::int64_t end = endOf(v);
        for (int i = 0; i < frames; ++i) {
            // Checked before the sample is read, so a voice already past its end adds nothing.
            if (v.frame >= end) {
                v.channel = 0;
                break;
            }
            v.gain = v.gain < v.target ? std::min(v.target, v.gain + kStep) : std::max(v.target, v.gain - kStep);
            const double s = samples[v.frame % length] * v.gain;
            out[2 * i] += static_cast<float>(s * v.left);
            out[2 * i + 1] += static_cast<float>(s * v.right);
            ++v.frame;
        }
    }
    // Voices add up without scaling, so the sum can leave the range: 0.8 and 0.7 make 1.5, cut to
    // 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace sdl
