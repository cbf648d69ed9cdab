#pragma once
// Named sounds and the channels they play on. There are no sound files: a sound is its library
// class name and a nominal length, and a channel is one start of it, timed on the runtime clock.
// The mixer (sound_mixer.h) records every start and lets a backend make it audible.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class SoundMixer;

// Volume (0 silent to 1 full) and pan (-1 left to 1 right) of a channel or of the whole mix.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
    // The same within range; a value that is not a number counts as silent and centred.
    SoundTransform clamped() const;
};

// One point of a channel's effective volume: from atMs on, the channel is heard at volume.
struct VolumePoint {
    double atMs;
    double volume;
};

// One start of a sound. A default-made channel has no sound: it is silent, never playing, and
// stopping it does nothing, so code may stop a channel slot before anything was played on it.
class SoundChannel {
public:
    SoundChannel() = default;
    static std::shared_ptr<SoundChannel> silent() { return std::make_shared<SoundChannel>(); }

    // The library class name of the sound; empty for a silent channel.
    const std::string& soundName() const { return sound_; }
    // The order of the start among all starts of the runtime, from 1; 0 for a silent channel.
    std::uint64_t id() const { return id_; }
    // The loop count as asked for (0 and 1 both play once).
    int loops() const { return loops_; }
    double startedAtMs() const { return startedAtMs_; }
    // When it ends or ended: its nominal end, or the moment it was stopped.
    double endsAtMs() const { return endsAtMs_; }
    bool stopped() const { return stopped_; }
    bool playing() const;
    // Milliseconds into the sound at this moment (its length once finished).
    double position() const;

    SoundTransform soundTransform() const { return transform_; }
    // Applies to this channel alone, at once.
    void setSoundTransform(const SoundTransform& transform);
    // Ends the channel now; a channel that has ended already, or a silent one, is left as it is.
    void stop();

    // The channel's volume times the global volume.
    double effectiveVolume() const;
    // What the channel was heard at, at a moment of the runtime clock (0 outside its playing time).
    double volumeAt(double ms) const;
    const std::vector<VolumePoint>& volumeHistory() const { return volumes_; }

private:
    friend class SoundMixer;
    double nowMs() const;
    // Notes a change of the effective volume while playing; true when it changed.
    bool noteVolume();

    SoundMixer* mixer() const { return link_ ? *link_ : nullptr; }

    // The mixer that started it: none for a silent channel, and none once the runtime is gone
    // (the mixer clears the link it shares with every channel it started).
    std::shared_ptr<SoundMixer* const> link_;
    std::string sound_;
    std::uint64_t id_ = 0;
    int loops_ = 0;
    double offsetMs_ = 0;  // where each pass starts within the sound
    double passMs_ = 0;    // length of one pass
    double startedAtMs_ = 0;
    double endsAtMs_ = 0;
    bool stopped_ = false;
    SoundTransform transform_;
    std::vector<VolumePoint> volumes_;
};

// A sound of the app's library, made by its class name.
class Sound {
public:
    static constexpr double kEffectLengthMs = 1000;

    explicit Sound(std::string className, double lengthMs = kEffectLengthMs);
    const std::string& name() const { return name_; }
    double length() const { return lengthMs_; }

    // Starts the sound at startMs into it, playing max(1, loops) passes from there, with the
    // transform (full volume when none). Always gives a channel: with no runtime, a silent one.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0,
                                       const SoundTransform* transform = nullptr) const;

private:
    std::string name_;
    double lengthMs_;
};

}  // namespace rt
