#pragma once
// The runtime's mix: the global volume over every channel, the audio playback mode, and the
// record of the latest starts. One per runtime (Runtime::service<SoundMixer>()).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "runtime/sound.h"

namespace rt {

class Runtime;

// How the app's audio mixes with other apps' (ambient: it is mixed in and obeys the mute switch).
enum class AudioPlaybackMode { Media, Ambient, Voice };

// What a backend that makes sound audible is told; the headless backend has none.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void onPlay(const SoundChannel& channel) = 0;
    // Stopped by the app before its end; natural ends follow from endsAtMs().
    virtual void onStop(const SoundChannel& channel) = 0;
    // The channel's effective volume changed (its own transform or the global volume).
    virtual void onVolume(const SoundChannel& channel) = 0;
};

class SoundMixer {
public:
    SoundMixer();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The mixer of the running runtime; null when no runtime exists.
    static SoundMixer* current();

    // The global transform: its volume multiplies every channel's; 0 silences all of them
    // without stopping any.
    SoundTransform soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    double volume() const { return transform_.volume; }

    AudioPlaybackMode audioPlaybackMode() const { return mode_; }
    void setAudioPlaybackMode(AudioPlaybackMode mode) { mode_ = mode; }

    void setBackend(std::shared_ptr<SoundBackend> backend) { backend_ = std::move(backend); }

    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                       const SoundTransform* transform);

    // How many starts the record keeps: the latest ones, in order (a long session would
    // otherwise keep every channel it ever started).
    static constexpr size_t kRecordedPlays = 4096;
    const std::deque<std::shared_ptr<SoundChannel>>& plays() const { return plays_; }
    // Every start of this runtime, counted.
    std::uint64_t starts() const { return starts_; }
    // The channels playing now, in order of their start.
    std::vector<std::shared_ptr<SoundChannel>> playing() const;

    double nowMs() const;

private:
    friend class SoundChannel;
    void onChannelVolume(SoundChannel& channel);
    void onChannelStop(SoundChannel& channel);
    // Drops ended channels from the live list.
    void prune();
    // Prunes once the list has doubled since the last time, so a start costs the same however
    // many channels are still playing.
    void pruneWhenGrown();

    const Runtime* runtime_;
    SoundTransform transform_;
    AudioPlaybackMode mode_ = AudioPlaybackMode::Media;
    std::shared_ptr<SoundBackend> backend_;
    std::shared_ptr<SoundMixer*> link_;
    std::deque<std::shared_ptr<SoundChannel>> plays_;
    std::uint64_t starts_ = 0;
    std::vector<std::shared_ptr<SoundChannel>> live_;  // started and perhaps still playing
    size_t livePruned_ = 0;                            // its size after the last prune
};

}  // namespace rt
