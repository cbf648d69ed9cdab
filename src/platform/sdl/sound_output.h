#pragma once
// The runtime's sounds made audible: the backend of the sound mixer, playing the window's mix
// on SDL's default audio device.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/audio_mix.h"
#include "runtime/sound_mixer.h"

namespace sdl {

class SoundOutput : public rt::SoundBackend {
public:
    // Opens the audio device and plays the mixer's sounds on it, those already playing too.
    // Null, with the reason in why, when there is no device to play on: the run is then silent.
    static std::shared_ptr<SoundOutput> open(rt::SoundMixer& mixer, std::string& why);
    ~SoundOutput() override;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void onPlay(const rt::SoundChannel& channel) override;
    void onStop(const rt::SoundChannel& channel) override;
    void onVolume(const rt::SoundChannel& channel) override;

private:
    explicit SoundOutput(rt::SoundMixer& mixer) : mixer_(mixer) {}
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    rt::SoundMixer& mixer_;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    // Made once a device is open: the first one starts making the bank's sounds.
    std::optional<AudioMix> mix_;
};

}  // namespace sdl
