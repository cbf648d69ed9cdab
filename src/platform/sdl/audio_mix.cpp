/*
 * Turns sound channels into summed stereo samples. A started channel fills one slot of the fixed
 * voice array, later updates only re-aim its volume and pan, and a stop brings its end nearer.
 * Rendering steps each voice frame by frame and frees its slot at endFrame. Channel id 0 marks a
 * free slot, so the same lookup finds a channel or room for one.
 */
#include "platform/sdl/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

// Volume changes and stops ramp over this many frames (10 ms) instead of clicking.
constexpr std::int64_t kRampFrames = kSampleRate / 100;

std::int64_t toFrames(double ms) {
    return std::llround(std::max(0.0, ms) * kSampleRate / 1000);
}

}  // namespace

AudioMix::Voice* AudioMix::find(std::uint64_t channel) {
    for (auto& v : voices_)
        if (v.channel == channel) return &v;
    return nullptr;
}

int AudioMix::voicesInUse() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.channel != 0; }));
}

// Pan -1 to 1 becomes a quarter turn, so left and right squared add up to 1: pan 0 gives about
// 0.707 on both sides. Pan applies at once, while volume only sets the target that render ramps
// to.
void AudioMix::aim(Voice& v, const rt::SoundChannel& channel) {
    const double pan = channel.soundTransform().pan;
    const double angle = (pan + 1) * 0.7853981633974483;
    v.target = std::clamp(channel.effectiveVolume(), 0.0, 1.0);
    v.left = std::cos(angle);
    v.right = std::sin(angle);
}

void AudioMix::start(const rt::SoundChannel& channel, double nowMs) {
    if (channel.id() == 0 || find(channel.id())) return;
    Voice* slot = find(0);
    if (!slot) {
        // The effect that has played longest gives way; music only when nothing else can.
        slot = &voices_[0];
        for (auto& v : voices_)
            if ((slot->tune && !v.tune) || (v.tune == slot->tune && v.frame > slot->frame))
                slot = &v;
    }
    Voice v;
    v.channel = channel.id();
    const double lengthMs = channel.endsAtMs() - channel.startedAtMs();
    v.tune = lengthMs > kTuneAfterMs;
    v.tone = EffectTone::forName(channel.soundName());
    v.melody = Tune::forName(channel.soundName());
    v.frame = toFrames(nowMs - channel.startedAtMs());
    v.endFrame = toFrames(lengthMs);
    // At least 1, because frame is taken modulo this; 90000 frames in 3 loops make passes of
    // 30000.
    v.passFrames = std::max<std::int64_t>(1, v.endFrame / std::max(1, channel.loops()));
    // Multiplying by this once per frame takes startHz to endHz over the tone's frames.
    v.hzStep = std::pow(v.tone.endHz / v.tone.startHz, 1.0 / static_cast<double>(v.tone.frames));
    v.hz = v.tone.startHz * std::pow(v.hzStep, static_cast<double>(v.frame % v.passFrames));
    aim(v, channel);
    v.gain = v.target;
    *slot = v;
}

void AudioMix::update(const rt::SoundChannel& channel) {
    if (Voice* v = find(channel.id())) aim(*v, channel);
}

void AudioMix::stop(const rt::SoundChannel& channel) {
    if (Voice* v = find(channel.id())) {
        v->target = 0;
        // The slot stays taken until the ramp has run; min keeps a channel about to end from being
        // prolonged.
        v->endFrame = std::min(v->endFrame, v->frame + kRampFrames);
    }
}

double AudioMix::next(Voice& v) {
    if (v.tune) return v.melody.sample(v.frame);
    const std::int64_t inPass = v.frame % v.passFrames;
    if (inPass == 0) {
        v.phase = 0;
        v.hz = v.tone.startHz;
    }
    // A pass longer than its tone ends in silence.
    if (inPass >= v.tone.frames) return 0;
    const double s = v.tone.sample(inPass, v.phase);
    v.phase += v.hz / kSampleRate;
    // Keeping only the fraction stops precision fading as turns add up.
    v.phase -= std::floor(v.phase);
    v.hz *= v.hzStep;
    return s;
}

void AudioMix::render(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    constexpr double kStep = 1.0 / kRampFrames;
    for (auto& v : voices_) {
        for (int i = 0; i < frames && v.channel != 0; ++i) {
            if (v.frame >= v.endFrame) {
                v.channel = 0;
                break;
            }
            v.gain = v.gain < v.target ? std::min(v.target, v.gain + kStep)
                                       : std::max(v.target, v.gain - kStep);
            const double s = next(v) * v.gain;
            out[2 * i] += static_cast<float>(s * v.left);
            out[2 * i + 1] += static_cast<float>(s * v.right);
            ++v.frame;
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace sdl
