/*
 * Opens SDL's audio device and feeds it from the mix. The mixer's calls change the mix on the
 * caller's thread while SDL's audio thread renders it in fill(), so both sides work under the
 * device's lock.
 */
#include "platform/sdl/sound_output.h"

namespace sdl {

std::shared_ptr<SoundOutput> SoundOutput::open(rt::SoundMixer& mixer, std::string& why) {
    std::shared_ptr<SoundOutput> out(new SoundOutput(mixer));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // From here the destructor owes SDL a quit, also when opening the device fails below.
    out->started_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundOutput::fill;
    want.userdata = out.get();
    // SDL converts to whatever the device takes, so the mix is always 48 kHz stereo floats.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (out->device_ == 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // The device opens paused, and fill() uses mix_ unchecked, so the mix must exist before the
    // unpause below.
    out->mix_.emplace(SoundBank::shared());
    for (const auto& c : mixer.playing()) out->onPlay(*c);
    mixer.setBackend(out);
    SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

SoundOutput::~SoundOutput() {
    // Closing ends the callbacks while mix_ is still alive.
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mix counts stereo frames of two 4-byte floats: 8192 bytes are 1024 frames.
void SDLCALL SoundOutput::fill(void* self, Uint8* stream, int bytes) {
    // SDL holds the device's lock while it asks for samples.
    static_cast<SoundOutput*>(self)->mix_->render(reinterpret_cast<float*>(stream),
                                                 bytes / static_cast<int>(2 * sizeof(float)));
}

void SoundOutput::onPlay(const rt::SoundChannel& channel) {
    SDL_LockAudioDevice(device_);
    mix_->start(channel, mixer_.nowMs());
    SDL_UnlockAudioDevice(device_);
}

void SoundOutput::onStop(const rt::SoundChannel& channel) {
    SDL_LockAudioDevice(device_);
    mix_->stop(channel);
    SDL_UnlockAudioDevice(device_);
}

void SoundOutput::onVolume(const rt::SoundChannel& channel) {
    SDL_LockAudioDevice(device_);
    mix_->update(channel);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace sdl
